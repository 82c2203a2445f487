/*
 * Carries calls into the Java VM and converts strings, byte arrays and exceptions between the two
 * sides. JNI_OnLoad stores the VM, and from then on instance() returns the bridge. A call goes
 * through prepare, which checks the signature and finds the class and method, then turns its
 * arguments into JNI values, runs the method and clears whatever exception it left. Classes and
 * method ids are cached together and dropped together when the VM changes. The environment belongs
 * to one thread, so it is fetched for each call and not stored in the bridge.
 */
#include "platform/JniBridge.h"

#include <cstring>

#include "platform/AndroidLog.h"
#include "platform/Utf16.h"

namespace platform {
namespace {

const char* kTag = "JniBridge";

JavaVM*& storedVM() {
  static JavaVM* vm = nullptr;
  return vm;
}

JniBridge& bridgeObject() {
  static JniBridge bridge;
  return bridge;
}

// Detaches, when the thread ends, a thread that the bridge attached.
struct AttachedThread {
  JavaVM* vm = nullptr;
  ~AttachedThread() {
    if (vm) vm->DetachCurrentThread();
  }
};
// One per thread, with vm set only when the bridge itself did the attaching. Threads that Java or
// other code attached keep null here and are not detached by us.
thread_local AttachedThread attachedThread;

void logLine(LogPriority priority, const std::string& text) {
  androidLogWrite(priority, kTag, text);
}

std::string describe(const std::string& className, const std::string& methodName,
                     const std::string& signature) {
  return className + "." + methodName + signature;
}

// Java strings made for the arguments of one call, deleted when the call is over.
class LocalStrings {
 public:
  explicit LocalStrings(JNIEnv* env) : env_(env) {}
  // A native thread that stays attached does not return to Java, which would free its local
  // references, so they would pile up from call to call without this.
  ~LocalStrings() {
    for (jstring s : strings_) env_->DeleteLocalRef(s);
  }
  LocalStrings(const LocalStrings&) = delete;
  LocalStrings& operator=(const LocalStrings&) = delete;
  jstring add(jstring s) {
    // A null from a failed conversion is not stored but still returned, so toJniArgs can see the
    // failure.
    if (s) strings_.push_back(s);
    return s;
  }

 private:
  JNIEnv* env_;
  std::vector<jstring> strings_;
};

// Fills the JNI argument array; false when a string could not be made (out of memory).
bool toJniArgs(JNIEnv* env, const JavaArgs& args, LocalStrings* strings, std::vector<jvalue>* out) {
  // A jvalue is a union, so each argument sets just the member that fits its kind. That member
  // must agree with the signature, which prepare has checked beforehand.
  out->assign(args.size(), jvalue{});
  for (size_t i = 0; i < args.size(); ++i) {
    const JavaValue& a = args[i];
    jvalue& v = (*out)[i];
    switch (a.kind) {
      case JavaValue::Kind::Text:
        v.l = strings->add(utf8ToJstring(env, a.text));
        if (!v.l) return false;
        break;
      case JavaValue::Kind::Bool:
        v.z = a.boolValue ? JNI_TRUE : JNI_FALSE;
        break;
      case JavaValue::Kind::Int:
        v.i = static_cast<jint>(a.intValue);
        break;
      case JavaValue::Kind::Long:
        v.j = static_cast<jlong>(a.longValue);
        break;
    }
  }
  return true;
}

}  // namespace

JniBridge* JniBridge::instance() {
  return storedVM() ? &bridgeObject() : nullptr;
}

void JniBridge::setJavaVM(JavaVM* vm) {
  if (storedVM() == vm) return;
  // The cached references belong to the old VM, so its environment is needed, and currentEnv reads
  // the stored VM. Both this and forgetClasses must therefore come before the new pointer is
  // stored.
  JNIEnv* env = storedVM() ? currentEnv() : nullptr;
  bridgeObject().forgetClasses(env);
  storedVM() = vm;
}

JavaVM* JniBridge::javaVM() {
  return storedVM();
}

JNIEnv* JniBridge::currentEnv() {
  JavaVM* vm = storedVM();
  if (!vm) return nullptr;
  void* env = nullptr;
  jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
  if (status == JNI_OK) return static_cast<JNIEnv*>(env);
  // Only a detached thread can be helped by attaching it; other errors, such as an unsupported JNI
  // version, end here.
  if (status != JNI_EDETACHED) {
    logLine(LogPriority::Error, "cannot get the JNI environment");
    return nullptr;
  }
  if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
    logLine(LogPriority::Error, "cannot attach the thread to the Java VM");
    return nullptr;
  }
  // Set after a successful attach only, so that the thread's end detaches exactly what was
  // attached here.
  attachedThread.vm = vm;
  return static_cast<JNIEnv*>(env);
}

void JniBridge::forgetClasses(JNIEnv* env) {
  if (env) {
    for (auto& entry : classes_) env->DeleteGlobalRef(entry.second);
  }
  classes_.clear();
  // A method id is valid only while its class stays loaded, which the global references ensured,
  // so the ids must go with them.
  methods_.clear();
}

jclass JniBridge::findClass(JNIEnv* env, const std::string& className) {
  auto known = classes_.find(className);
  if (known != classes_.end()) return known->second;
  jclass local = env->FindClass(className.c_str());
  if (!local) {
    env->ExceptionClear();  // ClassNotFoundException / NoClassDefFoundError: just missing
    return nullptr;
  }
  // A local reference is valid only in this thread and until control returns to Java, so the cache
  // needs a global one.
  jclass global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  if (!global) return nullptr;
  classes_[className] = global;
  return global;
}

bool JniBridge::hasStaticMethod(const std::string& className, const std::string& methodName,
                                const std::string& signature) {
  JNIEnv* env = currentEnv();
  if (!env) return false;
  // No JNI call is allowed while an exception is pending; one left by earlier code goes.
  clearPendingJavaException(env, "code before " + describe(className, methodName, signature));
  auto key = std::make_tuple(className, methodName, signature);
  // Only successes are cached. A missing class or method is looked up again on the next call.
  if (methods_.count(key)) return true;
  jclass cls = findClass(env, className);
  if (!cls) return false;
  jmethodID method = env->GetStaticMethodID(cls, methodName.c_str(), signature.c_str());
  if (!method) {
    env->ExceptionClear();  // NoSuchMethodError: the method is missing
    return false;
  }
  methods_[key] = method;
  return true;
}

bool JniBridge::prepare(const std::string& className, const std::string& methodName,
                        const std::string& signature, const JavaArgs& args, const char* returnType,
                        Target* target) {
  // The Call...MethodA functions read the values as the signature says and do not check them, so a
  // mismatch has to be caught before the VM is involved.
  if (signatureReturnType(signature) != returnType || !signatureMatchesArgs(signature, args)) {
    logLine(LogPriority::Error, "arguments do not fit " + describe(className, methodName, signature));
    return false;
  }
  if (!hasStaticMethod(className, methodName, signature)) {
    logLine(LogPriority::Debug, "no Java method " + describe(className, methodName, signature));
    return false;
  }
  target->env = currentEnv();
  // Both lookups find an entry, because hasStaticMethod returns true only with the class and the
  // method in the caches.
  target->cls = classes_[className];
  target->method = methods_[std::make_tuple(className, methodName, signature)];
  return true;
}

bool JniBridge::callStaticVoid(const std::string& className, const std::string& methodName,
                               const std::string& signature, const JavaArgs& args) {
  Target t;
  if (!prepare(className, methodName, signature, args, "V", &t)) return false;
  LocalStrings strings(t.env);
  std::vector<jvalue> values;
  // A string that could not be made leaves an exception pending, so it is cleared before the call
  // is given up.
  if (!toJniArgs(t.env, args, &strings, &values)) {
    clearPendingJavaException(t.env, describe(className, methodName, signature));
    return false;
  }
  t.env->CallStaticVoidMethodA(t.cls, t.method, values.data());
  // True means that the method ran and threw nothing.
  return !clearPendingJavaException(t.env, describe(className, methodName, signature));
}

std::optional<std::string> JniBridge::callStaticString(const std::string& className,
                                                       const std::string& methodName,
                                                       const std::string& signature, const JavaArgs& args) {
  Target t;
  if (!prepare(className, methodName, signature, args, "Ljava/lang/String;", &t)) return std::nullopt;
  LocalStrings strings(t.env);
  std::vector<jvalue> values;
  if (!toJniArgs(t.env, args, &strings, &values)) {
    clearPendingJavaException(t.env, describe(className, methodName, signature));
    return std::nullopt;
  }
  jobject result = t.env->CallStaticObjectMethodA(t.cls, t.method, values.data());
  // The exception check comes before the result is used, since a call that threw has no meaningful
  // result.
  if (clearPendingJavaException(t.env, describe(className, methodName, signature))) {
    if (result) t.env->DeleteLocalRef(result);
    return std::nullopt;
  }
  // A null from Java becomes an empty optional here, so the caller cannot tell it from a failed
  // call. An empty Java string arrives as "".
  std::optional<std::string> text = jstringToUtf8(t.env, static_cast<jstring>(result));
  if (result) t.env->DeleteLocalRef(result);
  return text;
}

std::optional<bool> JniBridge::callStaticBool(const std::string& className, const std::string& methodName,
                                              const std::string& signature, const JavaArgs& args) {
  Target t;
  if (!prepare(className, methodName, signature, args, "Z", &t)) return std::nullopt;
  LocalStrings strings(t.env);
  std::vector<jvalue> values;
  if (!toJniArgs(t.env, args, &strings, &values)) {
    clearPendingJavaException(t.env, describe(className, methodName, signature));
    return std::nullopt;
  }
  jboolean result = t.env->CallStaticBooleanMethodA(t.cls, t.method, values.data());
  // Empty and false differ: empty says that there is no answer, false is what Java returned.
  if (clearPendingJavaException(t.env, describe(className, methodName, signature))) return std::nullopt;
  return result == JNI_TRUE;
}

std::optional<std::string> jstringToUtf8(JNIEnv* env, jstring text) {
  if (!env || !text) return std::nullopt;
  jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length > 0 ? length : 0), u'\0');
  if (length > 0) {
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 unit");
    // Copies the UTF-16 units, because JNI's own UTF functions use modified UTF-8, which writes
    // U+1F600 as six bytes instead of four and U+0000 as two.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&units[0]));
    if (clearPendingJavaException(env, "reading a Java string")) return std::nullopt;
  }
  return utf16ToUtf8(units);
}

jstring utf8ToJstring(JNIEnv* env, const std::string& text) {
  if (!env) return nullptr;
  std::u16string units = utf8ToUtf16(text);
  // The length is passed along, so the text needs no terminator and may contain U+0000.
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::vector<uint8_t> jbyteArrayToVector(JNIEnv* env, jbyteArray array) {
  std::vector<uint8_t> bytes;
  if (!env || !array) return bytes;
  jsize length = env->GetArrayLength(array);
  if (length <= 0) return bytes;
  bytes.resize(static_cast<size_t>(length));
  // Java bytes are signed and keep their bits, so -1 arrives as 255.
  env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
  if (clearPendingJavaException(env, "reading a Java byte array")) bytes.clear();
  return bytes;
}

bool clearPendingJavaException(JNIEnv* env, const std::string& context) {
  if (!env || !env->ExceptionCheck()) return false;
  // The order matters: the exception must be fetched before clearing drops it, and cleared before
  // FindClass, which may not run while one is pending.
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  // Stays in the log line when toString cannot be found, throws or returns null.
  std::string what = "(unknown)";
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString && thrown) {
    jobject text = env->CallObjectMethod(thrown, toString);
    // toString is Java code and may throw as well; that second exception is dropped so that the
    // first still gets logged.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else if (text) {
      what = jstringToUtf8(env, static_cast<jstring>(text)).value_or(what);
    }
    if (text) env->DeleteLocalRef(text);
  } else {
    // A failed FindClass or GetMethodID leaves an exception of its own, which must not outlive
    // this function.
    env->ExceptionClear();
  }
  if (throwable) env->DeleteLocalRef(throwable);
  if (thrown) env->DeleteLocalRef(thrown);
  logLine(LogPriority::Error, "Java exception in " + context + ": " + what);
  return true;
}

}  // namespace platform

// The VM looks this function up by its plain name, hence the C linkage and the default visibility.
// The returned version is the one currentEnv asks for.
extern "C" __attribute__((visibility("default"))) jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  platform::JniBridge::setJavaVM(vm);
  return JNI_VERSION_1_6;
}
