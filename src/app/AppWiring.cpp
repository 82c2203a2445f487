#include "app/AppWiring.h"

#include "account/AccountWiring.h"
#include "core/AppLifecycle.h"
#include "core/GameTypes.h"
#include "framework/FrameworkStartup.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"
#include "framework/widgets/RegisterPlayerNameLayer.h"
#include "games/baucua/BauCuaRegistration.h"
#include "games/baucua/BauCuaRoomScene.h"
#include "games/maubinh/MBRoomScene.h"
#include "games/sam/SamRoomScene.h"
#include "games/taixiu/TaiXiuHosting.h"
#include "games/tala/TalaRoomScene.h"
#include "games/tienlen/TLMNRoomScene.h"
#include "lobby/LobbyWiring.h"

namespace app {

void wireApplication() {
  AppLifecycleScreens screens;
  // One line per subsystem: each fills its own slots of the factory and the lifecycle.
  RegisterPlayerNameLayer::installInto(screenFactory());
  lobby::installLobbyScreens(screenFactory(), screens);
  BauCua::registerBauCua(screenFactory(), screens);
  taixiu::registerTaiXiuRecords(screenFactory());
  account::registerAccountScreens(screenFactory());
  account::registerAccountLobbySeams(lobbykit::lobbySeams());
  // One line per room.
  roomRegistry().add(GAME_TYPE_TALA, TaLa::TalaRoomScene::roomEntry());
  roomRegistry().add(GAME_TYPE_TIEN_LEN_MIEN_NAM, TienLenMienNam::TLMNRoomScene::roomEntry());
  roomRegistry().add(GAME_TYPE_MAU_BINH, MauBinh::MBRoomScene::roomEntry());
  roomRegistry().add(GAME_TYPE_SAM, Sam::SamRoomScene::roomEntry());
  roomRegistry().add(GAME_TYPE_BAU_CUA, BauCua::BauCuaRoomScene::roomEntry());
  // Last: the framework fills what is left and hands the screens to the lifecycle.
  installFrameworkHooks(screens);
}

bool startApplication() {
  wireApplication();
  AppLifecycle::startHook();
  return AppLifecycle::getInstance()->launch();
}

}  // namespace app
