// The Tài Xỉu clock icon's phases as its record's countdown runs, and my avatar widget's
// betting ring and marks.
#include <gtest/gtest.h>

#include <functional>

#include "TableFixture.h"
#include "engine/Clock.h"
#include "engine/ProgressTimer.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"
#include "games/taixiu/TaiXiuRecordEvents.h"

namespace taixiutest {
namespace {

class IconAndWidgetTest : public TableTest {
 protected:
  TaiXiuIconSprite* icon() const { return host->icon(); }
  // Holds the record, then lets the host's 0.1 s refresh run.
  void hold(const RecordSpec& spec) {
    sendRecord(106, spec);
    harness.advance(0.1f);
  }
  // A null countDown or badge means that part must be hidden, and an empty status means the plate
  // is hidden and its label is empty. All parts are checked together, so something left over from
  // an earlier phase fails the test.
  void expectIcon(const char* countDown, const char* status, bool dealer, const char* badge) {
    EXPECT_EQ(icon()->getCountDownLabel()->isVisible(), countDown != nullptr);
    // The text is compared only when the label should be visible, as a hidden label may still hold
    // an old number.
    if (countDown) {
      EXPECT_EQ(icon()->getCountDownLabel()->getString(), countDown);
    }
    EXPECT_EQ(icon()->getStatusPlate()->isVisible(), status[0] != '\0');
    EXPECT_EQ(icon()->getStatusLabel()->getString(), status);
    EXPECT_EQ(icon()->getDealer()->isVisible(), dealer);
    EXPECT_EQ(icon()->getResultBadge()->isVisible(), badge != nullptr);
    if (badge) {
      EXPECT_EQ(icon()->getResultBadge()->getSpriteFrameName(), badge);
    }
  }
};

TEST_F(IconAndWidgetTest, WithoutARecordTheIconShowsNothingAndTakesTheFirstOneOnItsRefresh) {
  // Either a hidden label or a visible one without text passes here; only text on view fails.
  EXPECT_FALSE(icon()->getCountDownLabel()->isVisible() && !icon()->getCountDownLabel()->getString().empty());
  EXPECT_EQ(icon()->getStatusLabel()->getString(), "");
  RecordSpec spec;
  spec.countDownTime = 12;
  hold(spec);
  expectIcon("12", "Đặt cửa", false, nullptr);
}

TEST_F(IconAndWidgetTest, TheBettingCountdownRunsToZeroThenTheSidesAreBalanced) {
  RecordSpec spec;
  spec.countDownTime = 1;
  hold(spec);
  expectIcon("1", "Đặt cửa", false, nullptr);
  engine::WallClock::advanceForTesting(1);
  harness.advance(0.1f);
  expectIcon("0", "Đặt cửa", false, nullptr);
  // The second second takes the remaining time from 0 to -1. Zero still belongs to the betting
  // phase, so the icon changes only now, and by itself: the held record still says state 1.
  engine::WallClock::advanceForTesting(1);
  harness.advance(0.1f);
  expectIcon(nullptr, "Cân cửa", true, nullptr);

  // When the record with state 2 arrives the look must not change, and its countdown of 1 must not
  // appear.
  spec.state = 2;
  hold(spec);
  expectIcon(nullptr, "Cân cửa", true, nullptr);
}

TEST_F(IconAndWidgetTest, TheResultCountsUpFourSecondsThenShowsTheWinningSide) {
  struct Case {
    std::vector<int> dice;
    const char* badge;
  };
  // The three cases can share one table because each hold brings a new countdown, which starts the
  // phase again. With no dice the icon falls back to the Xỉu badge.
  for (const Case& c :
       {Case{{6, 5, 4}, "text_tai.png"}, Case{{1, 2, 3}, "text_xiu.png"}, Case{{}, "text_xiu.png"}}) {
    SCOPED_TRACE(c.badge);
    RecordSpec spec;
    spec.state = 3;
    spec.countDownTime = 15;
    spec.maxTime = 15;
    spec.results = c.dice;
    hold(spec);
    // Each pass checks first and moves the clock afterwards. The label reads 0, 1, 2, 3, 4, and
    // the loop ends five seconds in, when the number gives way to the badge.
    for (int second = 0; second <= 4; ++second) {
      expectIcon(std::to_string(second).c_str(), "Kết quả", false, nullptr);
      engine::WallClock::advanceForTesting(1);
      harness.advance(0.1f);
    }
    expectIcon(nullptr, "Kết quả", false, c.badge);
  }
}

TEST_F(IconAndWidgetTest, AStateItDoesNotKnowHidesThePlate) {
  RecordSpec spec;
  spec.state = 7;
  hold(spec);
  expectIcon(nullptr, "", false, nullptr);
}

TEST_F(IconAndWidgetTest, TheRingShowsThePartOfThePhaseLeftAndNeverDividesByZero) {
  openTable(RecordSpec());
  TaiXiuPlayerInfoSprite* me = table->getPlayerInfo();
  struct Case {
    int full, remaining;
    float percent;
  };
  // The percentage is remaining over full: 10 of 40 is 25. A full time of zero or less counts as a
  // whole ring, and 30 left of 10 is held at 100.
  for (const Case& c : {Case{40, 10, 25.f}, Case{0, 10, 100.f}, Case{-5, 10, 100.f}, Case{10, 30, 100.f}}) {
    SCOPED_TRACE(std::to_string(c.full) + "/" + std::to_string(c.remaining));
    me->setOpenBettingProgress(c.full, c.remaining);
    EXPECT_FLOAT_EQ(me->getBettingRing()->getPercentage(), c.percent);
    EXPECT_TRUE(me->isNotTimeOut());
  }
  // Run down in the remaining time, then the end call.
  int ended = 0;
  // The ring starts at 2 of 4, or 50 percent, and empties over two seconds, so about 25 is left
  // after one. The tolerance there allows for the animation moving in frames.
  me->setOpenBettingProgress(4, 2, [&] { ++ended; });
  harness.advance(1.f);
  EXPECT_NEAR(me->getBettingRing()->getPercentage(), 25.f, 1.f);
  EXPECT_EQ(ended, 0);
  // Slightly more than the second that is left, so that the run is certainly over when the end
  // call is counted.
  harness.advance(1.1f);
  EXPECT_FLOAT_EQ(me->getBettingRing()->getPercentage(), 0.f);
  EXPECT_FALSE(me->isNotTimeOut());
  EXPECT_EQ(ended, 1);
  // Nothing left: an empty ring and the end call at once.
  me->setOpenBettingProgress(45, -3, [&] { ++ended; });
  harness.step();
  EXPECT_FALSE(me->isNotTimeOut());
  // The total is 2 because each run ends once; the first callback must not fire again.
  EXPECT_EQ(ended, 2);

  me->setOpenBettingProgress(45, 30);
  me->resetPlayerState();
  // Time passes after the reset to prove that the 30 second run was stopped and does not draw the
  // ring again.
  harness.advance(0.2f);
  EXPECT_FLOAT_EQ(me->getBettingRing()->getPercentage(), 0.f);
}

TEST_F(IconAndWidgetTest, TheWidgetShowsMyNameAvatarAndVipMarkAndFollowsMyBalance) {
  setBalance(12345, 2);
  openTable(RecordSpec());
  TaiXiuPlayerInfoSprite* me = table->getPlayerInfo();
  EXPECT_EQ(me->getAvatar()->getSpriteFrameName(), "avatar_3.png");
  EXPECT_TRUE(me->getVipMark()->isVisible());
  EXPECT_FALSE(me->getOwnerMark()->isVisible());
  // Thousands are shortened and rounded to two decimals, 12.345 becoming 12.35, while 700 below is
  // written out in full.
  EXPECT_EQ(me->getMoneyLabel()->getString(), "12.35 K");
  EXPECT_EQ(me->getMoneyType(), MONEY_TYPE_ZUBO);
  // 20 points from the bottom left corner.
  EXPECT_FLOAT_EQ(me->getBoundingBox().getMinX(), 20.f);
  EXPECT_FLOAT_EQ(me->getBoundingBox().getMinY(), 20.f);
  setBalance(700);
  table->onChangePublicProfileInfo();
  EXPECT_EQ(me->getMoneyLabel()->getString(), "700");
  // A money change of nothing shows nothing.
  const size_t children = me->getChildrenCount();
  // A floating amount would be added as a child of the widget, so an unchanged child count means
  // nothing was put on screen.
  me->showMoneyChange(0, true, 0.f);
  EXPECT_EQ(me->getChildrenCount(), children);
}

}  // namespace
}  // namespace taixiutest
