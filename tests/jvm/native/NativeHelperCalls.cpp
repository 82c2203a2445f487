// Test entry points of games.core.BridgeTest that make the library call into Java: every
// NativeHelper function once (twice for the flag), with the arguments the Java program
// expects to find in its recording CoreActivity.
#include <jni.h>

#include <string>

#include "JvmProbe.h"
#include "core/NativeHelper.h"
#include "platform/JniBridge.h"

GAMECORE_JVMTEST_EXPORT void Java_games_core_BridgeTest_callEveryNativeHelper(JNIEnv*, jclass) {
  // The text mixes Vietnamese letters, two or three bytes each in UTF-8, with an emoji that needs
  // a surrogate pair in UTF-16, so a wrong conversion on the way to Java shows up in either case.
  NativeHelper::openURL("https://tải.example/cập-nhật?v=1&x=😀");
  NativeHelper::callHotLine("19006868");
  NativeHelper::showRateApp("games.core.app");
  NativeHelper::openFanPage("trang-người-hâm-mộ");
  // Both values of the flag are sent, since a constant passed in its place would satisfy one call
  // alone.
  NativeHelper::shareWithFriends("http://cdn.example/chia sẻ 😀.png", true);
  NativeHelper::shareWithFriends("http://cdn.example/share.png", false);
  NativeHelper::inviteFacebookFriends();
  // 2147483647 is the largest 32-bit signed value. The next call covers a negative number, zero
  // and an empty text.
  NativeHelper::getNextInviteFacebookFriends(25, 2147483647, "QVFIUmFmdGVy");
  NativeHelper::getNextInviteFacebookFriends(-1, 0, "");
  NativeHelper::sendInviteFacebookFriends("101,202,303", "Mời bạn chơi",
                                          "Chơi Tiến Lên Miền Nam cùng mình 😀");
  NativeHelper::updateTrackingScreenViewName("Sảnh Bầu Cua");
  // -5000000000 does not fit in 32 bits, so a value narrowed on the way would arrive changed. The
  // next call sends the largest 64-bit signed value.
  NativeHelper::sendGoogleAnalyticsEvent("Phòng Tiến Lên", "deal", "", -5000000000LL);
  NativeHelper::sendGoogleAnalyticsEvent("Mậu Binh", "deal", "bàn 7", 9223372036854775807LL);
  NativeHelper::startLogInFacebook();
  NativeHelper::sendGameLogin("127.0.0.1", "9933", "u123", "5f933566e6a228758725650790720349", "tok-😀-secret",
                              "Quendar");
  NativeHelper::sendLogoutGame();
  NativeHelper::disconnectGame();
  // The extension requests are made both with and without the second argument, so both forms of
  // the call are exercised.
  NativeHelper::sendZoneExtensionRequest("zone.getShoppingInfo");
  NativeHelper::sendZoneExtensionRequest("zone.ping", "1735300000000");
  NativeHelper::sendRoomExtensionRequest("tlmn.ready");
  // Quotes and line breaks inside the argument must reach Java unchanged.
  NativeHelper::sendRoomExtensionRequest("tlmn.playCard", "{\n   \"listCards\" : [ 3, 4 ]\n}\n");
  NativeHelper::sendPublicMessage("{\"message\":\"Chào cả nhà 😀\"}");
  NativeHelper::loadImageFromUrl("http://cdn.example/avatar/ảnh đại diện.png");
  NativeHelper::writeCloudLogData(5, -77, "không gửi");
  NativeHelper::getInAppPackageInformation("{\"listPackages\":[\"goi.vang.1\",\"goi.vang.2\"]}");
  NativeHelper::buyInAppPackage("goi.vang.1");
  // Bytes that are not UTF-8 reach Java as U+FFFD.
  NativeHelper::sendSMS(
      "NAP 50000 a\xFF"
      "b",
      "8785");
  NativeHelper::checkCompletedMission();
}

GAMECORE_JVMTEST_EXPORT jstring Java_games_core_BridgeTest_nativeDeviceId(JNIEnv* env, jclass) {
  return platform::utf8ToJstring(env, NativeHelper::getDeviceID());
}
