// The lobby's buttons for the account screens: the slots filled at start-up open the
// account screens built here and keep what the slot held for the others.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/AccountWiring.h"
#include "account/CashOutScene.h"
#include "account/ExchangeScene.h"
#include "account/InviteFBFriendLayer.h"
#include "account/MissionScene.h"
#include "framework/lobbykit/LobbySeams.h"

namespace accounttest {
namespace {

using lobbykit::AccountScreen;

class AccountLobbySeamsTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    lobbykit::LobbySeams seams;
    seams.createAccountScene = [this](AccountScreen screen, int gameType) {
      earlier.push_back(std::to_string(static_cast<int>(screen)) + "|" + std::to_string(gameType));
      return StandInScreen::createScene();
    };
    account::registerAccountLobbySeams(seams);
    lobbykit::setLobbySeams(seams);
  }
  void TearDown() override {
    lobbykit::setLobbySeams(lobbykit::LobbySeams());
    AccountTest::TearDown();
  }
  template <class T>
  T* screenOf(engine::Scene* scene) const {
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren()[0]);
  }
  std::vector<std::string> earlier;
};

TEST_F(AccountLobbySeamsTest, TheAccountScreensBuiltHereOpenForTheLobbysGameType) {
  auto* missions = screenOf<MissionScene>(lobbykit::createAccountScene(AccountScreen::MISSION, 8));
  ASSERT_NE(missions, nullptr);
  EXPECT_EQ(missions->getGameType(), GAME_TYPE_BAU_CUA);
  auto* cashOut = screenOf<CashOutScene>(lobbykit::createAccountScene(AccountScreen::CASH_OUT, 1));
  ASSERT_NE(cashOut, nullptr);
  EXPECT_EQ(cashOut->getGameType(), GAME_TYPE_TIEN_LEN_MIEN_NAM);
  EXPECT_NE(screenOf<ExchangeScene>(lobbykit::createAccountScene(AccountScreen::EXCHANGE, 1)), nullptr);
  lobbykit::createAccountScene(AccountScreen::INFORMATION, 5);
  EXPECT_THAT(informationScreens, testing::ElementsAre(5));
  EXPECT_TRUE(earlier.empty());
}

TEST_F(AccountLobbySeamsTest, TheOtherScreensStayWithTheSlotsEarlierFilling) {
  lobbykit::createAccountScene(AccountScreen::LEADER_BOARD, 1);
  lobbykit::createAccountScene(AccountScreen::MESSAGE_BOX, 8);
  EXPECT_THAT(earlier, testing::ElementsAre("4|1", "5|8"));
}

TEST_F(AccountLobbySeamsTest, TheInviteButtonOpensTheInvitationPopup) {
  ASSERT_TRUE(lobbykit::lobbySeams().createInviteFBFriendLayer);
  engine::Node* popup = lobbykit::lobbySeams().createInviteFBFriendLayer();
  EXPECT_NE(dynamic_cast<InviteFBFriendLayer*>(popup), nullptr);
}

}  // namespace
}  // namespace accounttest
