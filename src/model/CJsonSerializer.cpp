/*
 * Converts model objects to JSON text and back, reporting failure through the returned bool.
 */
#include "model/CJsonSerializer.h"

#include "model/JsonRead.h"

bool CJsonSerializer::Serialize(IJsonSerializable* obj, std::string& text) {
  if (obj == nullptr) return false;
  Json::Value root;
  obj->Serialize(root);
  text = jsonread::writeStyled(root);
  return true;
}

bool CJsonSerializer::Deserialize(IJsonSerializable* obj, std::string& text) {
  if (obj == nullptr) return false;
  Json::Value root;
  if (!jsonread::parse(text, root)) return false;
  jsonread::ReadCheck check;
  // A failed read can leave obj partly filled, whereas text that does not parse leaves it
  // untouched.
  obj->Deserialize(root);
  return !check.failed();
}
