#pragma once
// Reads and writes records as JSON text.
#include <string>

#include "core/IJsonSerializable.h"

class CJsonSerializer {
 public:
  // Styled JSON text of what obj writes into a null value; false when obj is null.
  static bool Serialize(IJsonSerializable* obj, std::string& text);

  // Parses text (comments allowed) and lets obj read itself from the root value.
  // False when obj is null or the text is not JSON (obj untouched), and false when a
  // value has the wrong type for its field (obj keeps what it read before that value).
  static bool Deserialize(IJsonSerializable* obj, std::string& text);
  // The same for the text of a game event, which may be absent: null is a failure.
  static bool Deserialize(IJsonSerializable* obj, const char* text);
  // For a value parsed already (a payload read out of a larger document): lets obj read
  // itself and returns false when a value had the wrong type, or when obj is null.
  static bool DeserializeValue(IJsonSerializable* obj, Json::Value& value);
};
