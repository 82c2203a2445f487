#pragma once
// Small helpers of the record tests: JSON text in, records and values out.
#include <json/json.h>

#include <memory>
#include <string>

#include "model/CJsonSerializer.h"
#include "model/JsonRead.h"

namespace modeltest {

inline Json::Value parseOrDie(const std::string& text) {
  Json::Value root;
  if (!jsonread::parse(text, root)) throw std::runtime_error("fixture is not JSON: " + text);
  return root;
}

// A fresh record read from text through CJsonSerializer; ok tells whether it succeeded.
template <class T>
std::unique_ptr<T> read(std::string text, bool* ok = nullptr) {
  auto record = std::make_unique<T>();
  const bool result = CJsonSerializer::Deserialize(record.get(), text);
  if (ok) *ok = result;
  return record;
}

}  // namespace modeltest
