#pragma once
// A JNI environment without a VM, for calling the library's JNI entry points from tests,
// benchmarks and fuzz targets: Java strings and byte arrays are plain C++ objects behind
// the references. Only the functions the entry points use are filled in.
#include <jni.h>

#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

struct FakeJavaString {
  std::u16string units;
  FakeJavaString() = default;
  explicit FakeJavaString(std::u16string text) : units(std::move(text)) {}
  // ASCII text widened unit by unit (what the benchmarks send).
  static FakeJavaString fromAscii(const std::string& ascii) {
    FakeJavaString s;
    for (char c : ascii) s.units.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return s;
  }
};

struct FakeJavaBytes {
  std::vector<jbyte> bytes;
};

class FakeJniEnv {
 public:
  FakeJniEnv() {
    std::memset(&functions_, 0, sizeof functions_);
    functions_.GetStringLength = [](JNIEnv*, jstring s) -> jsize {
      return static_cast<jsize>(reinterpret_cast<FakeJavaString*>(s)->units.size());
    };
    functions_.GetStringRegion = [](JNIEnv*, jstring s, jsize start, jsize len, jchar* buf) {
      std::memcpy(buf, reinterpret_cast<FakeJavaString*>(s)->units.data() + start, sizeof(jchar) * len);
    };
    functions_.GetArrayLength = [](JNIEnv*, jarray a) -> jsize {
      return static_cast<jsize>(reinterpret_cast<FakeJavaBytes*>(a)->bytes.size());
    };
    functions_.GetByteArrayRegion = [](JNIEnv*, jbyteArray a, jsize start, jsize len, jbyte* buf) {
      std::memcpy(buf, reinterpret_cast<FakeJavaBytes*>(a)->bytes.data() + start, len);
    };
    functions_.DeleteLocalRef = [](JNIEnv*, jobject) { ++deletedLocalRefs(); };
    functions_.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    env_.functions = &functions_;
  }
  FakeJniEnv(const FakeJniEnv&) = delete;
  FakeJniEnv& operator=(const FakeJniEnv&) = delete;

  JNIEnv* get() { return &env_; }
  static jstring string(FakeJavaString& s) { return reinterpret_cast<jstring>(&s); }
  static jbyteArray bytes(FakeJavaBytes& b) { return reinterpret_cast<jbyteArray>(&b); }
  // Local references the entry points deleted, over every fake environment.
  static int& deletedLocalRefs() {
    static int count = 0;
    return count;
  }

 private:
  JNINativeInterface_ functions_;
  JNIEnv env_;
};

}  // namespace testsupport
