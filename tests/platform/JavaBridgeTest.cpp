/*
 * Checks how static Java methods are called by class, name and signature when no Java VM is
 * present. Typed argument values are first compared with JNI signatures. Then the lookup of the
 * current bridge is tested, including its fallback when neither an installed bridge nor a VM
 * exists. Last comes the recording bridge, which notes the calls it accepts and replies with
 * scripted answers. The installed bridge and the log sink are process-wide state, so a test that
 * changes them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/AndroidLog.h"
#include "platform/JavaBridge.h"
#include "platform/JniBridge.h"
#include "platform/RecordingJavaBridge.h"

namespace {

using platform::JavaArgs;
using platform::JavaValue;
using platform::RecordingJavaBridge;

// Written with slashes, the form in which JNI looks up classes.
const char* kClass = "games/core/CoreActivity";

TEST(JavaValue, KindsLettersAndText) {
  EXPECT_EQ(JavaValue::ofText("Tiến").toString(), "Tiến");
  EXPECT_EQ(JavaValue::ofBool(true).toString(), "true");
  EXPECT_EQ(JavaValue::ofInt(-7).toString(), "-7");
  // The value does not fit in 32 bits: cut down to an int it would print as -705032704.
  EXPECT_EQ(JavaValue::ofLong(-5000000000LL).toString(), "-5000000000");
  EXPECT_EQ(JavaValue::ofText("").signatureLetter(), 'L');
  // JNI writes long as J, because L already opens a class name.
  EXPECT_EQ(JavaValue::ofLong(1).signatureLetter(), 'J');
  // The kind is part of the comparison, so equal numbers of different kinds are different values.
  EXPECT_NE(JavaValue::ofInt(1), JavaValue::ofLong(1));
  EXPECT_EQ(JavaValue::ofText("a"), JavaValue::ofText("a"));
}

// One table row: a JNI signature, the arguments offered for it and whether the two fit.
struct SignatureCase {
  const char* signature;
  JavaArgs args;
  bool matches;
};

class SignatureMatch : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(SignatureMatch, ChecksEveryParameter) {
  EXPECT_EQ(platform::signatureMatchesArgs(GetParam().signature, GetParam().args), GetParam().matches)
      << GetParam().signature;
}

// The refused rows set the limits. An int is not widened to a J parameter, and the argument count
// must agree both ways. Object and byte array parameters are refused even when a text is offered.
// Malformed signatures fail as a whole: a missing bracket at either end, the unknown return letter
// Q, or no text at all.
INSTANTIATE_TEST_SUITE_P(
    Table, SignatureMatch,
    ::testing::Values(
        SignatureCase{"()V", {}, true}, SignatureCase{"()Ljava/lang/String;", {}, true},
        SignatureCase{"(Ljava/lang/String;Z)V", {JavaValue::ofText("u"), JavaValue::ofBool(false)}, true},
        SignatureCase{"(IILjava/lang/String;)V",
                      {JavaValue::ofInt(1), JavaValue::ofInt(2), JavaValue::ofText("c")},
                      true},
        SignatureCase{
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
            {JavaValue::ofText("a"), JavaValue::ofText("b"), JavaValue::ofText("c"), JavaValue::ofLong(-1)},
            true},
        SignatureCase{"(J)V", {JavaValue::ofInt(1)}, false}, SignatureCase{"(I)V", {}, false},
        SignatureCase{"()V", {JavaValue::ofInt(1)}, false},
        SignatureCase{"(Ljava/lang/Object;)V", {JavaValue::ofText("x")}, false},
        SignatureCase{"([B)V", {JavaValue::ofText("x")}, false},
        SignatureCase{"(I", {JavaValue::ofInt(1)}, false}, SignatureCase{"I)V", {JavaValue::ofInt(1)}, false},
        SignatureCase{"(I)Q", {JavaValue::ofInt(1)}, false}, SignatureCase{"", {}, false}));

TEST(JavaBridge, SignatureReturnTypes) {
  EXPECT_EQ(platform::signatureReturnType("()V"), "V");
  EXPECT_EQ(platform::signatureReturnType("(I)Z"), "Z");
  EXPECT_EQ(platform::signatureReturnType("()Ljava/lang/String;"), "Ljava/lang/String;");
  // An array return type gives the same empty answer as a malformed signature, so callers cannot
  // tell the two apart from the result.
  EXPECT_EQ(platform::signatureReturnType("()[B"), "");
  EXPECT_EQ(platform::signatureReturnType("V"), "");
}

TEST(JavaBridge, WithoutVmOrInstalledBridgeTheNullBridgeAnswersNothing) {
  platform::setJavaBridge(nullptr);
  // Precondition for the rest: with a VM set, the fallback would be the JNI bridge and not the
  // null one.
  ASSERT_EQ(platform::JniBridge::instance(), nullptr);
  std::stringstream log;
  platform::setLogSink(
      [&](platform::LogPriority, const std::string&, const std::string& text) { log << text; });
  platform::JavaBridge* bridge = platform::javaBridge();
  // The fallback is an object whose calls fail, so callers can use the result without a null
  // check.
  ASSERT_NE(bridge, nullptr);
  EXPECT_FALSE(bridge->hasStaticMethod(kClass, "openURL", "(Ljava/lang/String;)V"));
  EXPECT_FALSE(
      bridge->callStaticVoid(kClass, "openURL", "(Ljava/lang/String;)V", {JavaValue::ofText("secret")}));
  // No answer is nullopt, which keeps it apart from a real empty text or a real false.
  EXPECT_EQ(bridge->callStaticString(kClass, "getDeviceID", "()Ljava/lang/String;", {}), std::nullopt);
  EXPECT_EQ(bridge->callStaticBool(kClass, "isX", "()Z", {}), std::nullopt);
  platform::resetLogSink();
  // The method name has to be in the log, so that a dropped call can be traced.
  EXPECT_NE(log.str().find("openURL"), std::string::npos);
  EXPECT_EQ(log.str().find("secret"), std::string::npos);  // arguments are never logged
}

TEST(JavaBridge, InstalledBridgeIsUsedUntilReset) {
  RecordingJavaBridge recorder;
  platform::setJavaBridge(&recorder);
  EXPECT_EQ(platform::javaBridge(), &recorder);
  // The recorder is a local object and the bridge is held by pointer, so it must be uninstalled
  // before the test returns.
  platform::setJavaBridge(nullptr);
  EXPECT_NE(platform::javaBridge(), &recorder);
}

TEST(RecordingJavaBridge, RecordsCallsInOrderWithTheirArguments) {
  RecordingJavaBridge bridge;
  EXPECT_TRUE(bridge.callStaticVoid(kClass, "sendZoneExtensionRequest",
                                    "(Ljava/lang/String;Ljava/lang/String;)V",
                                    {JavaValue::ofText("zone.ping"), JavaValue::ofText("1700000000")}));
  EXPECT_TRUE(bridge.callStaticVoid(kClass, "shareWithFriends", "(Ljava/lang/String;Z)V",
                                    {JavaValue::ofText("u"), JavaValue::ofBool(true)}));
  EXPECT_TRUE(bridge.callStaticVoid(kClass, "sendZoneExtensionRequest", "(Ljava/lang/String;)V",
                                    {JavaValue::ofText("zone.getShoppingInfo")}));
  // Fatal on a wrong count, because the lines below index into the list.
  ASSERT_EQ(bridge.calls().size(), 3u);
  EXPECT_EQ(bridge.calls()[0].className, kClass);
  // Arguments are joined with a bar, in call order.
  EXPECT_EQ(bridge.calls()[0].argsText(), "zone.ping|1700000000");
  EXPECT_EQ(bridge.calls()[1].argsText(), "u|true");
  EXPECT_EQ(bridge.calls()[1].arg(1), "true");
  // An index past the last argument gives empty text and is not an error.
  EXPECT_EQ(bridge.calls()[1].arg(5), "");
  EXPECT_EQ(bridge.countOf("sendZoneExtensionRequest"), 2u);
  // The filtered list keeps call order, so index 1 is the third call overall, the one with a
  // single parameter.
  EXPECT_EQ(bridge.callsTo("sendZoneExtensionRequest")[1].signature, "(Ljava/lang/String;)V");
  bridge.clearCalls();
  EXPECT_TRUE(bridge.calls().empty());
}

TEST(RecordingJavaBridge, ScriptedAnswersMissingMethodsAndRefusedArguments) {
  RecordingJavaBridge bridge;
  // Without a script a String call answers nullopt, yet it still counts as a call: the count of 2
  // below includes this one.
  EXPECT_EQ(bridge.callStaticString(kClass, "getDeviceID", "()Ljava/lang/String;", {}), std::nullopt);
  bridge.setStringAnswer("getDeviceID", std::string("device-1"));
  EXPECT_EQ(bridge.callStaticString(kClass, "getDeviceID", "()Ljava/lang/String;", {}),
            std::optional<std::string>("device-1"));
  // An unscripted boolean defaults to false, unlike the String case, which has no value.
  EXPECT_EQ(bridge.callStaticBool(kClass, "isReady", "()Z", {}), std::optional<bool>(false));
  bridge.setBoolAnswer("isReady", true);
  EXPECT_EQ(bridge.callStaticBool(kClass, "isReady", "()Z", {}), std::optional<bool>(true));
  EXPECT_EQ(bridge.countOf("getDeviceID"), 2u);

  bridge.setMethodMissing("openURL");
  EXPECT_FALSE(bridge.hasStaticMethod(kClass, "openURL", "(Ljava/lang/String;)V"));
  EXPECT_FALSE(bridge.callStaticVoid(kClass, "openURL", "(Ljava/lang/String;)V", {JavaValue::ofText("x")}));
  // A call to a missing method fails before it is recorded.
  EXPECT_EQ(bridge.countOf("openURL"), 0u);
  bridge.setMethodMissing("openURL", false);
  EXPECT_TRUE(bridge.hasStaticMethod(kClass, "openURL", "(Ljava/lang/String;)V"));

  // What the VM would refuse is refused and not recorded.
  EXPECT_FALSE(bridge.callStaticVoid(
      kClass, "sendGoogleAnalyticsEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
      {JavaValue::ofText("a"), JavaValue::ofText("b"), JavaValue::ofText("c"), JavaValue::ofInt(1)}));
  // A void call needs a V return type, so a signature that returns a String is refused even though
  // its arguments fit.
  EXPECT_FALSE(bridge.callStaticVoid(kClass, "getDeviceID", "()Ljava/lang/String;", {}));
  EXPECT_EQ(bridge.countOf("sendGoogleAnalyticsEvent"), 0u);
}

TEST(RecordingJavaBridge, HandlerRunsOnEachCallAndMayCallAgain) {
  RecordingJavaBridge bridge;
  std::vector<std::string> seen;
  // The handler calls the bridge again from inside a call. The name check ends the recursion: the
  // inner call has another name, so it goes no deeper. The outer call is noted first because the
  // push comes before the inner call.
  bridge.setCallHandler([&](const platform::JavaCall& call) {
    seen.push_back(call.methodName + ":" + call.argsText());
    if (call.methodName == "inviteFacebookFriends") {
      bridge.callStaticVoid(kClass, "getNextInviteFacebookFriends", "(IILjava/lang/String;)V",
                            {JavaValue::ofInt(10), JavaValue::ofInt(0), JavaValue::ofText("c")});
    }
  });
  bridge.callStaticVoid(kClass, "inviteFacebookFriends", "()V", {});
  EXPECT_EQ(seen,
            (std::vector<std::string>{"inviteFacebookFriends:", "getNextInviteFacebookFriends:10|0|c"}));
  EXPECT_EQ(bridge.calls().size(), 2u);
}

}  // namespace
