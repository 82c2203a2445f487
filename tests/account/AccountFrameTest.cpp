// The frame the account screens share, seen through the shop: header, entry requests, zone
// ping, analytics name, tabs from server data and the back button.
#include <gmock/gmock.h>

#include "account/AccountFixture.h"
#include "account/ShopCatalogue.h"
#include "account/ShoppingScene.h"
#include "core/GameEventId.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Transition.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

class AccountFrameTest : public AccountTest {};

// Two groups that both get a tab while neither is selected at the start; tests that need a
// preselected tab must use another catalogue.
const std::string kTwoGroups = catalogue(group(1, false, "Thẻ cào", kPrepaidPackages, kThreeProviders),
                                         group(1, false, "SMS", kSmsPackages), "");

TEST_F(AccountFrameTest, HeaderHoldsBackButtonFirstAndTheTitleBesideIt) {
  holdLoginState();
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  auto* shop = screenAs<ShoppingScene>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getTitleLabel()->getString(), "NẠP ZUBO");
  ASSERT_FALSE(shop->getTouchList().nodes().empty());
  EXPECT_EQ(shop->getTouchList().nodes().front(), shop->getBackButton());
  const engine::Rect back = shop->getBackButton()->getBoundingBox();
  // Positions are checked against each other, not as fixed numbers, so the size of the pictures
  // does not matter. A back button 60 wide spans 10 to 70 and puts the title at 90.
  EXPECT_FLOAT_EQ(back.getMinX(), 10.f);
  EXPECT_FLOAT_EQ(shop->getTitleLabel()->getPositionX(), back.getMaxX() + 20.f);
  EXPECT_FLOAT_EQ(shop->getTitleLabel()->getPositionY(), shop->getBackButton()->getPositionY());
  EXPECT_FLOAT_EQ(shop->getBanner()->getBoundingBox().getMaxY(), harness.winSize().height);
  EXPECT_FLOAT_EQ(shop->getBackButton()->getPositionY(), shop->getBanner()->getPositionY());
}

// Enters the shop three times: with no catalogue, with a fresh one and with an outdated one. The
// catalogue outlives the screen that received it, which is why the second entry has tabs without a
// new event.
TEST_F(AccountFrameTest, EntryAsksForTheCatalogueOnlyWhenNoneIsHeldOrItIsStale) {
  holdLoginState();
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  EXPECT_THAT(commands("zone.getShoppingInfo"), ElementsAre(""));
  EXPECT_TRUE(hasLoadingIndicator());
  send(GAME_EVENT_SHOPPING_INFO, kTwoGroups);
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_EQ(screenAs<ShoppingScene>()->getTabs().size(), 2u);

  // A fresh catalogue: the tabs at once, nothing asked.
  bridge.clearCalls();
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  EXPECT_TRUE(commands("zone.getShoppingInfo").empty());
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_EQ(screenAs<ShoppingScene>()->getTabs().size(), 2u);

  // Out of date after its 300 s.
  engine::WallClock::setNowForTesting(now + 300);
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  EXPECT_THAT(commands("zone.getShoppingInfo"), ElementsAre(""));
}

TEST_F(AccountFrameTest, EntryReportsTheScreenNameAndPingsTheZone) {
  holdLoginState();
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  ASSERT_EQ(bridge.countOf("updateTrackingScreenViewName"), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "ShoppingScene");
  // Entering sends no ping; the first one is due after 15 s.
  EXPECT_TRUE(commands("zone.ping").empty());
  harness.advance(15.f);
  // The ping carries the wall clock, which the fixture holds still. Advancing the harness by 15 s
  // moves engine time only, so the value is still 1700000000.
  EXPECT_THAT(commands("zone.ping"), ElementsAre(std::to_string(now)));
}

TEST_F(AccountFrameTest, TabsFromServerDataArePlacedFromTheRight) {
  holdLoginState();
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  send(GAME_EVENT_SHOPPING_INFO, kTwoGroups);
  auto* shop = screenAs<ShoppingScene>();
  ASSERT_EQ(shop->getTabs().size(), 2u);
  const float right = harness.winSize().width;
  for (size_t i = 0; i < 2; ++i) {
    const float width = shop->getTabs()[i]->getBoundingBox().size.width;
    // With a right edge of 800 and tabs 100 wide, the centres are at 740 and 620. That leaves 10
    // at the edge and 20 between tabs, unlike the header buttons, whose edge margin is 20.
    EXPECT_FLOAT_EQ(shop->getTabs()[i]->getPositionX(), right - (i + 0.5f) * (width + 20.f)) << i;
    EXPECT_FLOAT_EQ(shop->getTabs()[i]->getPositionY(), shop->getBackButton()->getPositionY());
    EXPECT_TRUE(shop->getTabs()[i]->isVisible());
  }
}

// Taps one tab and then the other, so that each is seen both gaining and losing its colour and
// panel.
TEST_F(AccountFrameTest, TwoGroupsWithoutDefaultShowNoPanelUntilATabIsTapped) {
  holdLoginState();
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  send(GAME_EVENT_SHOPPING_INFO, kTwoGroups);
  auto* shop = screenAs<ShoppingScene>();
  EXPECT_EQ(shop->getSelectedTab(), nullptr);
  EXPECT_FALSE(shop->getPrepaidCardPanel()->isVisible());
  EXPECT_FALSE(shop->getSmsPanel()->isVisible());

  // Drops earlier sounds, so the check below sees just the one from this tap.
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(shop->getSmsTab());
  EXPECT_EQ(shop->getSelectedTab(), shop->getSmsTab());
  EXPECT_EQ(shop->getSmsTab()->getName(), "btn_title_orange.png");
  EXPECT_EQ(shop->getPrepaidCardTab()->getName(), "btn_title_blue.png");
  EXPECT_TRUE(shop->getSmsPanel()->isVisible());
  EXPECT_FALSE(shop->getPrepaidCardPanel()->isVisible());
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));

  tapNode(shop->getPrepaidCardTab());
  EXPECT_EQ(shop->getSmsTab()->getName(), "btn_title_blue.png");
  EXPECT_EQ(shop->getPrepaidCardTab()->getName(), "btn_title_orange.png");
  EXPECT_FALSE(shop->getSmsPanel()->isVisible());
  EXPECT_TRUE(shop->getPrepaidCardPanel()->isVisible());
}

TEST_F(AccountFrameTest, ASingleActiveGroupShowsNoTabButtonAndItsPanel) {
  holdLoginState();
  run(ShoppingScene::createScene(GAME_TYPE_TIEN_LEN_MIEN_NAM));
  // The -1 takes the SMS group out, although its second argument is true. One group is left, so it
  // is selected without a tap.
  send(GAME_EVENT_SHOPPING_INFO, catalogue(group(1, false, "Thẻ cào", kPrepaidPackages, kThreeProviders),
                                           group(-1, true, "SMS", kSmsPackages), ""));
  auto* shop = screenAs<ShoppingScene>();
  ASSERT_EQ(shop->getTabs().size(), 1u);
  // The tab still exists and counts in getTabs; it is merely hidden, since there is nothing to
  // switch to.
  EXPECT_FALSE(shop->getPrepaidCardTab()->isVisible());
  EXPECT_EQ(shop->getSelectedTab(), shop->getPrepaidCardTab());
  EXPECT_TRUE(shop->getPrepaidCardPanel()->isVisible());
}

// The lobby value is what the fixture's factory logs: 8 from the Bầu Cua creator, otherwise the
// game type passed to createLobbyScene.
struct BackCase {
  GAME_TYPE gameType;
  int lobby;
};

class AccountBackTest : public AccountTest, public testing::WithParamInterface<BackCase> {};

TEST_P(AccountBackTest, BackLeadsToTheLobbyOfTheGameTypeThroughAFade) {
  holdLoginState();
  run(ShoppingScene::createScene(GetParam().gameType));
  send(GAME_EVENT_SHOPPING_INFO, kTwoGroups);
  auto* shop = screenAs<ShoppingScene>();
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(shop->getBackButton());
  EXPECT_THAT(lobbies, ElementsAre(GetParam().lobby));
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_back.mp3"));
  // tapNode advances a single step, so the fade is still running here and the transition is the
  // running scene. A longer wait in between would make this check fail.
  EXPECT_NE(dynamic_cast<engine::TransitionFade*>(harness.runningScene()), nullptr);
  EXPECT_TRUE(shop->isLeaving());
  // A second tap during the fade opens nothing more.
  tapNode(shop->getBackButton());
  // The count stays at 1 because the shop is already leaving when the second tap comes.
  EXPECT_EQ(lobbies.size(), 1u);
  // The old scene may be gone once the fade ends, so the shop pointer must not be used from here
  // on.
  finishFade();
  EXPECT_NE(dynamic_cast<StandInScreen*>(currentScreen()), nullptr);
}

// Covers the lobby with its own creator, an ordinary game type and GAME_TYPE_NONE, for which back
// still opens a lobby, with -1 as its game type.
INSTANTIATE_TEST_SUITE_P(Lobbies, AccountBackTest,
                         testing::Values(BackCase{GAME_TYPE_BAU_CUA, 8},
                                         BackCase{GAME_TYPE_TIEN_LEN_MIEN_NAM, 1},
                                         BackCase{GAME_TYPE_NONE, -1}));

}  // namespace
}  // namespace accounttest
