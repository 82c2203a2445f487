/*
 * Builds and compares the arguments of Java calls, checks them against JNI signatures, and picks
 * the bridge that carries the calls. A caller makes JavaValues with the factories and calls
 * through javaBridge(). The signature helpers accept just the types a JavaValue can hold, plus
 * void as a return type. With no bridge installed and no VM, the null bridge logs the call and
 * reports it as failed.
 */
#include "platform/JavaBridge.h"

#include <utility>

#include "platform/AndroidLog.h"
#include "platform/JniBridge.h"

namespace platform {
namespace {

// Returned by reference, so setJavaBridge can assign through it; null means that no bridge was
// installed.
JavaBridge*& installedBridge() {
  static JavaBridge* bridge = nullptr;
  return bridge;
}

const char* kTextType = "Ljava/lang/String;";

void logUnavailable(const std::string& className, const std::string& methodName) {
  androidLogWrite(LogPriority::Debug, "JavaBridge",
                  "no Java part: " + className + "." + methodName + " not called");
}

}  // namespace

JavaValue JavaValue::ofText(std::string value) {
  JavaValue v;
  v.kind = Kind::Text;
  v.text = std::move(value);
  return v;
}

JavaValue JavaValue::ofBool(bool value) {
  JavaValue v;
  v.kind = Kind::Bool;
  v.boolValue = value;
  return v;
}

JavaValue JavaValue::ofInt(int32_t value) {
  JavaValue v;
  v.kind = Kind::Int;
  v.intValue = value;
  return v;
}

JavaValue JavaValue::ofLong(int64_t value) {
  JavaValue v;
  v.kind = Kind::Long;
  v.longValue = value;
  return v;
}

char JavaValue::signatureLetter() const {
  switch (kind) {
    case Kind::Text:
      return 'L';
    case Kind::Bool:
      return 'Z';
    case Kind::Int:
      return 'I';
    case Kind::Long:
      return 'J';
  }
  return '?';
}

std::string JavaValue::toString() const {
  switch (kind) {
    case Kind::Text:
      return text;
    case Kind::Bool:
      return boolValue ? "true" : "false";
    case Kind::Int:
      return std::to_string(intValue);
    case Kind::Long:
      return std::to_string(longValue);
  }
  return std::string();
}

bool JavaValue::operator==(const JavaValue& other) const {
  // Only the field chosen by kind carries the value, so the other fields take no part in the
  // comparison.
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::Text:
      return text == other.text;
    case Kind::Bool:
      return boolValue == other.boolValue;
    case Kind::Int:
      return intValue == other.intValue;
    case Kind::Long:
      return longValue == other.longValue;
  }
  return false;
}

// Walks the parameters and the arguments side by side. For "(Ljava/lang/String;I)V" with a text
// and an int, pos goes from 1 to 19 over the 18 characters of the String type, then to 20, where
// the closing bracket stands, and index ends at 2.
bool signatureMatchesArgs(const std::string& signature, const JavaArgs& args) {
  if (signature.empty() || signature[0] != '(') return false;
  size_t close = signature.find(')');
  if (close == std::string::npos || signatureReturnType(signature).empty()) return false;
  size_t pos = 1;
  size_t index = 0;
  while (pos < close) {
    if (index >= args.size()) return false;
    char expected = args[index].signatureLetter();
    char letter = signature[pos];
    if (letter == 'L') {
      // A String is the one object type a JavaValue can become, so another class fails here
      // although its letter is also L.
      if (signature.compare(pos, std::char_traits<char>::length(kTextType), kTextType) != 0) return false;
      pos += std::char_traits<char>::length(kTextType);
    } else {
      ++pos;
    }
    // Parameter types without a JavaValue kind, such as F or an array's [, match no argument
    // letter and are refused here.
    if (letter != expected) return false;
    ++index;
  }
  // Arguments left over after the last parameter also make the match fail.
  return pos == close && index == args.size();
}

std::string signatureReturnType(const std::string& signature) {
  size_t close = signature.find(')');
  if (close == std::string::npos) return std::string();
  std::string type = signature.substr(close + 1);
  // An unsupported return type gives the same empty result as a malformed signature, so "()F" is
  // refused too.
  if (type == "V" || type == "Z" || type == "I" || type == "J" || type == kTextType) return type;
  return std::string();
}

bool NullJavaBridge::hasStaticMethod(const std::string&, const std::string&, const std::string&) {
  return false;
}

bool NullJavaBridge::callStaticVoid(const std::string& className, const std::string& methodName,
                                    const std::string&, const JavaArgs&) {
  logUnavailable(className, methodName);
  return false;
}

std::optional<std::string> NullJavaBridge::callStaticString(const std::string& className,
                                                            const std::string& methodName, const std::string&,
                                                            const JavaArgs&) {
  logUnavailable(className, methodName);
  return std::nullopt;
}

std::optional<bool> NullJavaBridge::callStaticBool(const std::string& className,
                                                   const std::string& methodName, const std::string&,
                                                   const JavaArgs&) {
  logUnavailable(className, methodName);
  return std::nullopt;
}

// The choice is made anew on each call, so a VM that arrives later replaces the null bridge
// without further setup. Callers that keep the pointer miss such a change.
JavaBridge* javaBridge() {
  if (installedBridge()) return installedBridge();
  if (JniBridge* real = JniBridge::instance()) return real;
  static NullJavaBridge nullBridge;
  return &nullBridge;
}

void setJavaBridge(JavaBridge* bridge) {
  installedBridge() = bridge;
}

}  // namespace platform
