// Test entry points of games.core.BridgeTest that watch the library from inside: the
// events a listener of the bus receives, the pictures in the texture cache, the device
// descriptions handed on, and the log lines written.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "JvmProbe.h"
#include "core/CommonFunction.h"
#include "core/DeviceInfo.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/TextureCache.h"
#include "platform/AndroidLog.h"
#include "platform/JniBridge.h"

namespace {

// "id|hex of the UTF-8 text" for each event a listener saw, or "id|null" without text.
std::vector<std::string>& seenEvents() {
  static std::vector<std::string> seen;
  return seen;
}

// One line per device description that reached the receiver.
std::vector<std::string>& receivedDeviceInfo() {
  static std::vector<std::string> received;
  return received;
}

std::vector<std::string>& logLines() {
  static std::vector<std::string> lines;
  return lines;
}

// The receiver keeps the last record, as the base screen does.
std::unique_ptr<DeviceInfo>& keptDeviceInfo() {
  static std::unique_ptr<DeviceInfo> kept;
  return kept;
}

std::string describe(const DeviceInfo& info) {
  return "platform=" + info.platform + "|UID=" + info.UID + "|appVer=" + info.appVer +
         "|buildVer=" + info.buildVer + "|os=" + info.os + "|deviceName=" + info.deviceName +
         "|jailBroken=" + (info.jailBroken ? "true" : "false") + "|connectType=" + info.connectType +
         "|operator=" + info.operatorName + "|wifi=" + info.wifi + "|appId=" + info.appId +
         "|fbId=" + info.fbId;
}

template <typename T>
std::vector<T> takeAll(std::vector<T>& list) {
  std::vector<T> taken;
  taken.swap(list);
  return taken;
}

}  // namespace

// Installs the probes; the Java program calls it once, first.
GAMECORE_JVMTEST_EXPORT void Java_games_core_BridgeTest_startProbe(JNIEnv*, jclass) {
  platform::setLogSink([](platform::LogPriority, const std::string& tag, const std::string& text) {
    logLines().push_back(tag + ": " + text);
  });
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      CommonFunction::GLOBAL_GAME_EVENT, [](engine::EventCustom* event) {
        const auto* data = static_cast<const GameEventData*>(event->getUserData());
        seenEvents().push_back(std::to_string(data->eventId) + "|" +
                               (data->text ? jvmprobe::hexBytes(data->text) : std::string("null")));
      });
  CommonFunction::setDeviceInfoReceiver([](DeviceInfo* info) {
    receivedDeviceInfo().push_back(describe(*info));
    keptDeviceInfo().reset(info);
  });
}

GAMECORE_JVMTEST_EXPORT jboolean Java_games_core_BridgeTest_isPending(JNIEnv*, jclass) {
  return CommonFunction::isPending() ? JNI_TRUE : JNI_FALSE;
}

GAMECORE_JVMTEST_EXPORT jint Java_games_core_BridgeTest_pendingEventCount(JNIEnv*, jclass) {
  return static_cast<jint>(CommonFunction::pendingEventCount());
}

GAMECORE_JVMTEST_EXPORT void Java_games_core_BridgeTest_setEventReceiveState(JNIEnv*, jclass,
                                                                             jboolean pending) {
  CommonFunction::SetEventReceiveState(pending == JNI_TRUE);
}

GAMECORE_JVMTEST_EXPORT jobjectArray Java_games_core_BridgeTest_takeSeenEvents(JNIEnv* env, jclass) {
  return jvmprobe::toJavaStrings(env, takeAll(seenEvents()));
}

GAMECORE_JVMTEST_EXPORT jobjectArray Java_games_core_BridgeTest_takeDeviceInfo(JNIEnv* env, jclass) {
  return jvmprobe::toJavaStrings(env, takeAll(receivedDeviceInfo()));
}

GAMECORE_JVMTEST_EXPORT jobjectArray Java_games_core_BridgeTest_takeLogLines(JNIEnv* env, jclass) {
  return jvmprobe::toJavaStrings(env, takeAll(logLines()));
}

// "WxH" of the texture cached under the key, or null when there is none.
GAMECORE_JVMTEST_EXPORT jstring Java_games_core_BridgeTest_cachedTextureSize(JNIEnv* env, jclass,
                                                                             jstring key) {
  const std::string name = platform::jstringToUtf8(env, key).value_or("");
  const engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(name);
  if (!texture) return nullptr;
  return platform::utf8ToJstring(
      env, std::to_string(texture->getPixelsWide()) + "x" + std::to_string(texture->getPixelsHigh()));
}
