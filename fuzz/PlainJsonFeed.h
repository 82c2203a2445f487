#pragma once
// One input of the plain-JSON fuzzer: the bytes are the text. The quick reader may decline
// any text, but what it accepts jsoncpp must accept with an equal tree (types included), and
// the reading entry must always give jsoncpp's answer. Shared by the libFuzzer target and
// the test that replays its corpus.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/JsonRead.h"
#include "core/PlainJsonParser.h"

namespace plainjsonfuzz {

// jsoncpp with the reading entry's settings.
inline bool jsoncppParse(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["allowComments"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  try {
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
  } catch (const Json::Exception&) {
    return false;
  }
}

// False when the two readers disagree on the text.
inline bool agrees(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Json::Value expected;
  const bool jsoncppAccepts = jsoncppParse(text, expected);

  Json::Value quick("untouched");
  if (jsonread::parsePlain(text.data(), text.data() + text.size(), quick)) {
    if (!jsoncppAccepts || !(quick == expected)) return false;
  } else if (!(quick == Json::Value("untouched"))) {
    return false;
  }

  Json::Value read("untouched");
  const bool accepted = jsonread::parse(text, read);
  if (accepted != jsoncppAccepts) return false;
  return accepted ? read == expected : read == Json::Value("untouched");
}

}  // namespace plainjsonfuzz
