// The lobby's buttons for the account screens: the slots filled at start-up open the
// account screens built here and keep what the slot held for the others.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/AccountWiring.h"
#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/InviteFBFriendLayer.h"
#include "account/LeaderBoardScene.h"
#include "account/MessageBoxScene.h"
#include "account/MissionScene.h"
#include "framework/lobbykit/LobbySeams.h"

namespace accounttest {
namespace {

using lobbykit::AccountScreen;

// Exercises the account entries of the lobby's seams through the same calls the lobby makes.
// Set-up lets the base fixture prepare first and then registers the account screens on the shared
// object returned by lobbySeams(). The tests ask for a scene by screen kind and game type number,
// and screenOf digs the concrete screen out of the scene so that its type and game type can be
// checked.
class AccountLobbySeamsTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    account::registerAccountLobbySeams(lobbykit::lobbySeams());
  }
  void TearDown() override {
    // The seams are shared by the whole process, so they go back to an empty set here; otherwise a
    // later test would still find these screens registered.
    lobbykit::setLobbySeams(lobbykit::LobbySeams());
    AccountTest::TearDown();
  }
  template <class T>
  T* screenOf(engine::Scene* scene) const {
    // A missing scene, an empty scene and a first child of another type each give nullptr, so one
    // ASSERT_NE in a test covers the three failures.
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren()[0]);
  }
};

TEST_F(AccountLobbySeamsTest, TheAccountScreensBuiltHereOpenForTheLobbysGameType) {
  auto* missions = screenOf<MissionScene>(lobbykit::createAccountScene(AccountScreen::MISSION, 8));
  ASSERT_NE(missions, nullptr);
  EXPECT_EQ(missions->getGameType(), GAME_TYPE_BAU_CUA);
  auto* cashOut = screenOf<CashOutScene>(lobbykit::createAccountScene(AccountScreen::CASH_OUT, 1));
  ASSERT_NE(cashOut, nullptr);
  EXPECT_EQ(cashOut->getGameType(), GAME_TYPE_TIEN_LEN_MIEN_NAM);
  EXPECT_NE(screenOf<ExchangeScene>(lobbykit::createAccountScene(AccountScreen::EXCHANGE, 1)), nullptr);
  // The information screen must still go through the recording slot: its number 5 has to arrive in
  // informationScreens after registration.
  lobbykit::createAccountScene(AccountScreen::INFORMATION, 5);
  EXPECT_THAT(informationScreens, testing::ElementsAre(5));
}

TEST_F(AccountLobbySeamsTest, TheLeaderboardAndTheMailBoxOpenForTheLobbysGameType) {
  auto* board = screenOf<LeaderBoardScene>(lobbykit::createAccountScene(AccountScreen::LEADER_BOARD, 1));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getGameType(), GAME_TYPE_TIEN_LEN_MIEN_NAM);
  auto* mail = screenOf<MessageBoxScene>(lobbykit::createAccountScene(AccountScreen::MESSAGE_BOX, 8));
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->getGameType(), GAME_TYPE_BAU_CUA);
}

TEST_F(AccountLobbySeamsTest, TheInviteButtonOpensTheInvitationPopup) {
  // The slot is checked before the call, so an unfilled slot ends the test with a plain failure.
  ASSERT_TRUE(lobbykit::lobbySeams().createInviteFBFriendLayer);
  engine::Node* popup = lobbykit::lobbySeams().createInviteFBFriendLayer();
  EXPECT_NE(dynamic_cast<InviteFBFriendLayer*>(popup), nullptr);
}

}  // namespace
}  // namespace accounttest
