/*
 * Turns native strings into forms the Java test program can compare: a String array for readable
 * text, hex digits for exact bytes.
 */
#include "JvmProbe.h"

#include "platform/JniBridge.h"

namespace jvmprobe {

jobjectArray toJavaStrings(JNIEnv* env, const std::vector<std::string>& texts) {
  jclass stringClass = env->FindClass("java/lang/String");
  if (!stringClass) return nullptr;
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
  env->DeleteLocalRef(stringClass);
  if (!array) return nullptr;
  for (size_t i = 0; i < texts.size(); ++i) {
    jstring element = platform::utf8ToJstring(env, texts[i]);
    if (!element) return array;  // out of memory: the exception is pending for Java
    env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
    // Frees one local reference per pass, so a long list cannot fill the VM's reference table.
    env->DeleteLocalRef(element);
  }
  return array;
}

std::string hexBytes(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned keeps bytes from 0x80 up non-negative: 0xE1 gives indexes 14 and 1, hence "e1".
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 0xF]);
  }
  return out;
}

}  // namespace jvmprobe
