#pragma once
// Small helpers of the record tests: JSON text in, records and values out.
#include <json/json.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/CJsonSerializer.h"
#include "core/JsonRead.h"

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

// A readable test-name part for a fixture: its letters and digits, other runs as "_".
inline std::string label(const std::string& text) {
  std::string out = "json";
  bool gap = true;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap) out += '_';
      out += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return out;
}

inline std::string label(const std::vector<int>& ids) {
  std::string out = "seats";
  for (int id : ids) out += "_" + std::to_string(id);
  return out;
}

}  // namespace modeltest
