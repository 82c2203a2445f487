#pragma once
// The state every screen test starts from and leaves behind: a freshly installed app (no
// log-in state, no held events, settings in memory, no device id yet, the in-memory HTTP
// transport), the recording Java bridge installed, pictures of a placeholder size and the
// wall clock fixed. Header only: it is for the tests of the screen layers.
#include <cstdint>

#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "core/NativeHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Ref.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "platform/JavaBridge.h"
#include "platform/RecordingJavaBridge.h"

namespace testsupport {

inline void beginScreenTest(platform::RecordingJavaBridge& bridge, int64_t now,
                            const engine::Size& pictureSize) {
  CommonFunction::resetForTesting();
  GameBaseLayer::resetLoginStateForTesting();
  NativeHelper::resetDeviceIdForTesting();
  platform::setJavaBridge(&bridge);
  engine::SettingsStore::setDataFolder("");
  engine::SettingsStore::resetForTesting();
  engine::AudioEngine::resetForTesting();
  engine::SpriteFrameCache::getInstance()->setPlaceholderSize(pictureSize);
  engine::HttpClient::getInstance()->reset();
  engine::HttpClient::getInstance()->setFakeTransportForTesting(true);
  engine::WallClock::setNowForTesting(now);
}

inline void endScreenTest() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  GameBaseLayer::resetLoginStateForTesting();
  setScreenFactory(ScreenFactory());
  AppLifecycle::setScreens(AppLifecycleScreens());
  CommonFunction::resetForTesting();
  engine::HttpClient::getInstance()->reset();
  engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
  platform::setJavaBridge(nullptr);
  NativeHelper::resetDeviceIdForTesting();
}

}  // namespace testsupport
