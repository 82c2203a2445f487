/*
 * Runs the JNI bridge against a real Java VM inside the test process, calling static methods of a
 * compiled Java test class. The VM is made once and shared, while the fixture hands it to the
 * bridge before each test and takes it away afterwards. Log lines are gathered in a stream, and
 * the Java class keeps its own record of received arguments, which tests read back to compare both
 * sides. That record outlives a single test, so the fixture empties it during set-up.
 */
#include <gtest/gtest.h>

#include <jni.h>

#include <sstream>
#include <string>
#include <thread>

#include "platform/AndroidLog.h"
#include "platform/JavaBridge.h"
#include "platform/JniBridge.h"

// The class path of the compiled test class comes from the build.
#ifndef GC_TEST_JAVA_CLASS_PATH
#define GC_TEST_JAVA_CLASS_PATH ""
#endif

// The Java VM keeps its own memory until the process ends; under the leak checker that
// is not ours to report. Everything allocated by this library is still checked.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this hook by its name and reads one pattern per line.
  return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\n";
}

namespace {

using platform::JavaValue;
using platform::JniBridge;

const char* kClass = "games/core/CoreActivity";

// One VM for the whole process (a process can create only one), made on first use.
JavaVM* testVM() {
  // The initialiser runs once, and a failure is kept as null too, so later tests fail in SetUp
  // instead of trying to create a VM again.
  static JavaVM* vm = [] {
    // This string must live until the VM has been created, because the option below points into
    // its buffer.
    std::string classPath = std::string("-Djava.class.path=") + GC_TEST_JAVA_CLASS_PATH;
    JavaVMOption options[2];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    options[1].optionString = const_cast<char*>("-Xcheck:jni");  // the VM checks every JNI call we make
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 2;
    args.options = options;
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* made = nullptr;
    void* env = nullptr;
    // Creation also attaches the calling thread, so the test's main thread can use JNI without a
    // further step.
    if (JNI_CreateJavaVM(&made, &env, &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
    return made;
  }();
  return vm;
}

class JniBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JavaVM* vm = testVM();
    // A fatal failure here skips the test body, which would otherwise use a null bridge.
    ASSERT_NE(vm, nullptr) << "could not create a Java VM";
    JniBridge::setJavaVM(vm);
    bridge_ = JniBridge::instance();
    ASSERT_NE(bridge_, nullptr);
    // The sink captures this fixture, so TearDown has to remove it before the object is destroyed.
    platform::setLogSink(
        [this](platform::LogPriority, const std::string&, const std::string& text) { log_ << text << "\n"; });
    // Throws away what an earlier test left in the Java class, whose static state lasts as long as
    // the VM.
    takeRecord();
  }
  void TearDown() override {
    platform::resetLogSink();
    JniBridge::setJavaVM(nullptr);
  }

  // A missing answer becomes a marker text, so a failed call cannot be mistaken for an empty
  // reply.
  std::string echo(const std::string& text) {
    return bridge_
        ->callStaticString(kClass, "echo", "(Ljava/lang/String;)Ljava/lang/String;",
                           {JavaValue::ofText(text)})
        .value_or("<none>");
  }
  // Returns the UTF-16 units as Java saw them, in hex. This catches errors that echo could hide,
  // where a wrong conversion on the way in might be undone on the way out.
  std::string units(const std::string& text) {
    return bridge_
        ->callStaticString(kClass, "units", "(Ljava/lang/String;)Ljava/lang/String;",
                           {JavaValue::ofText(text)})
        .value_or("<none>");
  }
  std::string takeRecord() {
    return bridge_->callStaticString(kClass, "takeRecord", "()Ljava/lang/String;", {}).value_or("<none>");
  }

  JniBridge* bridge_ = nullptr;
  std::stringstream log_;
};

TEST_F(JniBridgeTest, FindsStaticMethodsAndReportsMissingOnes) {
  EXPECT_TRUE(bridge_->hasStaticMethod(kClass, "echo", "(Ljava/lang/String;)Ljava/lang/String;"));
  // The name exists but not with this signature; JNI looks up both together.
  EXPECT_FALSE(bridge_->hasStaticMethod(kClass, "echo", "(I)V"));
  EXPECT_FALSE(bridge_->hasStaticMethod(kClass, "noSuchMethod", "()V"));
  EXPECT_FALSE(bridge_->hasStaticMethod("games/core/NoSuchClass", "echo", "()V"));
  EXPECT_FALSE(bridge_->callStaticVoid(kClass, "noSuchMethod", "()V", {}));
  EXPECT_EQ(bridge_->callStaticString("games/core/NoSuchClass", "echo", "()Ljava/lang/String;", {}),
            std::nullopt);
  // Nothing stays pending: a further call still works.
  EXPECT_EQ(echo("still fine"), "still fine");
}

TEST_F(JniBridgeTest, TextCrossesAsRealUtf16BothWays) {
  EXPECT_EQ(units("Tiến Lên"), "54 69 1ebf 6e 20 4c ea 6e");
  // A character above U+FFFF must reach Java as a surrogate pair. JNI's own UTF functions use a
  // modified UTF-8 that encodes such characters differently, so standard UTF-8 cannot simply be
  // handed to them.
  EXPECT_EQ(units("😀"), "d83d de00");
  // The explicit length keeps the part after the NUL, where a plain C string would end.
  EXPECT_EQ(units(std::string("a\0b", 3)), "61 0 62");
  // A byte that is not valid UTF-8 arrives as the replacement character.
  EXPECT_EQ(units("\xFF"), "fffd");
  for (const std::string text : {"", "zone.ping", "Tiến Lên Miền Nam", "😀 Bầu Cua 🎲", "Thử lại"}) {
    EXPECT_EQ(echo(text), text);
  }
  EXPECT_EQ(echo(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST_F(JniBridgeTest, PassesEveryArgumentKindInOrder) {
  EXPECT_TRUE(bridge_->callStaticVoid(kClass, "sendGoogleAnalyticsEvent",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
                                      {JavaValue::ofText("Phòng"), JavaValue::ofText("deal"),
                                       JavaValue::ofText(""), JavaValue::ofLong(-5000000000LL)}));
  EXPECT_TRUE(bridge_->callStaticVoid(kClass, "shareWithFriends", "(Ljava/lang/String;Z)V",
                                      {JavaValue::ofText("http://x/p.png"), JavaValue::ofBool(true)}));
  EXPECT_TRUE(
      bridge_->callStaticVoid(kClass, "getNextInviteFacebookFriends", "(IILjava/lang/String;)V",
                              {JavaValue::ofInt(25), JavaValue::ofInt(-1), JavaValue::ofText("cursor")}));
  // An empty text is an empty Java string, never null.
  EXPECT_TRUE(bridge_->callStaticVoid(kClass, "sendZoneExtensionRequest", "(Ljava/lang/String;)V",
                                      {JavaValue::ofText("")}));
  // In the record each call ends with a semicolon and its arguments are split by bars. The empty
  // third text shows as two bars in a row, and the lone empty text as a pair of square brackets.
  EXPECT_EQ(takeRecord(), "Phòng|deal||-5000000000;http://x/p.png|true;25|-1|cursor;[];");
}

TEST_F(JniBridgeTest, RefusesArgumentsThatDoNotFitTheSignature) {
  EXPECT_FALSE(bridge_->callStaticVoid(kClass, "shareWithFriends", "(Ljava/lang/String;Z)V",
                                       {JavaValue::ofText("x"), JavaValue::ofInt(1)}));
  EXPECT_FALSE(bridge_->callStaticVoid(kClass, "shareWithFriends", "(Ljava/lang/String;Z)V",
                                       {JavaValue::ofText("x")}));
  // A String method called as void, and the other way round.
  EXPECT_FALSE(bridge_->callStaticVoid(kClass, "takeRecord", "()Ljava/lang/String;", {}));
  EXPECT_EQ(bridge_->callStaticString(kClass, "shareWithFriends", "(Ljava/lang/String;Z)V",
                                      {JavaValue::ofText("x"), JavaValue::ofBool(false)}),
            std::nullopt);
  // The refused shareWithFriends calls left no entry, so they were stopped before Java code ran.
  EXPECT_EQ(takeRecord(), "");
}

TEST_F(JniBridgeTest, NullStringAnswerIsEmptyAndBoolAnswersArrive) {
  // A Java null gives nullopt, the same result as a failed call.
  EXPECT_EQ(bridge_->callStaticString(kClass, "getDeviceID", "()Ljava/lang/String;", {}), std::nullopt);
  EXPECT_EQ(
      bridge_->callStaticBool(kClass, "isLoggedIn", "(Ljava/lang/String;)Z", {JavaValue::ofText("yes")}),
      std::optional<bool>(true));
  EXPECT_EQ(bridge_->callStaticBool(kClass, "isLoggedIn", "(Ljava/lang/String;)Z", {JavaValue::ofText("no")}),
            std::optional<bool>(false));
}

TEST_F(JniBridgeTest, JavaExceptionIsLoggedClearedAndReportedAsFailure) {
  EXPECT_FALSE(
      bridge_->callStaticVoid(kClass, "fail", "(Ljava/lang/String;)V", {JavaValue::ofText("broken")}));
  EXPECT_NE(log_.str().find("IllegalStateException: broken"), std::string::npos) << log_.str();
  // With an exception still pending, further JNI calls are not allowed, so a working echo shows
  // that it was cleared.
  EXPECT_EQ(echo("after"), "after");
}

TEST_F(JniBridgeTest, AnExceptionLeftPendingByOtherCodeIsClearedFirst) {
  JNIEnv* env = JniBridge::currentEnv();
  jclass errorClass = env->FindClass("java/lang/RuntimeException");
  // Leaves the exception pending on this thread. DeleteLocalRef is one of the few JNI functions
  // that may still be called in that state.
  env->ThrowNew(errorClass, "left over");
  env->DeleteLocalRef(errorClass);
  EXPECT_EQ(echo("next"), "next");
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_NE(log_.str().find("left over"), std::string::npos);
}

TEST_F(JniBridgeTest, WorksFromAThreadTheVmHasNotSeen) {
  std::string answer;
  // A new native thread has no JNIEnv until it is attached to the VM, so the bridge has to see to
  // that within this call.
  std::thread other([&] { answer = echo("từ luồng khác"); });
  other.join();
  EXPECT_EQ(answer, "từ luồng khác");
}

TEST_F(JniBridgeTest, HelpersConvertStringsAndByteArrays) {
  JNIEnv* env = JniBridge::currentEnv();
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(platform::jstringToUtf8(env, nullptr), std::nullopt);
  jstring text = platform::utf8ToJstring(env, "Sâm 😀");
  // Four units for the letters and the space, plus two for the emoji's surrogate pair.
  EXPECT_EQ(env->GetStringLength(text), 6);
  EXPECT_EQ(platform::jstringToUtf8(env, text), std::optional<std::string>("Sâm 😀"));
  // Local references are normally freed on return to Java, which does not happen here, so the test
  // frees them by hand.
  env->DeleteLocalRef(text);

  EXPECT_TRUE(platform::jbyteArrayToVector(env, nullptr).empty());
  const jbyte raw[] = {0, 1, 2, -1, -128};
  jbyteArray array = env->NewByteArray(5);
  env->SetByteArrayRegion(array, 0, 5, raw);
  // Java bytes are signed, so the bit patterns are compared: -1 becomes 255 and -128 becomes 128.
  EXPECT_EQ(platform::jbyteArrayToVector(env, array), (std::vector<uint8_t>{0, 1, 2, 255, 128}));
  env->DeleteLocalRef(array);
  jbyteArray empty = env->NewByteArray(0);
  EXPECT_TRUE(platform::jbyteArrayToVector(env, empty).empty());
  env->DeleteLocalRef(empty);
}

TEST_F(JniBridgeTest, LoadHookKeepsTheVmAndBecomesTheDefaultBridge) {
  // Undoes the fixture's set-up, so that the VM found below can only come from the load hook.
  JniBridge::setJavaVM(nullptr);
  EXPECT_EQ(JniBridge::instance(), nullptr);
  EXPECT_EQ(JNI_OnLoad(testVM(), nullptr), JNI_VERSION_1_6);
  EXPECT_EQ(JniBridge::javaVM(), testVM());
  // With no bridge installed and a VM known, the default is the JNI bridge.
  platform::setJavaBridge(nullptr);
  EXPECT_EQ(platform::javaBridge(), JniBridge::instance());
}

}  // namespace
