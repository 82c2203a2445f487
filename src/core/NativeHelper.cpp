/*
 * Forwards calls from native code to static Java methods through platform::javaBridge(), all on
 * the class named by kJavaClass. The functions differ in the method name, the JNI signature and
 * the arguments, and these three must agree in number, type and order. Calls with only string
 * parameters go through callWithTexts, which converts them and hands over to callVoid. getDeviceID
 * is the exception: it waits for an answer and keeps it in a static string that later calls share.
 */
#include "core/NativeHelper.h"

#include <initializer_list>

#include "platform/JavaBridge.h"

using platform::JavaArgs;
using platform::JavaValue;

// JNI class names use slashes where Java source has dots.
const char* const NativeHelper::kJavaClass = "games/core/CoreActivity";

std::string NativeHelper::_strDeviceId;

namespace {

// A null text is passed as an empty Java string: the Java side never sees null.
JavaValue text(const char* value) {
  return JavaValue::ofText(value != nullptr ? value : "");
}

// Leaving out args gives an empty list, which fits the kNoArgs signature.
void callVoid(const char* method, const char* signature, JavaArgs args = {}) {
  platform::javaBridge()->callStaticVoid(NativeHelper::kJavaClass, method, signature, args);
}

// The common shape: a void method whose parameters are all strings.
void callWithTexts(const char* method, const char* signature, std::initializer_list<const char*> texts) {
  // Arguments keep the order of texts, so the list must hold exactly as many entries as the
  // signature has String parameters.
  JavaArgs args;
  for (const char* value : texts) args.push_back(text(value));
  callVoid(method, signature, std::move(args));
}

constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kNoArgs = "()V";

}  // namespace

std::string NativeHelper::getDeviceID() {
  // An empty cache means that no id is known yet. An empty answer from Java therefore counts as
  // none, and the next call asks again.
  if (!_strDeviceId.empty()) return _strDeviceId;
  const auto answer =
      platform::javaBridge()->callStaticString(kJavaClass, "getDeviceID", "()Ljava/lang/String;", {});
  // Without an answer the cache stays empty and the caller gets "".
  if (answer.has_value()) _strDeviceId = *answer;
  return _strDeviceId;
}

void NativeHelper::resetDeviceIdForTesting() {
  // Emptying the string is enough to make the next getDeviceID call ask Java again.
  _strDeviceId.clear();
}

void NativeHelper::openURL(const char* link) {
  callWithTexts("openURL", kOneText, {link});
}

void NativeHelper::callHotLine(const char* number) {
  callWithTexts("callHotLine", kOneText, {number});
}

void NativeHelper::showRateApp(const char* appId) {
  callWithTexts("showRateApp", kOneText, {appId});
}

void NativeHelper::openFanPage(const char* pageId) {
  callWithTexts("openFanPage", kOneText, {pageId});
}

void NativeHelper::shareWithFriends(const char* photoUrl, bool flag) {
  // The mixed parameter types rule out callWithTexts, so the argument list is built by hand in the
  // order String, boolean.
  callVoid("shareWithFriends", "(Ljava/lang/String;Z)V", {text(photoUrl), JavaValue::ofBool(flag)});
}

void NativeHelper::inviteFacebookFriends() {
  callVoid("inviteFacebookFriends", kNoArgs);
}

void NativeHelper::getNextInviteFacebookFriends(int limit, int loadedCount, const char* after) {
  // The two ints come first, as "II" in the signature says; after may be null and then arrives as
  // "".
  callVoid("getNextInviteFacebookFriends", "(IILjava/lang/String;)V",
           {JavaValue::ofInt(limit), JavaValue::ofInt(loadedCount), text(after)});
}

void NativeHelper::sendInviteFacebookFriends(const char* ids, const char* title, const char* message) {
  callWithTexts("sendInviteFacebookFriends", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                {ids, title, message});
}

void NativeHelper::startLogInFacebook() {
  callVoid("startLogInFacebook", kNoArgs);
}

void NativeHelper::updateTrackingScreenViewName(const char* name) {
  callWithTexts("updateTrackingScreenViewName", kOneText, {name});
}

void NativeHelper::sendGoogleAnalyticsEvent(const char* category, const char* action, const char* label,
                                            int64_t value) {
  // J calls for a 64-bit argument, hence ofLong and not ofInt for value.
  callVoid("sendGoogleAnalyticsEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
           {text(category), text(action), text(label), JavaValue::ofLong(value)});
}

// All six parameters are Strings, so the signature cannot reveal two swapped arguments; the order
// of the list below is what assigns them.
void NativeHelper::sendGameLogin(const char* host, const char* port, const char* userId, const char* password,
                                 const char* token, const char* zone) {
  // The password digest and the token go to Java only; nothing here logs them.
  callWithTexts("sendGameLogin",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                "Ljava/lang/String;)V",
                {host, port, userId, password, token, zone});
}

void NativeHelper::sendLogoutGame() {
  callVoid("sendLogoutGame", kNoArgs);
}

void NativeHelper::disconnectGame() {
  callVoid("disconnectGame", kNoArgs);
}

// Selects the Java overload with one String. This differs from calling the two-text form with null
// params, which reaches the other overload with an empty second text.
void NativeHelper::sendZoneExtensionRequest(const char* command) {
  callWithTexts("sendZoneExtensionRequest", kOneText, {command});
}

void NativeHelper::sendZoneExtensionRequest(const char* command, const char* params) {
  callWithTexts("sendZoneExtensionRequest", kTwoTexts, {command, params});
}

// Overloaded like the zone requests: the signature, not the method name, picks the Java method.
void NativeHelper::sendRoomExtensionRequest(const char* command) {
  callWithTexts("sendRoomExtensionRequest", kOneText, {command});
}

void NativeHelper::sendRoomExtensionRequest(const char* command, const char* params) {
  callWithTexts("sendRoomExtensionRequest", kTwoTexts, {command, params});
}

void NativeHelper::sendPublicMessage(const char* json) {
  callWithTexts("sendPublicMessage", kOneText, {json});
}

void NativeHelper::loadImageFromUrl(const char* link) {
  callWithTexts("loadImageFromUrl", kOneText, {link});
}

void NativeHelper::writeCloudLogData(int64_t, int64_t, const char*) {}

void NativeHelper::getInAppPackageInformation(const char* json) {
  callWithTexts("getInAppPackageInformation", kOneText, {json});
}

void NativeHelper::buyInAppPackage(const char* packageName) {
  callWithTexts("buyInAppPackage", kOneText, {packageName});
}

// The message body comes before the number, in the Java call as well.
void NativeHelper::sendSMS(const char* body, const char* number) {
  callWithTexts("sendSMS", kTwoTexts, {body, number});
}

void NativeHelper::checkCompletedMission() {
  callVoid("checkCompletedMission", kNoArgs);
}
