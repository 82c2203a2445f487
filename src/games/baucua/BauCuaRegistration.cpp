/*
 * Adds the Bầu Cua lobby's creator to the screen factory, extends the lifecycle's lobby test, and
 * registers the room list.
 */
#include "games/baucua/BauCuaRegistration.h"

#include "core/AppLifecycle.h"
#include "framework/ScreenFactory.h"
#include "games/baucua/BauCuaLobbyScene.h"
#include "games/baucua/BauCuaRoomList.h"

namespace BauCua {

bool isBauCuaLobby(GameBaseLayer* layer) {
  return dynamic_cast<BauCuaLobbyScene*>(layer) != nullptr;
}

void registerBauCuaLobby(ScreenFactory& factory, AppLifecycleScreens& screens) {
  factory.createBauCuaLobbyScene = [] { return BauCuaLobbyScene::createScene(); };
  // Copied before isLobby is replaced, so the new test can fall back to the old one; it may be
  // empty.
  const auto previousIsLobby = screens.isLobby;
  screens.isLobby = [previousIsLobby](GameBaseLayer* layer) {
    return isBauCuaLobby(layer) || (previousIsLobby && previousIsLobby(layer));
  };
}

void registerBauCua(ScreenFactory& factory, AppLifecycleScreens& screens) {
  registerBauCuaRoomList(factory);
  registerBauCuaLobby(factory, screens);
}

}  // namespace BauCua
