#include "core/CJsonSerializer.h"

#include "core/JsonRead.h"

bool CJsonSerializer::Serialize(IJsonSerializable* obj, std::string& text) {
  if (obj == nullptr) return false;
  // A record with nothing to write is still an object: "{}", which reads back.
  Json::Value root(Json::objectValue);
  obj->Serialize(root);
  text = jsonread::writeStyled(root);
  return true;
}

namespace {

// A record is a JSON object: null, a list or a bare value is unreadable, and reading it
// would only reset every key to its default.
bool readRoot(IJsonSerializable* obj, Json::Value& root) {
  if (!root.isObject()) return false;
  jsonread::ReadCheck check;
  obj->Deserialize(root);
  return !check.failed();
}

}  // namespace

bool CJsonSerializer::Deserialize(IJsonSerializable* obj, std::string& text) {
  Json::Value root;
  if (obj == nullptr || !jsonread::parse(text, root)) return false;
  return readRoot(obj, root);
}

bool CJsonSerializer::Deserialize(IJsonSerializable* obj, const char* text) {
  Json::Value root;
  if (obj == nullptr || !jsonread::parse(text, root)) return false;
  return readRoot(obj, root);
}

bool CJsonSerializer::DeserializeValue(IJsonSerializable* obj, Json::Value& value) {
  return obj != nullptr && readRoot(obj, value);
}
