/*
 * Checks that a Scheduler fires timers and queued callbacks on exact updates, in a fixed order and
 * with the right time argument. The fixture numbers each update, and callbacks write that number
 * or a name into vectors that the tests compare with frames worked out by hand. A timer's first
 * update is its time zero, so a timer of n frames fires on update n + 1, and one added inside a
 * callback starts counting on the following update. Target and key together identify a timer, so
 * scheduling the same pair again replaces it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scheduler.h"

namespace {

using engine::Scheduler;

constexpr float kFrame = 1.f / 60.f;

// Drives a scheduler frame by frame; update 1 is the first after setting up timers.
class SchedulerTest : public ::testing::Test {
 protected:
  // The counter goes up before update runs, so a callback sees the number of the update it runs
  // in, starting at 1.
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) {
      ++frame_;
      scheduler_.update(dt);
    }
  }
  // A callback that records the frame it ran in.
  engine::SchedulerFunc recordFrame(std::vector<int>* into) {
    // Only the pointer is captured, so the vector has to outlive any further update. The tests use
    // locals and stop updating before they return.
    return [this, into](float) { into->push_back(frame_); };
  }
  engine::SchedulerFunc recordName(const std::string& name) {
    return [this, name](float) { calls_.push_back(name); };
  }

  Scheduler scheduler_;
  // Keeps counting through all frames calls of one test, so expected frames are absolute:
  // frames(31), frames(100) and frames(30) end at 161.
  int frame_ = 0;
  std::vector<std::string> calls_;
  // Used only for their addresses, which make three distinct targets; the values are not read.
  int targetA_ = 0, targetB_ = 0, targetC_ = 0;
};

struct IntervalCase {
  float interval;
  int framesPerCall;  // at 60 frames a second
};

class SchedulerIntervalTest : public SchedulerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(SchedulerIntervalTest, FiresExactlyOnTheFrameItsIntervalIsReached) {
  const IntervalCase c = GetParam();
  std::vector<int> fired;
  scheduler_.schedule(recordFrame(&fired), &targetA_, c.interval, false, "tick");
  // Update 1 is the timer's time zero; call k comes k intervals of frames after it.
  frames(1 + 3 * c.framesPerCall);
  // For 0.3 s these are updates 19, 37 and 55. Comparing the whole vector also catches an extra
  // call.
  EXPECT_EQ(fired, (std::vector<int>{1 + c.framesPerCall, 1 + 2 * c.framesPerCall, 1 + 3 * c.framesPerCall}));
}

// 1/60, 0.1 and 0.3 have no exact float value and the 15 s case runs 2701 updates, so this also
// requires that rounding does not move a call to a neighbouring frame.
INSTANTIATE_TEST_SUITE_P(Intervals, SchedulerIntervalTest,
                         ::testing::Values(IntervalCase{15.f, 900}, IntervalCase{5.f, 300},
                                           IntervalCase{1.f, 60}, IntervalCase{0.3f, 18},
                                           IntervalCase{0.1f, 6}));

TEST_F(SchedulerTest, RescheduleReplacesTheTimerAndRestartsItsTiming) {
  std::vector<int> first, second;
  scheduler_.schedule(recordFrame(&first), &targetA_, 1.f, false, "countdown");
  // Half of the first timer's second has passed here; the replacement must not inherit that
  // progress.
  frames(31);
  scheduler_.schedule(recordFrame(&second), &targetA_, 0.5f, false, "countdown");
  EXPECT_TRUE(scheduler_.isScheduled("countdown", &targetA_));
  frames(100);
  EXPECT_TRUE(first.empty());
  // Time zero of the new timer is update 32.
  EXPECT_EQ(second, (std::vector<int>{32 + 30, 32 + 60, 32 + 90}));
}

TEST_F(SchedulerTest, SameKeyOnAnotherTargetIsAnotherTimer) {
  std::vector<int> a, b;
  scheduler_.schedule(recordFrame(&a), &targetA_, 1.f, false, "ping");
  scheduler_.schedule(recordFrame(&b), &targetB_, 1.f, false, "ping");
  frames(61);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 1u);
}

TEST_F(SchedulerTest, PausedTargetDoesNotAdvanceAndResumesWhereItWas) {
  std::vector<int> fired;
  scheduler_.schedule(recordFrame(&fired), &targetA_, 1.f, false, "tick");
  // 31 updates are time zero plus 30 frames, so half a second is left when the target is paused.
  frames(31);
  scheduler_.pauseTarget(&targetA_);
  EXPECT_TRUE(scheduler_.isTargetPaused(&targetA_));
  frames(100);
  EXPECT_TRUE(fired.empty());
  scheduler_.resumeTarget(&targetA_);
  EXPECT_FALSE(scheduler_.isTargetPaused(&targetA_));
  frames(30);
  // Updates 32 to 131 pass while paused; the missing 30 frames are updates 132 to 161.
  EXPECT_EQ(fired, (std::vector<int>{161}));
}

TEST_F(SchedulerTest, ScheduledPausedWaitsForResumeBeforeItsTimeZero) {
  std::vector<int> fired;
  scheduler_.scheduleOnce(recordFrame(&fired), &targetA_, 0.5f, true, "later");
  frames(100);
  EXPECT_TRUE(fired.empty());
  // Updates made while paused do not even count as time zero, which is update 101 here.
  scheduler_.resumeTarget(&targetA_);
  frames(31);
  EXPECT_EQ(fired, (std::vector<int>{101 + 30}));
}

TEST_F(SchedulerTest, PausedArgumentDoesNotOverrideATargetsExistingState) {
  std::vector<int> a, b;
  scheduler_.schedule(recordFrame(&a), &targetA_, 0.1f, false, "one");
  // The target already runs, so the paused flag of this second timer has no effect and both fire
  // on update 7.
  scheduler_.schedule(recordFrame(&b), &targetA_, 0.1f, true, "two");
  frames(7);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 1u);
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAndIsThenUnscheduled) {
  std::vector<int> fired;
  // Starts as true so that the check below fails if the callback does not run.
  bool scheduledDuringCall = true;
  scheduler_.scheduleOnce(
      [&](float) {
        fired.push_back(frame_);
        // A one-shot timer is removed before its callback is called, which is what lets the
        // callback reuse the key.
        scheduledDuringCall = scheduler_.isScheduled("result", &targetA_);
      },
      &targetA_, 0.3f, false, "result");
  frames(200);
  EXPECT_EQ(fired, (std::vector<int>{19}));
  EXPECT_FALSE(scheduledDuringCall);
  EXPECT_FALSE(scheduler_.isScheduled("result", &targetA_));
}

TEST_F(SchedulerTest, OneShotCallbackMayScheduleItsOwnKeyAgain) {
  std::vector<int> fired;
  // A named std::function captured by reference, because a lambda cannot name itself. It must stay
  // alive until the last call.
  std::function<void(float)> again = [&](float) {
    fired.push_back(frame_);
    if (fired.size() < 3) scheduler_.scheduleOnce(again, &targetA_, 0.1f, false, "step");
  };
  scheduler_.scheduleOnce(again, &targetA_, 0.1f, false, "step");
  frames(100);
  // Each new timer counts from the update after the call.
  EXPECT_EQ(fired, (std::vector<int>{7, 14, 21}));
}

TEST_F(SchedulerTest, DelayThenIntervalThenRepeatCount) {
  std::vector<int> fired;
  // The count is of repeats after the first call, so 2 gives three calls: 0.5 s is update 31, then
  // one each 60 frames.
  scheduler_.schedule(recordFrame(&fired), &targetA_, 1.f, 2, 0.5f, false, "steps");
  frames(400);
  EXPECT_EQ(fired, (std::vector<int>{31, 91, 151}));
  EXPECT_FALSE(scheduler_.isScheduled("steps", &targetA_));
}

TEST_F(SchedulerTest, EveryFrameTimerGetsTheFrameTime) {
  std::vector<float> dts;
  scheduler_.schedule([&](float dt) { dts.push_back(dt); }, &targetA_, 0.f, false, "update");
  frames(3);
  ASSERT_EQ(dts.size(), 3u);
  // With a zero interval the timer fires on its time zero too, when no time has passed for it yet.
  EXPECT_FLOAT_EQ(dts[0], 0.f);  // its time zero
  EXPECT_FLOAT_EQ(dts[1], kFrame);
  EXPECT_FLOAT_EQ(dts[2], kFrame);
}

TEST_F(SchedulerTest, IntervalTimerGetsItsInterval) {
  std::vector<float> dts;
  scheduler_.schedule([&](float dt) { dts.push_back(dt); }, &targetA_, 0.5f, 1, 0.2f, false, "x");
  frames(60);
  ASSERT_EQ(dts.size(), 2u);
  // The argument is the wait that led to the call: the delay for the first, the interval for the
  // second.
  EXPECT_NEAR(dts[0], 0.2f, 1e-6);
  EXPECT_NEAR(dts[1], 0.5f, 1e-6);
}

TEST_F(SchedulerTest, LongFrameFiresOncePerElapsedInterval) {
  int calls = 0;
  scheduler_.schedule([&](float) { ++calls; }, &targetA_, 0.1f, false, "tick");
  frames(1);
  // 0.35 s passes 0.1, 0.2 and 0.3, hence three calls in one update. The remaining 0.05 s is kept
  // for the next one.
  frames(1, 0.35f);
  EXPECT_EQ(calls, 3);
  frames(1, 0.05f);  // 0.40 reached
  EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, LongFrameStopsAtTheRepeatCount) {
  int calls = 0;
  scheduler_.schedule([&](float) { ++calls; }, &targetA_, 0.1f, 1, 0.f, false, "twice");
  frames(1);
  // Five seconds hold 50 intervals, but one repeat allows only two calls.
  frames(1, 5.f);
  EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, CallsDueInOneUpdateRunInTimeOrderThenSchedulingOrder) {
  scheduler_.scheduleOnce(recordName("c-0.3"), &targetC_, 0.3f, false, "x");
  scheduler_.scheduleOnce(recordName("a-0.5"), &targetA_, 0.5f, false, "x");
  scheduler_.scheduleOnce(recordName("b-0.3"), &targetB_, 0.3f, false, "x");
  // Uses another key because "x" on this target would replace the 0.5 s timer.
  scheduler_.scheduleOnce(recordName("a-0.1"), &targetA_, 0.1f, false, "y");
  frames(1);
  frames(1, 1.f);
  // The due time decides first, across targets; the two timers due at 0.3 s keep the order in
  // which they were scheduled.
  EXPECT_EQ(calls_, (std::vector<std::string>{"a-0.1", "c-0.3", "b-0.3", "a-0.5"}));
}

TEST_F(SchedulerTest, TimersReachingTheSameTimeFromDifferentStartsRunInSchedulingOrder) {
  // Like a deal: the end call-back at 0.3 s, a step scheduled 0.1 s later lasting 0.2 s,
  // and an interval timer's third tick, all at the same frame.
  scheduler_.scheduleOnce(recordName("end"), &targetA_, 0.3f, false, "end");
  // A zero delay still waits one interval before the first call, so the ticks come on updates 7,
  // 13 and 19.
  scheduler_.schedule(recordName("tick"), &targetC_, 0.1f, 2, 0.f, false, "tick");
  frames(7);
  calls_.clear();
  // Its time zero is update 8 and it lasts 11 frames, so it is due on update 19 with the other
  // two.
  scheduler_.scheduleOnce(recordName("late"), &targetB_, 0.2f - kFrame, false, "late");
  frames(12);
  EXPECT_EQ(calls_, (std::vector<std::string>{"tick", "end", "tick", "late"}));
  EXPECT_EQ(frame_, 19);
}

TEST_F(SchedulerTest, UnscheduledDuringUpdateNeverFiresAgain) {
  scheduler_.schedule(
      [&](float) {
        calls_.push_back("a");
        // Both timers are due on update 7 and this one runs first, so "b" must be skipped although
        // its time has come.
        scheduler_.unschedule("b", &targetB_);
        scheduler_.unschedule("a", &targetA_);
      },
      &targetA_, 0.1f, false, "a");
  scheduler_.schedule(recordName("b"), &targetB_, 0.1f, false, "b");
  frames(100);
  EXPECT_EQ(calls_, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(scheduler_.isScheduled("a", &targetA_));
  EXPECT_FALSE(scheduler_.isScheduled("b", &targetB_));
}

TEST_F(SchedulerTest, CatchUpStopsWhenTheCallbackUnschedulesItself) {
  int calls = 0;
  scheduler_.schedule(
      [&](float) {
        // The one-second update would hold ten calls; the scheduler has to notice the removal
        // between two of them.
        if (++calls == 2) scheduler_.unscheduleAllForTarget(&targetA_);
      },
      &targetA_, 0.1f, false, "tick");
  frames(1);
  frames(1, 1.f);
  EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, ReplacedDuringUpdateRunsOnlyTheNewTimer) {
  scheduler_.scheduleOnce(
      [&](float) {
        calls_.push_back("first");
        // Replaces the timer of "b" while the old one is due in the same update; neither the old
        // nor the new may run in it.
        scheduler_.schedule(recordName("new"), &targetB_, 0.5f, false, "b");
      },
      &targetA_, 0.1f, false, "a");
  scheduler_.scheduleOnce(recordName("old"), &targetB_, 0.1f, false, "b");
  frames(7);
  EXPECT_EQ(calls_, (std::vector<std::string>{"first"}));
  frames(31);  // the replacement counts from update 8
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "new"}));
}

TEST_F(SchedulerTest, TimerAddedDuringUpdateCountsFromTheNextUpdate) {
  std::vector<int> every, once;
  scheduler_.scheduleOnce(
      [&](float) {
        // Added during update 1, so its time zero is update 2; the 0.1 s timer below then fires on
        // update 2 + 6 = 8.
        scheduler_.schedule(recordFrame(&every), &targetB_, 0.f, false, "every");
        scheduler_.scheduleOnce(recordFrame(&once), &targetC_, 0.1f, false, "once");
      },
      &targetA_, 0.f, false, "setup");
  frames(9);
  EXPECT_EQ(every, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(once, (std::vector<int>{8}));
}

TEST_F(SchedulerTest, UnscheduleAllStopsEverything) {
  scheduler_.schedule(recordName("a"), &targetA_, 0.f, false, "a");
  scheduler_.schedule(recordName("b"), &targetB_, 0.f, false, "b");
  scheduler_.unscheduleAll();
  frames(5);
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(scheduler_.isScheduled("a", &targetA_));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleEverythingDuringUpdate) {
  scheduler_.schedule(
      [&](float) {
        calls_.push_back("a");
        // Removes the running timer itself and "b", which is due in the same update.
        scheduler_.unscheduleAll();
      },
      &targetA_, 0.1f, false, "a");
  scheduler_.schedule(recordName("b"), &targetB_, 0.1f, false, "b");
  frames(20);
  EXPECT_EQ(calls_, (std::vector<std::string>{"a"}));
}

TEST_F(SchedulerTest, RunOnNextUpdateRunsFirstAndOnlyOnce) {
  scheduler_.schedule(recordName("timer"), &targetA_, 0.f, false, "t");
  scheduler_.runOnNextUpdate([&] {
    calls_.push_back("next");
    // Work queued while the queue is being run waits for the next update; running it at once could
    // loop without end.
    scheduler_.runOnNextUpdate([&] { calls_.push_back("after"); });
  });
  frames(1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"next", "timer"}));
  frames(1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"next", "timer", "after", "timer"}));
  frames(1);
  // The third update adds only "timer", so neither queued function ran twice.
  EXPECT_EQ(calls_.size(), 5u);
}

TEST_F(SchedulerTest, UnscheduleAllDropsQueuedNextUpdateWork) {
  scheduler_.runOnNextUpdate([&] { calls_.push_back("dropped"); });
  scheduler_.unscheduleAll();
  frames(1);
  scheduler_.runOnNextUpdate([&] {
    calls_.push_back("first");
    // The reset also drops the function queued behind this one, although the queue is already
    // being run.
    scheduler_.unscheduleAll();
  });
  scheduler_.runOnNextUpdate([&] { calls_.push_back("after the reset"); });
  frames(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"first"}));
}

TEST_F(SchedulerTest, NegativeTimesCountAsZero) {
  std::vector<int> fired;
  scheduler_.scheduleOnce(recordFrame(&fired), &targetA_, -1.f, false, "now");
  // Both the negative interval and the negative frame time are taken as zero, so the timer fires
  // on update 1 and the total time does not go back.
  frames(1, -5.f);
  EXPECT_EQ(fired, (std::vector<int>{1}));
  EXPECT_DOUBLE_EQ(scheduler_.getTotalTime(), 0.0);
}

TEST_F(SchedulerTest, EmptyFunctionIsNotScheduled) {
  scheduler_.schedule(engine::SchedulerFunc(), &targetA_, 1.f, false, "none");
  EXPECT_FALSE(scheduler_.isScheduled("none", &targetA_));
}

}  // namespace
