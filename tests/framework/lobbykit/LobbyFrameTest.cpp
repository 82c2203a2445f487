// The lobby frame on a made-up lobby: the header's and footer's buttons with their sounds
// and target screens, the balances, the tabs, the taps that belong to the lobby, the entry
// steps and the back button's log-out.
#include <gtest/gtest.h>

#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "framework/lobbykit/KitLobbyFixture.h"
#include "model/GameSetting.h"
#include "model/PublicUserProfile.h"

namespace kittest {
namespace {

// The eight rows share one test body, so each row clears the recorders and opens a new lobby: a
// button that opens an account screen leaves the lobby it was tapped in, which could not serve the
// next row.
TEST_F(LobbyKitTest, HeaderAndFooterButtonsOpenTheirScreensWithTheLobbysGameTypeAndPlayTheirSounds) {
  struct Case {
    const char* button;
    const char* accountScene;  // "<screen>|<game type>", "" for none
    int shopping;              // shop scenes made
    const char* javaCall;      // "" for none
    bool sound;                // the select sound
  } cases[] = {
      {"avatar", "0|8", 0, "", true},           {"btn_add_chip.png", "1|8", 0, "", true},
      {"btn_nhiemvu.png", "3|8", 0, "", true},  {"btn_xephang.png", "4|8", 0, "", true},
      {"btn_thongbao.png", "5|8", 0, "", true}, {"btn_cuahang.png", "", 1, "", true},
      {"btn_add_zubo.png", "", 1, "", true},    {"btn_share_facebook.png", "", 0, "shareWithFriends", false},
  };
  for (const Case& c : cases) {
    accountScenes.clear();
    shoppingScenes.clear();
    bridge.clearCalls();
    KitLobby* kit = openLobby();
    ASSERT_NE(kit, nullptr);
    // Cleared after the lobby has opened and before the tap, so that playedEffects() below holds
    // the tap's sounds and none from the entry.
    engine::AudioEngine::getInstance()->clearRecord();
    tapNode(kit->frame.getButton(c.button));
    // An empty string has a zero first character, so this branch runs for the five account rows
    // alone. "0|8" reads as account screen 0 opened with game type 8.
    if (*c.accountScene) {
      ASSERT_EQ(accountScenes.size(), 1u) << c.button;
      EXPECT_EQ(accountScenes[0], c.accountScene) << c.button;
      auto* fade = dynamic_cast<engine::TransitionFade*>(harness.runningScene());
      // A null here means that the account scene was put up without a fade. The stop also keeps
      // the duration check off a null pointer.
      ASSERT_NE(fade, nullptr) << c.button;
      EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
      EXPECT_TRUE(kit->frame.isLeaving()) << c.button;
    }
    EXPECT_EQ(shoppingScenes.size(), static_cast<size_t>(c.shopping)) << c.button;
    if (c.shopping) {
      EXPECT_EQ(shoppingScenes[0], 8);
    }
    if (*c.javaCall) {
      EXPECT_EQ(bridge.countOf(c.javaCall), 1u) << c.button;
    }
    EXPECT_EQ(playedEffects(),
              c.sound ? std::vector<std::string>{"sfx_select.mp3"} : std::vector<std::string>())
        << c.button;
    // Runs past the 0.5 s fade, so the next row's openLobby() does not start in the middle of a
    // transition.
    harness.advance(0.6f);
  }
}

TEST_F(LobbyKitTest, MenuButtonAddsTheSettingsMenu) {
  KitLobby* kit = openLobby();
  tapNode(kit->frame.getButton("btn_menu.png"));
  bool found = false;
  for (engine::Node* child : kit->getChildren()) {
    // The menu is recognised by its type name and its z order of 9 among the lobby's direct
    // children, so a menu added deeper in the tree would not be found.
    found = found || (std::string(child->typeName()) == "MenuSettingLayer" && child->getLocalZOrder() == 9);
  }
  EXPECT_TRUE(found);
}

TEST_F(LobbyKitTest, CashOutWhenDisabledOpensTheHelpLinkAndAgreeingToAddMoneyOpensTheShop) {
  KitLobby* kit = openLobby();
  kit->frame.buttonCashOutClicked();
  // The count is asserted first because the next line indexes the recorded calls.
  ASSERT_EQ(bridge.countOf("openURL"), 1u);
  EXPECT_EQ(bridge.callsTo("openURL")[0].arg(0), "http://help");
  kit->agreeToAddMoney();
  harness.step();
  EXPECT_EQ(shoppingScenes, std::vector<int>{8});
}

TEST_F(LobbyKitTest, BalancesFollowTheProfileAndATaiXiuBet) {
  KitLobby* kit = openLobby();
  EXPECT_EQ(kit->frame.getChipLabel()->getString(),
            GameBaseLayer::getPublicUserProfile()->getStringTotalChip());
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED,
       R"({"playerId":7,"playerName":"Người chơi","totalChip":1234567,"totalZubo":89})");
  harness.step();
  // Fetched again after the event, and the labels are compared with the profile's own formatted
  // strings, so the test does not fix how amounts are written.
  const PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  EXPECT_EQ(kit->frame.getChipLabel()->getString(), profile->getStringTotalChip());
  EXPECT_EQ(kit->frame.getZuboLabel()->getString(), profile->getStringTotalZubo());
  // A Tài Xỉu bet changes the held balance and tells the lobby without an event.
  GameBaseLayer::getPublicUserProfile()->setCurrentMoney(MONEY_TYPE_ZUBO, 42);
  // The lobby forwards this call straight to frame.refreshBalances(), so the label is read with no
  // step in between.
  kit->onChangeMyOrderBet();
  EXPECT_EQ(kit->frame.getZuboLabel()->getString(),
            GameBaseLayer::getPublicUserProfile()->getStringTotalZubo());
}

TEST_F(LobbyKitTest, TabsShowTheDefaultChoiceAndTheLobbyGetsTheirTaps) {
  KitLobby* kit = openLobby();
  ASSERT_NE(kit->tabs.getVipTab(), nullptr);
  ASSERT_NE(kit->tabs.getBasicTab(), nullptr);
  EXPECT_EQ(kit->tabs.getTitle()->getString(), "BẦU CUA");
  EXPECT_FALSE(kit->tabs.isVipSelected());
  // A tab's node name follows the picture it shows, which makes the name a check of the selection:
  // selected for the chosen tab, hide for the other.
  EXPECT_EQ(kit->tabs.getBasicTab()->getName(), "tab_room_selected.png");
  EXPECT_TRUE(kit->tabs.getBasicTab()->isFlippedX());
  EXPECT_EQ(kit->tabs.getVipTab()->getName(), "tab_room_hide.png");
  // The tap is split into press and release so that the colour can be read while the finger is
  // still down.
  harness.touchDown(harness.worldCentre(kit->tabs.getVipTab()));
  // Tabs are never tinted by the press.
  EXPECT_EQ(kit->tabs.getVipTab()->getColor(), engine::Color3B(255, 255, 255));
  harness.touchUp(harness.worldCentre(kit->tabs.getVipTab()));
  harness.step();
  EXPECT_TRUE(kit->tabs.isVipSelected());
  EXPECT_EQ(kit->tabs.getVipTab()->getName(), "tab_room_selected.png");
  auto* vipName = dynamic_cast<engine::Label*>(kit->tabs.getVipTab()->getChildByTag(1));
  ASSERT_NE(vipName, nullptr);
  EXPECT_EQ(vipName->getString(), "VIP");
  EXPECT_EQ(vipName->getTextColor(), engine::Color4B(255, 255, 0, 255));
  tapNode(kit->frame.getButton("btn_play_now.png"));
  // The VIP tap is recorded under the hide picture although the tab is named tab_room_selected.png
  // by now: the lobby notes the name as it was when tapped, before the selection changed it.
  EXPECT_EQ(kit->ownTaps, (std::vector<std::string>{"tab_room_hide.png", "btn_play_now.png"}));
}

TEST_F(LobbyKitTest, ATabOfStatusZeroIsGreyAndTakesNoTapAndMinusOneIsNotMade) {
  std::string settings = kKitSettings;
  auto replace = [&settings](const std::string& from, const std::string& to) {
    // The searched text has to be in the settings. If find() returned npos, replace() would throw
    // std::out_of_range, so changed settings stop the test instead of leaving it to run on
    // unedited text.
    settings.replace(settings.find(from), from.size(), to);
  };
  replace(R"("tabName":"VIP","status":1)", R"("tabName":"VIP","status":0)");
  replace(R"("tabName":"Thường","status":1)", R"("tabName":"Thường","status":-1)");
  KitLobby* kit = openLobby(settings);
  ASSERT_NE(kit->tabs.getVipTab(), nullptr);
  EXPECT_EQ(kit->tabs.getBasicTab(), nullptr);
  EXPECT_EQ(kit->tabs.getVipTab()->getColor(), engine::Color3B(166, 166, 166));
  EXPECT_FALSE(kit->frame.touchList().contains(kit->tabs.getVipTab()));
  bool vip = true;
  // With the VIP tab at 0 and the basic tab at -1 there is no open tab to start on, and
  // initialTab() reports that by returning false.
  EXPECT_FALSE(kit->tabs.initialTab(GameBaseLayer::getGameSetting()->getListGameItems()[1], vip));
}

TEST_F(LobbyKitTest, EntryAsksForAnnouncementsAndEventsPingsAndNamesTheScreen) {
  openLobby();
  EXPECT_EQ(commands("zone.getAnnoucements").size(), 1u);
  EXPECT_EQ(commands("zone.getEvents").size(), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName").back().arg(0), "KitLobby");
  EXPECT_EQ(GlobalConstant::curGameLayer, lobby());
  bridge.clearCalls();
  // 15.1 s after the bridge was cleared exactly one ping must have gone out: none would mean that
  // the timer never started, two that it runs too fast.
  harness.advance(15.1f);
  EXPECT_EQ(commands("zone.ping").size(), 1u);
}

TEST_F(LobbyKitTest, BackLogsOutToTheLogInScreenAndTapsDuringTheFadeDoNothing) {
  KitLobby* kit = openLobby();
  // Looked up before the log-out, so the later tap needs nothing from the frame while the lobby is
  // leaving.
  engine::Node* shop = kit->frame.getButton("btn_cuahang.png");
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(kit->frame.getButton("btn_back.png"));
  EXPECT_EQ(playedEffects(), std::vector<std::string>{"sfx_back.mp3"});
  EXPECT_EQ(bridge.countOf("sendLogoutGame"), 1u);
  EXPECT_EQ(GameBaseLayer::getGameSetting(), nullptr);
  EXPECT_TRUE(kit->frame.isLeaving());
  EXPECT_EQ(loginScenes, std::vector<bool>{false});
  // The extra reference keeps the lobby alive after the fade drops its scene. The pointer
  // comparison below then cannot be fooled by a new layer at the same address. The release() at
  // the end balances it.
  kit->retain();
  tapNode(shop);
  EXPECT_TRUE(shoppingScenes.empty());
  harness.advance(0.6f);
  EXPECT_EQ(currentScreenName(), "login");
  EXPECT_NE(GlobalConstant::curGameLayer, kit);
  kit->release();
}

}  // namespace
}  // namespace kittest
