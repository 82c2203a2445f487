#pragma once
// Every record that travels as JSON implements this interface.
#include <json/json.h>

class IJsonSerializable {
 public:
  virtual ~IJsonSerializable() = default;
  // Writes the record's keys into out; most records are only read and write nothing.
  virtual void Serialize(Json::Value& out) { (void)out; }
  virtual void Deserialize(Json::Value& in) = 0;
};
