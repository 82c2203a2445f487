#pragma once
// The Java bridge over the real Java VM, and the JNI helpers the library's entry points use.
//
// The VM arrives through JNI_OnLoad when the Java part loads the library (tests hand in a
// VM they created). Each call takes the JNI environment of the calling thread, attaching
// the thread first when the VM does not know it yet (and detaching it when the thread
// ends). Classes found once are kept as global references, so later calls also work from
// threads whose class loader would not see the app's classes. Strings cross as real
// UTF-16 (see Utf16.h). A Java exception thrown by a call is logged, cleared and reported
// as a failed call; it never stays pending.
#include <jni.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/JavaBridge.h"

namespace platform {

class JniBridge : public JavaBridge {
 public:
  // The bridge over the VM that loaded the library; null while there is none.
  static JniBridge* instance();
  // Keeps the VM (JNI_OnLoad; tests). Null forgets it and every cached class.
  static void setJavaVM(JavaVM* vm);
  static JavaVM* javaVM();
  // The calling thread's environment, attaching the thread when needed; null without a VM.
  static JNIEnv* currentEnv();

  bool hasStaticMethod(const std::string& className, const std::string& methodName,
                       const std::string& signature) override;
  bool callStaticVoid(const std::string& className, const std::string& methodName,
                      const std::string& signature, const JavaArgs& args) override;
  std::optional<std::string> callStaticString(const std::string& className, const std::string& methodName,
                                              const std::string& signature, const JavaArgs& args) override;
  std::optional<bool> callStaticBool(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const JavaArgs& args) override;

 private:
  struct Target {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID method = nullptr;
  };
  // Finds the class and method, checks the arguments and the return type; false (logged)
  // when anything is missing or does not fit.
  bool prepare(const std::string& className, const std::string& methodName, const std::string& signature,
               const JavaArgs& args, const char* returnType, Target* target);
  jclass findClass(JNIEnv* env, const std::string& className);
  void forgetClasses(JNIEnv* env);

  std::map<std::string, jclass> classes_;  // global references
  std::map<std::tuple<std::string, std::string, std::string>, jmethodID> methods_;
};

// The UTF-8 text of a Java string; empty optional for a null reference. The caller keeps
// (and deletes) its reference.
std::optional<std::string> jstringToUtf8(JNIEnv* env, jstring text);
// A new local Java string with the UTF-8 text (converted through UTF-16; never null
// unless the VM is out of memory). The caller deletes the local reference.
jstring utf8ToJstring(JNIEnv* env, const std::string& text);
// The bytes of a Java byte array; empty for a null reference.
std::vector<uint8_t> jbyteArrayToVector(JNIEnv* env, jbyteArray array);
// Logs and clears a pending Java exception; true when there was one.
bool clearPendingJavaException(JNIEnv* env, const std::string& context);

}  // namespace platform

// Called by the VM when the Java part loads the library.
extern "C" __attribute__((visibility("default"))) jint JNI_OnLoad(JavaVM* vm, void* reserved);
