#include "core/CJsonSerializer.h"

#include "core/JsonRead.h"

bool CJsonSerializer::Serialize(IJsonSerializable* obj, std::string& text) {
  if (obj == nullptr) return false;
  Json::Value root;
  obj->Serialize(root);
  text = jsonread::writeStyled(root);
  return true;
}

namespace {

bool readRoot(IJsonSerializable* obj, Json::Value& root) {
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
