/*
 * Joins the core, the engine and the screens at start-up by filling call-back slots. Slots the
 * caller already set are kept, except isConnectedRoom, which is wrapped so that both answers
 * count. The finished set is then moved into AppLifecycle, so every slot must be filled before
 * that call.
 */
#include "framework/FrameworkStartup.h"

#include "core/CommonFunction.h"
#include "core/DeviceInfo.h"
#include "core/GameUtils.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"

void attachHttpClientToDirector() {
  // Looked up on each frame: a test may have destroyed and remade the client.
  engine::Director::getInstance()->setHttpPoller([] { engine::HttpClient::getInstance()->poll(); });
}

void installFrameworkHooks(AppLifecycleScreens screens) {
  // The registered rooms that leave the game server in the background, besides what the
  // caller already named.
  screens.isConnectedRoom = [other = std::move(screens.isConnectedRoom)](GameBaseLayer* layer) {
    return roomRegistry().leavesServerInBackground(layer) || (other && other(layer));
  };
  if (!screens.clearUserInfo) screens.clearUserInfo = [] { GameBaseLayer::clearUserInfo(); };
  if (!screens.showLoadingIndicator) {
    screens.showLoadingIndicator = [](GameBaseLayer* layer) {
      if (layer) layer->showLoadingIndicator(false);
    };
  }
  if (!screens.closeTaiXiuGame) {
    screens.closeTaiXiuGame = [](GameBaseLayer* layer) {
      if (layer) layer->onCloseTaiXiuGame();
    };
  }
  if (!screens.createAutoLoginScene) {
    screens.createAutoLoginScene = []() -> engine::Scene* {
      // The factory slot is looked up when the scene is wanted, not at installation, and null
      // means no log-in screen.
      return screenFactory().createLoginScene ? screenFactory().createLoginScene(true) : nullptr;
    };
  }
  AppLifecycle::setScreens(std::move(screens));
  CommonFunction::setDeviceInfoReceiver([](DeviceInfo* info) { GameBaseLayer::setDeviceInfo(info); });
  GameUtils::setGameSettingHeldQuery([] { return GameBaseLayer::getGameSetting() != nullptr; });
  attachHttpClientToDirector();
}
