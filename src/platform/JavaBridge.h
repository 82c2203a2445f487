#pragma once
// Calls from the native side into the app's Java part: static methods of Java classes,
// found by class (slash form, "games/core/CoreActivity"), method name and JNI signature.
//
// Three implementations: JniBridge (the real VM), RecordingJavaBridge (tests and the
// host) and NullJavaBridge (no VM: logs and does nothing). Everything runs on the
// engine's thread; the bridge takes no lock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One argument of a Java call. Text is UTF-8 and becomes a java.lang.String.
struct JavaValue {
  enum class Kind { Text, Bool, Int, Long };

  Kind kind = Kind::Text;
  std::string text;
  bool boolValue = false;
  int32_t intValue = 0;
  int64_t longValue = 0;

  static JavaValue ofText(std::string value);
  static JavaValue ofBool(bool value);
  static JavaValue ofInt(int32_t value);
  static JavaValue ofLong(int64_t value);

  // The JNI type letter this argument must match in a signature: L (String), Z, I, J.
  char signatureLetter() const;
  // For records and logs of the recording bridge: the text as is, "true"/"false", decimal.
  std::string toString() const;

  bool operator==(const JavaValue& other) const;
  bool operator!=(const JavaValue& other) const { return !(*this == other); }
};

using JavaArgs = std::vector<JavaValue>;

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // True when the class has a static method with this name and signature.
  virtual bool hasStaticMethod(const std::string& className, const std::string& methodName,
                               const std::string& signature) = 0;

  // Calls a static method returning void. False when the method is missing or the
  // arguments do not match the signature; nothing is called then.
  virtual bool callStaticVoid(const std::string& className, const std::string& methodName,
                              const std::string& signature, const JavaArgs& args) = 0;

  // Calls a static method returning a String. Empty when the method is missing, the
  // arguments do not match, the call threw, or Java returned null.
  virtual std::optional<std::string> callStaticString(const std::string& className,
                                                      const std::string& methodName,
                                                      const std::string& signature, const JavaArgs& args) = 0;

  // Calls a static method returning boolean. Empty when the method is missing, the
  // arguments do not match or the call threw.
  virtual std::optional<bool> callStaticBool(const std::string& className, const std::string& methodName,
                                             const std::string& signature, const JavaArgs& args) = 0;
};

// The bridge used when there is no Java VM: every method is missing.
class NullJavaBridge : public JavaBridge {
 public:
  bool hasStaticMethod(const std::string& className, const std::string& methodName,
                       const std::string& signature) override;
  bool callStaticVoid(const std::string& className, const std::string& methodName,
                      const std::string& signature, const JavaArgs& args) override;
  std::optional<std::string> callStaticString(const std::string& className, const std::string& methodName,
                                              const std::string& signature, const JavaArgs& args) override;
  std::optional<bool> callStaticBool(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const JavaArgs& args) override;
};

// The installed bridge: the one given to setJavaBridge, otherwise the JNI bridge when a
// VM has loaded the library, otherwise the null bridge. Never null.
JavaBridge* javaBridge();
// Installs a bridge (not owned; it must outlive its use). Null restores the default.
void setJavaBridge(JavaBridge* bridge);

// Checks a JNI method signature against arguments: every parameter must be one of
// Ljava/lang/String; Z I J, in the order of the arguments. Used by every bridge so that a
// call that the real VM would refuse also fails in tests.
bool signatureMatchesArgs(const std::string& signature, const JavaArgs& args);
// The return type part of a signature ("V", "Z", "Ljava/lang/String;"), "" when malformed.
std::string signatureReturnType(const std::string& signature);

}  // namespace platform
