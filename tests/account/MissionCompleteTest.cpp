// A completed mission (game event 93): the reward popup on the running screen with its
// animation and sound, and the held mission list marked done and then stale.
#include <gmock/gmock.h>

#include "account/MissionComplete.h"
#include "account/MissionFixture.h"
#include "core/GameEventId.h"
#include "core/GlobalConstant.h"

namespace accounttest {
namespace {

using testing::ElementsAre;

// Mission id 2 matches the chip row with id 2 in the lists these tests send, so a held fresh list
// gets that row marked. Money type 0 selects the chip bag, and 1500 is shown as "+1,500".
const std::string kNotice =
    R"({"missionId":2,"title":"Hoàn thành nhiệm vụ","msg":"Bạn nhận được 1,500 chip","missionType":2,"awardPrice":1500,"moneyType":0})";

class MissionCompleteTest : public MissionTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since run() and the harness belong to the base fixtures.
    MissionTest::SetUp();
    run(StandInScreen::createScene());
  }
};

TEST_F(MissionCompleteTest, TheRewardPopupShowsTheNoticeAndGrowsInWithTheBonusSound) {
  send(GAME_EVENT_COMPLETE_MISSION, kNotice);
  const auto popups = rewardPopups(currentScreen());
  // ASSERT rather than EXPECT, because popups[0] is read next and an empty vector would make that
  // undefined.
  ASSERT_EQ(popups.size(), 1u);
  AddMoneyBoxLayer* popup = popups[0];
  EXPECT_EQ(popup->getLocalZOrder(), 10);
  EXPECT_EQ(popup->getAmountLabel()->getString(), "+1,500");
  EXPECT_EQ(popup->getTitleLabel()->getString(), "Hoàn thành nhiệm vụ");
  EXPECT_EQ(popup->getMessageLabel()->getString(), "Bạn nhận được 1,500 chip");
  EXPECT_EQ(popup->getMoneyBag()->getSpriteFrameName(), "moneybag_chip.png");
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_bonus.mp3"));
  // No frame has run since the notice, so the box still has its starting scale, half of the final
  // one.
  EXPECT_FLOAT_EQ(popup->getBox()->getScale(), 0.5f * GlobalConstant::CONTENT_SCALE);
  // Sent between frames: the action's first frame is the next one.
  harness.advance(1.f);
  harness.step();
  EXPECT_FLOAT_EQ(popup->getBox()->getScale(), GlobalConstant::CONTENT_SCALE);
  // OK closes it with the select sound.
  tapNode(popup->getOkButton());
  EXPECT_TRUE(rewardPopups(currentScreen()).empty());
  // The sound record is not cleared in between, so it shows the order: bonus on arrival, select on
  // closing.
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_bonus.mp3", "sfx_select.mp3"));
}

TEST_F(MissionCompleteTest, APremiumRewardShowsTheZuboBagAndANegativeRewardShowsZero) {
  // Money type 1 selects the zubo bag. The award of -20 is clamped for display, giving "+0"
  // instead of a negative amount.
  send(GAME_EVENT_COMPLETE_MISSION, R"({"missionId":1,"awardPrice":-20,"moneyType":1})");
  const auto popups = rewardPopups(currentScreen());
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->getMoneyBag()->getSpriteFrameName(), "moneybag_zubo.png");
  EXPECT_EQ(popups[0]->getAmountLabel()->getString(), "+0");
}

TEST_F(MissionCompleteTest, AFreshListHasTheMissionMarkedDoneThenGoesStale) {
  // The money type splits the rows: mission 1 (type 1) becomes the premium list's index 0 and
  // mission 2 (type 0) the chip list's index 0. Both checks below read index 0, but of different
  // lists.
  send(GAME_EVENT_MISSION_INFO, missionList({missionJson(1, "Nạp Zubo", 2, 100, 1, false),
                                             missionJson(2, "Đổi chip", 3, 1500, 0, false)}));
  ASSERT_NE(held(), nullptr);
  // The list must be fresh before the notice, otherwise the stale result at the end would prove
  // nothing about the notice.
  ASSERT_FALSE(held()->isOutOfDate());
  send(GAME_EVENT_COMPLETE_MISSION, kNotice);
  // The row has to be marked before the list is made stale. A stale list is not marked at all, so
  // the opposite order would leave mission 2 undone here.
  EXPECT_TRUE(held()->getListMission()[0]->isDone());
  EXPECT_FALSE(held()->getListVipMission()[0]->isDone());
  EXPECT_TRUE(held()->isOutOfDate());
}

TEST_F(MissionCompleteTest, AStaleListIsLeftAsItIs) {
  // The lifetime of 60 s replaces the helper's 300 s, so a one-minute step is enough to make the
  // list stale.
  send(GAME_EVENT_MISSION_INFO, missionList({missionJson(2, "Đổi chip", 3, 1500, 0, false)}, 60));
  // Exactly 60 s is already too old: the limit itself counts as out of date.
  engine::WallClock::advanceForTesting(60);
  send(GAME_EVENT_COMPLETE_MISSION, kNotice);
  // Id 2 matches the notice, so only the list's age can explain why the row stays undone.
  EXPECT_FALSE(held()->getListMission()[0]->isDone());
  EXPECT_EQ(rewardPopups(currentScreen()).size(), 1u);
}

TEST_F(MissionCompleteTest, ANoticeWithoutMissionShowsThePopupAndMarksNothingDone) {
  send(GAME_EVENT_MISSION_INFO, missionList({missionJson(2, "Đổi chip", 3, 1500, 0, false)}));
  // A notice without "missionId" reads as id -1, which matches no row here, yet its title and
  // award are enough for a popup.
  send(GAME_EVENT_COMPLETE_MISSION, R"({"title":"Thưởng","awardPrice":10})");
  EXPECT_EQ(rewardPopups(currentScreen()).size(), 1u);
  EXPECT_FALSE(held()->getListMission()[0]->isDone());
  // The reward popup, like the money-grant popup, makes a fresh list stale.
  EXPECT_TRUE(held()->isOutOfDate());
}

TEST_F(MissionCompleteTest, WithoutAHeldListOnlyThePopupShows) {
  // No list was sent first, so marking and ageing have nothing to work on and must cope with a
  // null held list.
  send(GAME_EVENT_COMPLETE_MISSION, kNotice);
  EXPECT_EQ(held(), nullptr);
  EXPECT_EQ(rewardPopups(currentScreen()).size(), 1u);
}

TEST_F(MissionCompleteTest, AnUnreadableNoticeShowsNothingAndChangesNothing) {
  // A fresh, undone list is held first, so that a wrongly accepted notice would show up as a done
  // row or a stale list.
  send(GAME_EVENT_MISSION_INFO, missionList({missionJson(2, "Đổi chip", 3, 1500, 0, false)}));
  // In order: no text, a cut-off object, a string where the id must be a number, and an array
  // where an object is expected.
  for (const char* text : {"", "{", R"({"missionId":"2"})", "[1]"}) {
    send(GAME_EVENT_COMPLETE_MISSION, text);
    EXPECT_TRUE(rewardPopups(currentScreen()).empty()) << text;
  }
  sendNull(GAME_EVENT_COMPLETE_MISSION);
  EXPECT_TRUE(rewardPopups(currentScreen()).empty());
  EXPECT_FALSE(held()->isOutOfDate());
  EXPECT_FALSE(held()->getListMission()[0]->isDone());
  // Covers all five bad notices at once, since the sound record is not cleared between them.
  EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(MissionCompleteTest, TwoNoticesShowTwoPopupsTheLaterOnTop) {
  send(GAME_EVENT_COMPLETE_MISSION, R"({"missionId":1,"title":"Một"})");
  send(GAME_EVENT_COMPLETE_MISSION, R"({"missionId":2,"title":"Hai"})");
  const auto popups = rewardPopups(currentScreen());
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0]->getTitleLabel()->getString(), "Một");
  EXPECT_EQ(popups[1]->getTitleLabel()->getString(), "Hai");
  // With equal z-orders the order of arrival decides which popup is drawn on top, so the next
  // check settles that the second one is.
  EXPECT_EQ(popups[1]->getLocalZOrder(), popups[0]->getLocalZOrder());
  EXPECT_GT(popups[1]->getOrderOfArrival(), popups[0]->getOrderOfArrival());
}

TEST_F(MissionCompleteTest, OnlyTheRunningScreenShowsThePopupAndPlaysItsSound) {
  // Keep the first screen's pointer now, because currentScreen() returns the pushed screen
  // afterwards. Pushing covers the scene without removing it.
  GameBaseLayer* covered = currentScreen();
  harness.director()->pushScene(StandInScreen::createScene());
  // The pushed scene takes over on the next frame; the ASSERT below confirms the switch before the
  // two screens are compared.
  harness.step();
  GameBaseLayer* running = currentScreen();
  ASSERT_NE(covered, running);
  // A popup layer on the running screen gets the event as well.
  StandInScreen* popupLayer = StandInScreen::create();
  running->addChild(popupLayer, 5);
  send(GAME_EVENT_COMPLETE_MISSION, kNotice);
  EXPECT_TRUE(rewardPopups(covered).empty());
  // rewardPopups() looks at direct children only, so the popup on the running screen is not
  // counted for the layer, and one on the layer would not be counted for the screen.
  EXPECT_TRUE(rewardPopups(popupLayer).empty());
  EXPECT_EQ(rewardPopups(running).size(), 1u);
  EXPECT_THAT(soundsPlayed(), ElementsAre("sfx_bonus.mp3"));
}

TEST_F(MissionCompleteTest, AMoneyGrantMakesAFreshListStale) {
  send(GAME_EVENT_MISSION_INFO, missionList({missionJson(2, "Đổi chip", 3, 1500, 0, false)}));
  // A money grant names no mission, so the list is only made stale; there is no id from which a
  // row could be marked.
  send(GAME_EVENT_ADD_MONEY_INFO, R"({"title":"Quà","msg":"Tặng","amount":100})");
  EXPECT_TRUE(held()->isOutOfDate());
}

}  // namespace
}  // namespace accounttest
