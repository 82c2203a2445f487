/*
 * Reads typed values out of JSON objects and parses whole documents. Each typed reader hands
 * readScalar its fallback, its value for JSON null and a conversion; readScalar picks among them
 * and turns a conversion error into false.
 */
#include "core/JsonFields.h"

#include <memory>

namespace jsonfields {

namespace {

// A false return leaves out as it was, since convert throws before the assignment happens.
template <typename T, typename Convert>
bool readScalar(const Json::Value& object, const char* key, T& out, T fallback, T nullValue, Convert convert) {
  if (!object.isObject()) return false;
  // find adds no key, unlike operator[] on a writable value, and its null pointer tells an absent
  // key from one holding JSON null.
  const Json::Value* value = object.find(key, key + std::char_traits<char>::length(key));
  if (value == nullptr) {
    out = fallback;
    return true;
  }
  if (value->isNull()) {
    out = nullValue;
    return true;
  }
  try {
    out = convert(*value);
    return true;
  } catch (const Json::Exception&) {
    return false;
  }
}

}  // namespace

bool readText(const Json::Value& object, const char* key, std::string& out, const char* fallback) {
  return readScalar<std::string>(object, key, out, fallback, "", [](const Json::Value& v) { return v.asString(); });
}

bool readBool(const Json::Value& object, const char* key, bool& out, bool fallback) {
  return readScalar<bool>(object, key, out, fallback, false, [](const Json::Value& v) { return v.asBool(); });
}

bool readInt(const Json::Value& object, const char* key, int& out, int fallback) {
  return readScalar<int>(object, key, out, fallback, 0, [](const Json::Value& v) { return v.asInt(); });
}

bool parseDocument(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  // Parsed into a local value, because a failing parse may already have filled part of it.
  Json::Value parsed;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors)) return false;
  root = std::move(parsed);
  return true;
}

}  // namespace jsonfields
