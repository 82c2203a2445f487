/*
 * Checks that NativeHelper turns its C++ calls into the right Java calls, and when it makes none.
 * A recording bridge takes the place of Java: it notes the class, method, signature and arguments
 * of a call and hands out prepared answers. The bridge, the remembered device ID, the settings
 * query and the log sink are shared by the whole program, so they are reset around the tests that
 * use them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameUtils.h"
#include "core/NativeHelper.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"

namespace {

using platform::JavaArgs;
using platform::JavaValue;

JavaValue T(const char* text) {
  return JavaValue::ofText(text);
}

class NativeHelperTest : public ::testing::Test {
 protected:
  // The device ID is remembered between calls, so one left over from an earlier test would hide
  // the answers of this bridge.
  void SetUp() override {
    platform::setJavaBridge(&bridge);
    NativeHelper::resetDeviceIdForTesting();
  }
  // The bridge is a member of the fixture and the settings query may refer to a local variable of
  // a test, so neither may stay registered once the test is over.
  void TearDown() override {
    platform::setJavaBridge(nullptr);
    NativeHelper::resetDeviceIdForTesting();
    GameUtils::setGameSettingHeldQuery(nullptr);
  }
  platform::RecordingJavaBridge bridge;
};

// The label tells rows apart that test the same Java method with different arguments, and appears
// in the failure message.
struct CallCase {
  const char* label;
  std::function<void()> call;
  const char* method;
  const char* signature;
  JavaArgs args;
};

TEST_F(NativeHelperTest, EveryCallReachesItsJavaMethod) {
  const char* S1 = "(Ljava/lang/String;)V";
  const char* S2 = "(Ljava/lang/String;Ljava/lang/String;)V";
  // Some rows guard an edge. INT64_MIN shows that the analytics value keeps all 64 bits. The calls
  // with one and two texts share a name and differ only in signature. A null text reaches Java as
  // an empty string, and still through the signature with two texts.
  const CallCase cases[] = {
      {"openURL",
       [] { NativeHelper::openURL("http://x.test/a?b=1"); },
       "openURL",
       S1,
       {T("http://x.test/a?b=1")}},
      {"callHotLine", [] { NativeHelper::callHotLine("19001234"); }, "callHotLine", S1, {T("19001234")}},
      {"showRateApp", [] { NativeHelper::showRateApp("games.core"); }, "showRateApp", S1, {T("games.core")}},
      {"openFanPage", [] { NativeHelper::openFanPage("page-7"); }, "openFanPage", S1, {T("page-7")}},
      {"shareWithFriends",
       [] { NativeHelper::shareWithFriends("http://p.test/s.png", true); },
       "shareWithFriends",
       "(Ljava/lang/String;Z)V",
       {T("http://p.test/s.png"), JavaValue::ofBool(true)}},
      {"shareWithFriends false",
       [] { NativeHelper::shareWithFriends("u", false); },
       "shareWithFriends",
       "(Ljava/lang/String;Z)V",
       {T("u"), JavaValue::ofBool(false)}},
      {"inviteFacebookFriends",
       [] { NativeHelper::inviteFacebookFriends(); },
       "inviteFacebookFriends",
       "()V",
       {}},
      {"getNextInviteFacebookFriends",
       [] { NativeHelper::getNextInviteFacebookFriends(25, 50, "cursor=="); },
       "getNextInviteFacebookFriends",
       "(IILjava/lang/String;)V",
       {JavaValue::ofInt(25), JavaValue::ofInt(50), T("cursor==")}},
      {"sendInviteFacebookFriends",
       [] { NativeHelper::sendInviteFacebookFriends("1,2,3", "Mời", "Chơi cùng nhé"); },
       "sendInviteFacebookFriends",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
       {T("1,2,3"), T("Mời"), T("Chơi cùng nhé")}},
      {"updateTrackingScreenViewName",
       [] { NativeHelper::updateTrackingScreenViewName("LobbyScene"); },
       "updateTrackingScreenViewName",
       S1,
       {T("LobbyScene")}},
      {"sendGoogleAnalyticsEvent",
       [] { NativeHelper::sendGoogleAnalyticsEvent("room", "deal", "tlmn", -5); },
       "sendGoogleAnalyticsEvent",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
       {T("room"), T("deal"), T("tlmn"), JavaValue::ofLong(-5)}},
      {"sendGoogleAnalyticsEvent 64-bit",
       [] { NativeHelper::sendGoogleAnalyticsEvent("c", "a", "l", INT64_MIN); },
       "sendGoogleAnalyticsEvent",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
       {T("c"), T("a"), T("l"), JavaValue::ofLong(INT64_MIN)}},
      {"startLogInFacebook", [] { NativeHelper::startLogInFacebook(); }, "startLogInFacebook", "()V", {}},
      {"sendGameLogin",
       [] { NativeHelper::sendGameLogin("10.0.0.1", "9933", "42", "digest", "tok", "Quendar"); },
       "sendGameLogin",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
       "lang/String;)V",
       {T("10.0.0.1"), T("9933"), T("42"), T("digest"), T("tok"), T("Quendar")}},
      {"sendLogoutGame", [] { NativeHelper::sendLogoutGame(); }, "sendLogoutGame", "()V", {}},
      {"disconnectGame", [] { NativeHelper::disconnectGame(); }, "disconnectGame", "()V", {}},
      {"sendZoneExtensionRequest 1",
       [] { NativeHelper::sendZoneExtensionRequest("zone.getShoppingInfo"); },
       "sendZoneExtensionRequest",
       S1,
       {T("zone.getShoppingInfo")}},
      {"sendZoneExtensionRequest 2",
       [] { NativeHelper::sendZoneExtensionRequest("zone.ping", "1700000000"); },
       "sendZoneExtensionRequest",
       S2,
       {T("zone.ping"), T("1700000000")}},
      {"sendRoomExtensionRequest 1",
       [] { NativeHelper::sendRoomExtensionRequest("tlmn.registerToExit"); },
       "sendRoomExtensionRequest",
       S1,
       {T("tlmn.registerToExit")}},
      {"sendRoomExtensionRequest 2",
       [] { NativeHelper::sendRoomExtensionRequest("tlmn.playCard", "{\n   \"cardAction\" : 1\n}\n"); },
       "sendRoomExtensionRequest",
       S2,
       {T("tlmn.playCard"), T("{\n   \"cardAction\" : 1\n}\n")}},
      {"sendPublicMessage",
       [] { NativeHelper::sendPublicMessage("{\"msg\":\"xin chào 😀\"}"); },
       "sendPublicMessage",
       S1,
       {T("{\"msg\":\"xin chào 😀\"}")}},
      {"loadImageFromUrl",
       [] { NativeHelper::loadImageFromUrl("http://i.test/a.png"); },
       "loadImageFromUrl",
       S1,
       {T("http://i.test/a.png")}},
      {"getInAppPackageInformation",
       [] { NativeHelper::getInAppPackageInformation("{\"listPackages\":[\"p1\"]}"); },
       "getInAppPackageInformation",
       S1,
       {T("{\"listPackages\":[\"p1\"]}")}},
      {"buyInAppPackage", [] { NativeHelper::buyInAppPackage("p1"); }, "buyInAppPackage", S1, {T("p1")}},
      {"sendSMS", [] { NativeHelper::sendSMS("NAP 123", "8788"); }, "sendSMS", S2, {T("NAP 123"), T("8788")}},
      {"checkCompletedMission",
       [] { NativeHelper::checkCompletedMission(); },
       "checkCompletedMission",
       "()V",
       {}},
      {"empty text stays an empty string", [] { NativeHelper::openURL(""); }, "openURL", S1, {T("")}},
      {"null text becomes an empty string",
       [] { NativeHelper::sendZoneExtensionRequest("zone.x", nullptr); },
       "sendZoneExtensionRequest",
       S2,
       {T("zone.x"), T("")}},
  };
  for (const auto& c : cases) {
    // Clearing first makes the count below belong to this row alone.
    bridge.clearCalls();
    c.call();
    // This has to be an ASSERT, because the next line reads the first call and would run past an
    // empty list.
    ASSERT_EQ(bridge.calls().size(), 1u) << c.label;
    const auto& call = bridge.calls()[0];
    EXPECT_EQ(call.className, "games/core/CoreActivity") << c.label;
    EXPECT_EQ(call.methodName, c.method) << c.label;
    EXPECT_EQ(call.signature, c.signature) << c.label;
    // The comparison covers the whole argument list, so order and number count too; methods with
    // the signature ()V must record an empty list.
    EXPECT_EQ(call.args, c.args) << c.label;
  }
}

// A method that Java does not have is skipped quietly: nothing is recorded, and a call that should
// return text gives an empty string.
TEST_F(NativeHelperTest, MissingJavaMethodDoesNothing) {
  bridge.setMethodMissing("openURL");
  NativeHelper::openURL("http://x.test");
  EXPECT_TRUE(bridge.calls().empty());
  bridge.setMethodMissing("getDeviceID");
  EXPECT_EQ(NativeHelper::getDeviceID(), "");
}

TEST_F(NativeHelperTest, WriteCloudLogDataCallsNothing) {
  NativeHelper::writeCloudLogData(7, 8, "data");
  EXPECT_TRUE(bridge.calls().empty());
}

// Only a real answer is remembered. Two calls without an answer ask Java twice, and the third gets
// device-1. The fourth is served from memory although the bridge would now say device-2, so the
// count stays at 3.
TEST_F(NativeHelperTest, DeviceIdIsAskedUntilJavaGivesOne) {
  // No value here stands for Java returning no string, which the caller sees as empty text.
  bridge.setStringAnswer("getDeviceID", std::nullopt);
  EXPECT_EQ(NativeHelper::getDeviceID(), "");
  EXPECT_EQ(NativeHelper::getDeviceID(), "");
  EXPECT_EQ(bridge.countOf("getDeviceID"), 2u);
  EXPECT_EQ(bridge.calls()[0].signature, "()Ljava/lang/String;");
  EXPECT_EQ(bridge.calls()[0].className, "games/core/CoreActivity");

  bridge.setStringAnswer("getDeviceID", std::string("device-1"));
  EXPECT_EQ(NativeHelper::getDeviceID(), "device-1");
  bridge.setStringAnswer("getDeviceID", std::string("device-2"));
  EXPECT_EQ(NativeHelper::getDeviceID(), "device-1");
  EXPECT_EQ(bridge.countOf("getDeviceID"), 3u);
}

TEST_F(NativeHelperTest, GameLoginSecretsNeverReachTheLog) {
  // Both the digest and the token contain the word SECRET, so a single search covers them. The
  // other login values are not restricted by this test.
  std::string logged;
  platform::setLogSink([&logged](platform::LogPriority, const std::string&, const std::string& text) {
    logged += text + "\n";
  });
  NativeHelper::sendGameLogin("h", "1", "u", "SECRET-DIGEST", "SECRET-TOKEN", "Quendar");
  // The sink writes into the local string above, so it is removed before that string goes out of
  // scope, and before the check can report anything.
  platform::resetLogSink();
  EXPECT_EQ(logged.find("SECRET"), std::string::npos) << logged;
}

// Three states are tried in turn: no query set, a query that answers false, and one that answers
// true. Only the last lets the mission check through to Java.
TEST_F(NativeHelperTest, MissionCheckOnlyWhileGameSettingsAreHeld) {
  GameUtils::checkMissionComplete();
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 0u);
  bool held = false;
  // The lambda reads held by reference, so changing the variable is enough to change the answer.
  // This also shows that the query is asked again at each check and its answer is not stored.
  GameUtils::setGameSettingHeldQuery([&held] { return held; });
  GameUtils::checkMissionComplete();
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 0u);
  held = true;
  GameUtils::checkMissionComplete();
  EXPECT_EQ(bridge.countOf("checkCompletedMission"), 1u);
}

}  // namespace
