#include <gtest/gtest.h>

#include "app/AppWiring.h"
#include "framework/ScreenFactory.h"

// The application's wiring fills the factory slots the base screen needs to open screens.
namespace {

TEST(AppWiring, FillsTheScreensOfTheLogInRoad) {
  app::wireApplication();
  const ScreenFactory& factory = screenFactory();
  EXPECT_TRUE(static_cast<bool>(factory.createLoginScene));
  EXPECT_TRUE(static_cast<bool>(factory.createLobbyScene));
  EXPECT_TRUE(static_cast<bool>(factory.createBauCuaLobbyScene));
  EXPECT_TRUE(static_cast<bool>(factory.reloadListBauCuaRoomInfo));
  EXPECT_TRUE(static_cast<bool>(factory.createRoomScene));
  EXPECT_TRUE(static_cast<bool>(factory.createRegisterPlayerNameLayer));
  EXPECT_TRUE(static_cast<bool>(factory.onErrorWhileRegisterPlayerName));
  setScreenFactory(ScreenFactory());
}

}  // namespace
