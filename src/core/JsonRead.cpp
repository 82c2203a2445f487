/*
 * Turns JSON text into a jsoncpp tree and copies values from that tree into C++ fields. Text goes
 * to parsePlain first and reaches jsoncpp's own reader only when that declines it. Read failures
 * are not returned: they raise a counter kept per thread, and a Reader compares it with the value
 * it saw at construction. Nested readers therefore stop together without knowing of each other,
 * provided they run on the thread that built them.
 */
#include "core/JsonRead.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "core/PlainJsonParser.h"

namespace jsonread {
namespace {

// Never reset: only a difference between two readings has meaning.
thread_local uint64_t faults = 0;
thread_local std::string lastFaultText;

void recordFault(const char* key, const char* what) {
  ++faults;
  lastFaultText = std::string(key ? key : "") + ": " + (what ? what : "");
}

// Doubles beyond float's range become infinities rather than an undefined conversion.
float toFloat(double value) {
  // 1e39 becomes infinity here. NaN fails both comparisons and passes through the cast still as
  // NaN.
  if (value > static_cast<double>(FLT_MAX)) return std::numeric_limits<float>::infinity();
  if (value < -static_cast<double>(FLT_MAX)) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace

bool parse(const char* begin, const char* end, Json::Value& root) {
  if (begin == nullptr || end == nullptr || end < begin) return false;
  // A declined text leaves root as it was, so the second attempt starts from the same state.
  if (parsePlain(begin, end, root)) return true;
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["allowComments"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  // Parsing fills a separate value, so an error halfway cannot leave a partial tree in root.
  Json::Value parsed;
  std::string errors;
  try {
    if (!reader->parse(begin, end, &parsed, &errors)) return false;
  } catch (const Json::Exception&) {  // nesting beyond the stack limit
    return false;
  }
  root.swap(parsed);
  return true;
}

bool parse(const std::string& text, Json::Value& root) {
  // The length comes from size(), so zero bytes inside the text are part of it; the const char*
  // overload stops at the first one.
  return parse(text.data(), text.data() + text.size(), root);
}

bool parse(const char* text, Json::Value& root) {
  if (text == nullptr) return false;
  return parse(text, text + std::strlen(text), root);
}

std::string writeStyled(const Json::Value& value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  Json::StyledWriter writer;
  return writer.write(value);
#pragma GCC diagnostic pop
}

uint64_t faultCount() {
  return faults;
}

const std::string& lastFault() {
  return lastFaultText;
}

// start_ takes the count before the check below can raise it, so a value of the wrong kind makes
// ok() false from the start. A null value passes and behaves like an object without keys.
Reader::Reader(Json::Value& object) : object_(object), start_(faults) {
  if (!object.isNull() && !object.isObject()) recordFault("", "a record's value is not an object");
}

Json::Value* Reader::find(const char* key) {
  if (!ok()) return nullptr;
  const Json::Value& view = object_;  // const access never inserts the key
  const Json::Value* value = view.find(key, key + std::strlen(key));
  return const_cast<Json::Value*>(value);
}

bool Reader::has(const char* key) const {
  if (!ok()) return false;
  const Json::Value& view = object_;
  const Json::Value* value = view.find(key, key + std::strlen(key));
  return value != nullptr && !value->isNull();
}

template <class T, class Convert>
void Reader::readScalar(const char* key, T& field, T fallback, Convert convert) {
  // After a fault the field is left alone; it does not get the fallback.
  if (!ok()) return;
  const Json::Value* value = find(key);
  if (value == nullptr) {
    field = fallback;
    return;
  }
  try {
    // The conversion throws before the assignment takes place, which is how the field keeps its
    // old value on a fault.
    field = convert(*value);
  } catch (const Json::Exception& error) {
    recordFault(key, error.what());
  }
}

void Reader::read(const char* key, int32_t& field, int32_t fallback) {
  // asInt checks the range: 3000000000 is a fault rather than a wrapped number.
  readScalar(key, field, fallback, [](const Json::Value& v) { return static_cast<int32_t>(v.asInt()); });
}

void Reader::read(const char* key, int64_t& field, int64_t fallback) {
  readScalar(key, field, fallback, [](const Json::Value& v) { return static_cast<int64_t>(v.asInt64()); });
}

void Reader::read(const char* key, uint64_t& field, uint64_t fallback) {
  readScalar(key, field, fallback, [](const Json::Value& v) { return static_cast<uint64_t>(v.asUInt64()); });
}

void Reader::read(const char* key, bool& field, bool fallback) {
  readScalar(key, field, fallback, [](const Json::Value& v) { return v.asBool(); });
}

void Reader::read(const char* key, float& field, float fallback) {
  // Numbers go through double so that toFloat can limit them. The rest is left to asFloat, which
  // turns null into 0 and throws on text.
  readScalar(key, field, fallback,
             [](const Json::Value& v) { return v.isNumeric() ? toFloat(v.asDouble()) : v.asFloat(); });
}

void Reader::read(const char* key, std::string& field, const char* fallback) {
  // asString also accepts numbers and booleans, so 5 reads as "5"; arrays and objects throw. The
  // fallback must not be null, since a std::string is built from it even when the key is present.
  readScalar(key, field, std::string(fallback), [](const Json::Value& v) { return v.asString(); });
}

}  // namespace jsonread
