#include <gtest/gtest.h>

#include "app/AppWiring.h"
#include "core/GameTypes.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"

// The application's wiring fills the factory slots the base screen needs to open screens.
namespace {

TEST(AppWiring, FillsTheScreensOfTheLogInRoad) {
  app::wireApplication();
  const ScreenFactory& factory = screenFactory();
  EXPECT_TRUE(static_cast<bool>(factory.createLoginScene));
  EXPECT_TRUE(static_cast<bool>(factory.createLobbyScene));
  EXPECT_TRUE(static_cast<bool>(factory.createRegisterPlayerNameLayer));
  EXPECT_TRUE(static_cast<bool>(factory.onErrorWhileRegisterPlayerName));
  const RoomEntry* tienLen = roomRegistry().find(GAME_TYPE_TIEN_LEN_MIEN_NAM);
  ASSERT_NE(tienLen, nullptr);
  EXPECT_EQ(tienLen->pingCommand, "tlmn.ping");
  EXPECT_TRUE(tienLen->leavesServerInBackground);
  EXPECT_TRUE(tienLen->showsTaiXiuIcon);
  setScreenFactory(ScreenFactory());
  roomRegistry().clear();
}

}  // namespace
