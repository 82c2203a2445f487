// The wiring of the entry and lobby screens.
#include <gtest/gtest.h>

#include "core/AppLifecycle.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/Annoucement.h"
#include "lobby/LoadingScene.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyWiring.h"
#include "lobby/LoginScene.h"

namespace lobbytest {
namespace {

class LobbyWiringTest : public LobbyTest {};

// Wires a local factory and lifecycle record instead of the installed ones, then runs each scene
// made from them to see which screen it shows.
TEST_F(LobbyWiringTest, FirstSceneIsTheLoadingScreenAndTheFactoryMakesTheScreens) {
  ScreenFactory factory;
  AppLifecycleScreens screens;
  lobby::installLobbyScreens(factory, screens);
  ASSERT_TRUE(screens.createFirstScene);
  run(screens.createFirstScene());
  EXPECT_NE(screenAs<LoadingScene>(), nullptr);
  run(factory.createLoginScene(false));
  ASSERT_NE(screenAs<LoginScene>(), nullptr);
  // isLobby() is checked on a log-in screen as well as on a lobby, so a constant answer would
  // fail.
  EXPECT_FALSE(screens.isLobby(currentScreen()));
  // The lobby builds itself from the held settings, so the log-in state must come before
  // createLobbyScene().
  holdLoginState();
  run(factory.createLobbyScene(1));
  ASSERT_NE(screenAs<LobbyScene>(), nullptr);
  EXPECT_EQ(screenAs<LobbyScene>()->getGameType(), GAME_TYPE_TIEN_LEN_MIEN_NAM);
  EXPECT_TRUE(screens.isLobby(currentScreen()));
  IJsonSerializable* record = factory.createAnnoucement();
  EXPECT_NE(dynamic_cast<Annoucement*>(record), nullptr);
  // The factory hands over a raw pointer, and the caller owns it.
  delete record;
}

}  // namespace
}  // namespace lobbytest
