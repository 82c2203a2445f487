/*
 * Checks that app::wireApplication() fills the screen factory, the lobby seams and the room
 * registry. Factory and seam slots are tested only for being set; none is called, so no screen is
 * built. The Tiến Lên entry is read in more detail, because its ping command and flags are plain
 * values. All three stores are shared by the whole process, so the test empties them at its end.
 */
#include <gtest/gtest.h>

#include "app/AppWiring.h"
#include "core/GameTypes.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "framework/lobbykit/LobbySeams.h"

// The application's wiring fills the factory slots the base screen needs to open screens.
namespace {

TEST(AppWiring, FillsTheScreensOfTheLogInRoad) {
  app::wireApplication();
  const ScreenFactory& factory = screenFactory();
  EXPECT_TRUE(static_cast<bool>(factory.createLoginScene));
  EXPECT_TRUE(static_cast<bool>(factory.createLobbyScene));
  EXPECT_TRUE(static_cast<bool>(factory.createBauCuaLobbyScene));
  EXPECT_TRUE(static_cast<bool>(factory.reloadListBauCuaRoomInfo));
  EXPECT_TRUE(static_cast<bool>(factory.createRegisterPlayerNameLayer));
  EXPECT_TRUE(static_cast<bool>(factory.onErrorWhileRegisterPlayerName));
  // The lobbies' account buttons.
  EXPECT_TRUE(static_cast<bool>(factory.createShoppingScene));
  EXPECT_TRUE(static_cast<bool>(factory.createCashOutScene));
  EXPECT_TRUE(static_cast<bool>(factory.createExchangeScene));
  EXPECT_TRUE(static_cast<bool>(lobbykit::lobbySeams().createAccountScene));
  // The Tài Xỉu overlay on the lobbies and rooms.
  EXPECT_TRUE(static_cast<bool>(factory.createTaiXiuGame));
  EXPECT_TRUE(static_cast<bool>(factory.openTaiXiuTable));
  EXPECT_TRUE(static_cast<bool>(factory.updateTaiXiuMoney));
  EXPECT_TRUE(static_cast<bool>(factory.onTaiXiuEvent));
  const RoomEntry* tienLen = roomRegistry().find(GAME_TYPE_TIEN_LEN_MIEN_NAM);
  ASSERT_NE(tienLen, nullptr);
  EXPECT_EQ(tienLen->pingCommand, "tlmn.ping");
  EXPECT_TRUE(tienLen->leavesServerInBackground);
  EXPECT_TRUE(tienLen->showsTaiXiuIcon);
  // Without these resets the wired slots and rooms would still be there for later tests in the
  // same process. They come after the last use of tienLen, which was looked up in the registry.
  setScreenFactory(ScreenFactory());
  lobbykit::setLobbySeams(lobbykit::LobbySeams());
  roomRegistry().clear();
}

}  // namespace
