#pragma once
// Every record that travels as JSON implements this interface. Records own the child
// records they read, so they are never copied: a copy would delete the children twice.
#include <json/json.h>

class IJsonSerializable {
 public:
  IJsonSerializable() = default;
  IJsonSerializable(const IJsonSerializable&) = delete;
  IJsonSerializable& operator=(const IJsonSerializable&) = delete;
  virtual ~IJsonSerializable() = default;
  // Writes the record's keys into out; most records are only read and write nothing.
  virtual void Serialize(Json::Value& out) { (void)out; }
  // Reads the record through jsonread::Reader (model/JsonRead.h), which never throws.
  // Callers learn of a value of the wrong type through CJsonSerializer's functions (or a
  // jsonread::ReadCheck around the call) and treat it like text that does not parse.
  virtual void Deserialize(Json::Value& in) = 0;
};
