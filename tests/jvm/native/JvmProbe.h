#pragma once
// Helpers shared by the test entry points of the JVM test library.
#include <jni.h>

#include <string>
#include <vector>

#define GAMECORE_JVMTEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace jvmprobe {

// A new Java String[] holding the texts (converted through UTF-16), or null when the VM
// is out of memory. Every element's local reference is deleted on the way.
jobjectArray toJavaStrings(JNIEnv* env, const std::vector<std::string>& texts);

// The bytes of a text as lower-case hex, two digits a byte, so that the Java side can
// check the exact UTF-8 that arrived.
std::string hexBytes(const std::string& bytes);

}  // namespace jvmprobe
