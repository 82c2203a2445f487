// The mission screen: the entry request when no fresh list is held, the two tables and
// their rows, the tabs, the execute button per mission type and the events that reload it.
#include <gmock/gmock.h>

#include "account/ExchangeScene.h"
#include "account/MissionFixture.h"
#include "account/MissionScene.h"
#include "account/ShoppingScene.h"
#include "core/GameEventId.h"
#include "engine/Clock.h"
#include "framework/widgets/SendSMSLayer.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Premium missions 1 and 2 (2 done), chip missions 3 (type 5: no button) and 4.
const std::string kList = missionList(
    {missionJson(1, "Nạp Zubo lần đầu", 2, 100, 1, false), missionJson(2, "Đăng ký bảo mật", 1, 50, 1, true),
     missionJson(3, "Thắng 10 ván", 5, 2500, 0, false), missionJson(4, "Đổi chip", 3, 1000, 0, false)});

// Opens the mission screen, feeds it lists, and finds the parts of a row by tag so that the tests
// need not know a cell's child order.
class MissionSceneTest : public MissionTest {
 protected:
  // Returns the screen now running. Opening another one replaces it, so a test that opens twice
  // should use the newer pointer.
  MissionScene* open(GAME_TYPE gameType = GAME_TYPE_TIEN_LEN_MIEN_NAM) {
    run(MissionScene::createScene(gameType));
    return screenAs<MissionScene>();
  }
  // The list arrives after the screen is open, as from the server, so the screen has already made
  // its entry check. A test that counts requests must clear the calls first.
  MissionScene* openWithList(const std::string& list = kList) {
    MissionScene* screen = open();
    send(GAME_EVENT_MISSION_INFO, list);
    return screen;
  }
  // Passes a null table on as a null cell, so a missing table shows up as a failed check instead
  // of a crash.
  static engine::ui::TableViewCell* row(engine::ui::TableView* table, ssize_t index) {
    return table ? table->cellAtIndex(index) : nullptr;
  }
  template <class T>
  static T* part(engine::ui::TableViewCell* cell, MissionScene::CellPart which) {
    // CellPart values serve as child tags. A null cell, a missing child and a child of another
    // class all give null.
    return cell ? dynamic_cast<T*>(cell->getChildByTag(which)) : nullptr;
  }
  static engine::ui::Button* executeButton(engine::ui::TableViewCell* cell) {
    return part<engine::ui::Button>(cell, MissionScene::CELL_EXECUTE);
  }
  static engine::Sprite* statePicture(engine::ui::TableViewCell* cell) {
    return part<engine::Sprite>(cell, MissionScene::CELL_STATE);
  }
  // Searches only the direct children of the running screen and returns null when no dialog is
  // open, which lets tests check for both cases.
  SendSMSLayer* smsDialog() const {
    for (engine::Node* child : currentScreen()->getChildren()) {
      if (auto* dialog = dynamic_cast<SendSMSLayer*>(child)) return dialog;
    }
    return nullptr;
  }
};

TEST_F(MissionSceneTest, TheFrameHasItsTitleAndTwoTabsPremiumSelected) {
  holdMissionSettings();
  MissionScene* screen = open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getTitleLabel()->getString(), "Nhiệm Vụ");
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "MissionScene");
  const auto& buttons = screen->getHeaderButtons();
  // The chip tab comes first in the header although premium is selected at the start; the orange
  // picture marks the selected tab and the blue one the other.
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0], screen->getChipTab());
  EXPECT_EQ(buttons[1], screen->getVipTab());
  EXPECT_EQ(buttons[0]->getSpriteFrameName(), "btn_title_blue.png");
  EXPECT_EQ(buttons[1]->getSpriteFrameName(), "btn_title_orange.png");
  EXPECT_NE(harness.findByText("Nhập Chip"), nullptr);
  EXPECT_NE(harness.findByText("Nhận Zubo"), nullptr);
  const float width = buttons[0]->getBoundingBox().size.width;
  const float right = harness.winSize().width;
  // Tabs are laid out from the right edge with gaps of 20. For a window 1280 wide and tabs 200
  // wide, the centres are 1280 - 100 - 20 = 1160 and 1160 - 220 = 940.
  EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), right - width / 2 - 20);
  EXPECT_FLOAT_EQ(buttons[1]->getPositionX(), right - width / 2 - 20 - (width + 20));
  // The touch list keeps its order: the back button, then the tabs in header order.
  EXPECT_THAT(screen->getTouchList().nodes(), ElementsAre(screen->getBackButton(), buttons[0], buttons[1]));
  for (const char* heading : {"Tên nhiệm vụ", "Phần thưởng", "Trạng thái"}) {
    EXPECT_NE(harness.findByText(heading), nullptr) << heading;
  }
  EXPECT_TRUE(screen->getVipPanel()->isVisible());
  EXPECT_FALSE(screen->getChipPanel()->isVisible());
  harness.advance(15.f);
  // Exactly one ping goes out during the fifteen seconds the screen is open.
  EXPECT_EQ(commands("zone.ping").size(), 1u);
}

TEST_F(MissionSceneTest, WithoutAListEntryAsksForItUnderTheIndicator) {
  holdMissionSettings();
  MissionScene* screen = open();
  // A single request is expected on entry, and the indicator stays until the answer comes.
  EXPECT_THAT(commands("zone.getMissions"), ElementsAre(""));
  EXPECT_TRUE(hasLoadingIndicator());
  // Before the list arrives the table must report no rows rather than fail on the missing list.
  EXPECT_EQ(screen->numberOfCellsInTableView(screen->getVipTable()), 0);
  send(GAME_EVENT_MISSION_INFO, kList);
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_EQ(screen->numberOfCellsInTableView(screen->getVipTable()), 2);
  // Both tables are filled by the one event, including the chip table whose panel is hidden.
  EXPECT_EQ(screen->numberOfCellsInTableView(screen->getChipTable()), 2);
  EXPECT_NE(row(screen->getVipTable(), 1), nullptr);
  EXPECT_NE(row(screen->getChipTable(), 1), nullptr);
}

TEST_F(MissionSceneTest, AFreshListIsShownWithoutAskingAndAStaleOneIsAskedForAgain) {
  holdMissionSettings();
  openWithList();
  // Drops the request made by the first opening, so that the check below sees only what the second
  // one sends.
  bridge.clearCalls();
  MissionScene* again = open();
  EXPECT_TRUE(commands("zone.getMissions").empty());
  EXPECT_FALSE(hasLoadingIndicator());
  // The list is held outside the screen, so a new screen can fill its rows from it at once.
  EXPECT_NE(row(again->getVipTable(), 0), nullptr);

  // The helper's lists live for 300 s, so this moves the clock exactly to the limit, where the
  // list counts as stale.
  engine::WallClock::setNowForTesting(now + 300);
  open();
  // The second opening asked for nothing, so the one request found here belongs to the third.
  EXPECT_THAT(commands("zone.getMissions"), ElementsAre(""));
  EXPECT_TRUE(hasLoadingIndicator());

  // After a completed mission the list counts as stale too.
  engine::WallClock::setNowForTesting(now);
  // A new list at the restored time is fresh again; after that only the completed mission can make
  // it stale.
  send(GAME_EVENT_MISSION_INFO, kList);
  send(GAME_EVENT_COMPLETE_MISSION, R"({"missionId":4})");
  bridge.clearCalls();
  open();
  EXPECT_THAT(commands("zone.getMissions"), ElementsAre(""));
}

TEST_F(MissionSceneTest, RowsShowTheMissionItsRewardAndItsState) {
  holdMissionSettings();
  MissionScene* screen = openWithList();
  // Column positions are fractions of the table's width: at a width of 1000 the reward would stand
  // at 720 and the button at 880.
  const float cellWidth = screen->getVipTable()->getContentSize().width;
  engine::ui::TableViewCell* first = row(screen->getVipTable(), 0);
  ASSERT_NE(first, nullptr);
  auto* name = part<engine::Label>(first, MissionScene::CELL_NAME);
  auto* reward = part<engine::Label>(first, MissionScene::CELL_REWARD);
  auto* icon = part<engine::Sprite>(first, MissionScene::CELL_ICON);
  // All three parts are used through their pointers below, so a missing one must end the test
  // here.
  ASSERT_TRUE(name && reward && icon);
  EXPECT_EQ(name->getString(), "Nạp Zubo lần đầu");
  EXPECT_FLOAT_EQ(name->getPositionX(), 20.f);
  EXPECT_EQ(reward->getString(), "100");
  EXPECT_FLOAT_EQ(reward->getPositionX(), 0.72f * cellWidth);
  EXPECT_EQ(icon->getName(), "icon_zubo.png");
  // The icon is placed from the right edge of the reward text, so it moves with the length of the
  // amount and must be positioned after the text is set.
  EXPECT_FLOAT_EQ(icon->getPositionX(), reward->getBoundingBox().getMaxX() + 10);
  ASSERT_NE(executeButton(first), nullptr);
  EXPECT_TRUE(executeButton(first)->isVisible());
  EXPECT_EQ(executeButton(first)->getTitleText(), "Thực hiện");
  EXPECT_FLOAT_EQ(executeButton(first)->getPositionX(), 0.88f * cellWidth);
  // The button and the state picture are both present in the row and share its state column;
  // visibility decides which one is seen.
  EXPECT_FALSE(statePicture(first)->isVisible());

  // Done: the check picture, no button.
  engine::ui::TableViewCell* done = row(screen->getVipTable(), 1);
  // Mission 2 has type 1, which does have a button, so it is the done flag that hides it.
  EXPECT_FALSE(executeButton(done)->isVisible());
  EXPECT_TRUE(statePicture(done)->isVisible());
  EXPECT_EQ(statePicture(done)->getName(), "btn_mission_check.png");
  // A type without an action: the empty box, no button.
  engine::ui::TableViewCell* noAction = row(screen->getChipTable(), 0);
  // Mission 3 is not done but has type 5, which has no button. Its award of 2500 also shows the
  // thousands separator.
  EXPECT_EQ(part<engine::Label>(noAction, MissionScene::CELL_REWARD)->getString(), "2,500");
  EXPECT_EQ(part<engine::Sprite>(noAction, MissionScene::CELL_ICON)->getName(), "icon_chip.png");
  EXPECT_FALSE(executeButton(noAction)->isVisible());
  EXPECT_TRUE(statePicture(noAction)->isVisible());
  EXPECT_EQ(statePicture(noAction)->getName(), "btn_mission_uncheck.png");
}

TEST_F(MissionSceneTest, AListOfChipMissionsOnlyLeavesThePremiumTabEmpty) {
  holdMissionSettings();
  // A row without "moneyType" counts as a chip mission and one without "type" as type 1, so this
  // single item tests both defaults on the screen.
  MissionScene* screen = openWithList(missionList({R"({"id":9,"name":"Không loại"})"}));
  // An empty premium list does not switch the tab; the player has to choose the chip tab.
  EXPECT_TRUE(screen->getVipPanel()->isVisible());
  EXPECT_EQ(screen->numberOfCellsInTableView(screen->getVipTable()), 0);
  ASSERT_EQ(screen->numberOfCellsInTableView(screen->getChipTable()), 1);
  // Without "type" the button opens the phone security.
  tapNode(screen->getChipTab());
  // The chip tab was tapped first because the row's panel is hidden at the start.
  tapNode(executeButton(row(screen->getChipTable(), 0)));
  ASSERT_NE(smsDialog(), nullptr);
}

TEST_F(MissionSceneTest, TabsSwapThePanelsAndTheShownTabOnlyPlaysTheSound) {
  holdMissionSettings();
  MissionScene* screen = openWithList();
  // Clears earlier sounds so that the record matches the three taps below one for one.
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(screen->getChipTab());
  EXPECT_TRUE(screen->getChipPanel()->isVisible());
  EXPECT_FALSE(screen->getVipPanel()->isVisible());
  EXPECT_EQ(screen->getChipTab()->getSpriteFrameName(), "btn_title_orange.png");
  EXPECT_EQ(screen->getVipTab()->getSpriteFrameName(), "btn_title_blue.png");
  // The chip tab is already shown: this tap must neither hide its panel nor bring back the other,
  // yet it still adds a sound.
  tapNode(screen->getChipTab());
  EXPECT_TRUE(screen->getChipPanel()->isVisible());
  tapNode(screen->getVipTab());
  EXPECT_TRUE(screen->getVipPanel()->isVisible());
  EXPECT_FALSE(screen->getChipPanel()->isVisible());
  EXPECT_EQ(screen->getVipTab()->getSpriteFrameName(), "btn_title_orange.png");
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3", "sfx_select.mp3", "sfx_select.mp3"));
}

TEST_F(MissionSceneTest, TheExecuteButtonCallsTheAppForRatingFanPageAndSharing) {
  holdMissionSettings();
  // The expected arguments come from the settings that holdMissionSettings() sends: the app id,
  // the fan page id and the photo address. Sharing also passes "true" as a second argument.
  const struct {
    int type;
    const char* method;
    std::string args;
  } cases[] = {{8, "showRateApp", "vn.quendar.app"},
               {9, "openFanPage", "quendar.page"},
               {10, "shareWithFriends", "http://share/photo.png|true"}};
  for (const auto& c : cases) {
    // Money type 1 puts the row in the premium table, which is visible on opening, so no tab has
    // to be tapped.
    MissionScene* screen = openWithList(missionList({missionJson(5, "Nhiệm vụ", c.type, 10, 1, false)}));
    bridge.clearCalls();
    engine::AudioEngine::getInstance()->clearRecord();
    tapNode(executeButton(row(screen->getVipTable(), 0)));
    // ASSERT guards the [0] on the next line, and the count also shows that one tap makes one
    // call.
    ASSERT_EQ(bridge.countOf(c.method), 1u) << c.type;
    EXPECT_EQ(bridge.callsTo(c.method)[0].argsText(), c.args) << c.type;
    EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_select.mp3"));
  }
}

TEST_F(MissionSceneTest, TheExecuteButtonOpensTheShopOrTheExchangeOfTheSameGameType) {
  holdMissionSettings();
  // Type 2 leads to the shop and type 3 to the exchange. Each tap leaves the mission screen, so
  // the loop opens a new one for each case.
  const struct {
    int type;
    bool shop;
  } cases[] = {{2, true}, {3, false}};
  for (const auto& c : cases) {
    // This game type differs from the default of open(), so the checks below fail if the button
    // passes on a fixed type instead of the screen's own.
    run(MissionScene::createScene(GAME_TYPE_BAU_CUA));
    send(GAME_EVENT_MISSION_INFO, missionList({missionJson(5, "Nhiệm vụ", c.type, 10, 0, false)}));
    tapNode(screenAs<MissionScene>()->getChipTab());
    tapNode(executeButton(row(screenAs<MissionScene>()->getChipTable(), 0)));
    // The target scene comes in through a fade, so the running screen is looked up only after it
    // has ended.
    finishFade();
    if (c.shop) {
      ASSERT_NE(screenAs<ShoppingScene>(), nullptr);
      EXPECT_EQ(screenAs<ShoppingScene>()->getGameType(), GAME_TYPE_BAU_CUA);
    } else {
      ASSERT_NE(screenAs<ExchangeScene>(), nullptr);
      EXPECT_EQ(screenAs<ExchangeScene>()->getGameType(), GAME_TYPE_BAU_CUA);
    }
  }
}

TEST_F(MissionSceneTest, PhoneSecurityOpensTheSmsDialogOnlyWhileThePhoneIsNotActivated) {
  holdMissionSettings("");
  MissionScene* screen = openWithList(missionList({missionJson(5, "Bảo mật", 1, 10, 1, false)}));
  tapNode(executeButton(row(screen->getVipTable(), 0)));
  SendSMSLayer* dialog = smsDialog();
  ASSERT_NE(dialog, nullptr);
  // Z-order 5 places the dialog below a reward popup, which uses 10.
  EXPECT_EQ(dialog->getLocalZOrder(), 5);
  EXPECT_NE(harness.findByText("ĐĂNG KÝ BẢO MẬT SỐ ĐIỆN THOẠI"), nullptr);
  // The one syntax comes from "activeSMSsyntax" in the held settings, so those must be sent before
  // the button is tapped.
  ASSERT_EQ(dialog->getSyntaxes().size(), 1u);
  EXPECT_EQ(dialog->getSyntaxes()[0].command, "QD ON");
  // The dialog is taken away so that the last check cannot find this one instead of a newly opened
  // dialog.
  dialog->removeFromParent();

  // Event 85 stores the phone: the button stays and does nothing.
  send(GAME_EVENT_ACTIVATE_TEL_SUCCESS,
       R"({"tel":"0987654321","message":"Kích hoạt thành công","isShow":false})");
  // Shows that there is still a button to tap; otherwise the missing dialog could simply mean that
  // the tap hit nothing.
  ASSERT_TRUE(executeButton(row(screen->getVipTable(), 0))->isVisible());
  tapNode(executeButton(row(screen->getVipTable(), 0)));
  EXPECT_EQ(smsDialog(), nullptr);
}

TEST_F(MissionSceneTest, ACompletedMissionTurnsItsRowToTheCheckAtOnce) {
  holdMissionSettings();
  MissionScene* screen = openWithList();
  // Chip index 1 is mission 4, as missions 1 and 2 went to the premium table. Its button must be
  // visible first for the change to mean something.
  ASSERT_TRUE(executeButton(row(screen->getChipTable(), 1))->isVisible());
  send(GAME_EVENT_COMPLETE_MISSION, R"({"missionId":4,"title":"Xong","awardPrice":1000})");
  // The cell is looked up again after the event, since a table reload may put another cell object
  // in its place.
  engine::ui::TableViewCell* cell = row(screen->getChipTable(), 1);
  EXPECT_FALSE(executeButton(cell)->isVisible());
  EXPECT_TRUE(statePicture(cell)->isVisible());
  // The notice alone changes the row: no new list is sent, so the picture comes from the mark on
  // the held list.
  EXPECT_EQ(statePicture(cell)->getName(), "btn_mission_check.png");
  EXPECT_EQ(rewardPopups(screen).size(), 1u);
}

TEST_F(MissionSceneTest, AnUnreadableListLeavesNoListAndRemovesTheIndicator) {
  holdMissionSettings();
  MissionScene* screen = openWithList();
  // The id is a string, so the whole read fails, and the list held before is dropped rather than
  // kept.
  send(GAME_EVENT_MISSION_INFO, R"({"listMission":[{"id":"x"}]})");
  EXPECT_EQ(held(), nullptr);
  EXPECT_FALSE(hasLoadingIndicator());
  EXPECT_NE(row(screen->getVipTable(), 0), nullptr);  // the rows shown stay until a list arrives
  // The failure is silent for the player: the indicator goes away but no message appears.
  EXPECT_EQ(popupTitle(), "");
  bridge.clearCalls();
  open();
  // The dropped list was still within its lifetime, so this request shows that a null list is
  // asked for again just like a stale one.
  EXPECT_THAT(commands("zone.getMissions"), ElementsAre(""));
}

TEST_F(MissionSceneTest, BackLeadsToTheLobbyOfTheGameType) {
  holdMissionSettings();
  MissionScene* screen = open(GAME_TYPE_BAU_CUA);
  send(GAME_EVENT_MISSION_INFO, kList);
  engine::AudioEngine::getInstance()->clearRecord();
  tapNode(screen->getBackButton());
  // The sound is checked before the fade is finished, as it belongs to the tap and not to the
  // arrival in the lobby.
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_back.mp3"));
  finishFade();
  // The lobby is asked for once, with 8 recorded for a screen opened with GAME_TYPE_BAU_CUA, so
  // the game type survives the way back.
  EXPECT_THAT(lobbies, ElementsAre(8));
}

}  // namespace
}  // namespace accounttest
