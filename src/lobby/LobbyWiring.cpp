/*
 * Fills the function slots through which the framework opens the first scene, the log-in screen
 * and the lobby, then lets the lobby kit fill its own.
 */
#include "lobby/LobbyWiring.h"

#include "core/AppLifecycle.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbyKitWiring.h"
#include "lobby/LoadingScene.h"
#include "lobby/LobbyScene.h"
#include "lobby/LoginScene.h"

namespace lobby {

void installLobbyScreens(ScreenFactory& factory, AppLifecycleScreens& screens) {
  screens.createFirstScene = [] { return LoadingScene::createScene(); };
  // Copied before the slot is overwritten, so the new check can fall back on the earlier one,
  // which may be empty.
  const auto previousIsLobby = screens.isLobby;
  screens.isLobby = [previousIsLobby](GameBaseLayer* layer) {
    return dynamic_cast<LobbyScene*>(layer) != nullptr || (previousIsLobby && previousIsLobby(layer));
  };
  factory.createLoginScene = [](bool autoLogin) { return LoginScene::createScene(autoLogin); };
  factory.createLobbyScene = [](int gameType) {
    return LobbyScene::createScene(static_cast<GAME_TYPE>(gameType));
  };
  lobbykit::installLobbyKit(factory);
}

}  // namespace lobby
