/*
 * Steps engine actions on nodes in frames of 1/60 s and compares the node's state and the
 * finishing frame with exact expectations. The fixture's run() hands an action to the director's
 * action manager, frames() advances time, and framesUntilIdle() counts frames until a node has no
 * running action. An action's first step adds no time, so framesToFinish(0.5) is 1 + 30 = 31.
 * Tables of cases drive the end-state, sequence-sum and ease-curve tests, while the other tests
 * build their actions in place. Call-backs capture locals by reference, so they have to fire while
 * the test body is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/Actions.h"

namespace {

using namespace engine;
using actiontest::ActionFixture;
using actiontest::framesToFinish;
using actiontest::kFrame;

// ---- each action's end state, reached exactly on its last frame

struct EndStateCase {
  // Used as the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  std::string name;
  // Builds a fresh action on each call, because one case is run with the durations 0.5, 0 and -1.
  std::function<Action*(float duration)> make;
  // Puts the node in its start state; it has to run before the action's first step, from which
  // relative actions measure.
  std::function<void(Node*)> prepare;
  std::function<void(const Node*)> expectEnd;
};

// For cases that start from position and rotation 0, scale 1, full opacity and white.
void noPreparation(Node*) {}

// Expected values follow from the start state. RotateTo 270 from 0 goes the short way, a turn of
// -90, and so ends at -90 rather than 270. TintBy on white gives 255 - 100 = 155, 255 + 10 held at
// 255, and 255 - 300 held at 0. FadeIn is prepared with opacity 0, since a node already at 255
// would pass without any fade. The two eased cases compare exactly, which needs a curve that
// returns exactly 1 at its end.
std::vector<EndStateCase> endStateCases() {
  return {
      {"MoveTo", [](float d) { return MoveTo::create(d, Vec2(100, 50)); }, noPreparation,
       [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 50)); }},
      {"MoveBy", [](float d) { return MoveBy::create(d, Vec2(-10, 25)); },
       [](Node* n) { n->setPosition(Vec2(5, 5)); },
       [](const Node* n) {
         // Relative to the prepared (5, 5): 5 - 10 = -5 and 5 + 25 = 30.
         EXPECT_FLOAT_EQ(n->getPositionX(), -5.f);
         EXPECT_FLOAT_EQ(n->getPositionY(), 30.f);
       }},
      {"ScaleTo", [](float d) { return ScaleTo::create(d, 0.6f); }, noPreparation,
       [](const Node* n) {
         // Compared exactly: the last step must land on the target value itself, not on a sum of
         // small steps.
         EXPECT_EQ(n->getScaleX(), 0.6f);
         EXPECT_EQ(n->getScaleY(), 0.6f);
       }},
      {"ScaleToXY", [](float d) { return ScaleTo::create(d, 2.f, 0.5f); }, noPreparation,
       [](const Node* n) {
         EXPECT_EQ(n->getScaleX(), 2.f);
         EXPECT_EQ(n->getScaleY(), 0.5f);
       }},
      {"ScaleBy", [](float d) { return ScaleBy::create(d, 3.f, 0.5f); }, [](Node* n) { n->setScale(2.f); },
       [](const Node* n) {
         // ScaleBy multiplies the starting scale of 2: 2 * 3 = 6 and 2 * 0.5 = 1.
         EXPECT_EQ(n->getScaleX(), 6.f);
         EXPECT_EQ(n->getScaleY(), 1.f);
       }},
      {"RotateBy", [](float d) { return RotateBy::create(d, 360.f); }, [](Node* n) { n->setRotation(30.f); },
       [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 390.f); }},
      {"RotateToShortWay", [](float d) { return RotateTo::create(d, 270.f); }, noPreparation,
       [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -90.f); }},
      {"SkewTo", [](float d) { return SkewTo::create(d, 10.f, -20.f); }, noPreparation,
       [](const Node* n) {
         EXPECT_FLOAT_EQ(n->getSkewX(), 10.f);
         EXPECT_FLOAT_EQ(n->getSkewY(), -20.f);
       }},
      {"SkewBy", [](float d) { return SkewBy::create(d, 5.f, 7.f); }, [](Node* n) { n->setSkewY(3.f); },
       [](const Node* n) {
         // Only the y skew is prepared, so x goes 0 + 5 and y goes 3 + 7.
         EXPECT_FLOAT_EQ(n->getSkewX(), 5.f);
         EXPECT_FLOAT_EQ(n->getSkewY(), 10.f);
       }},
      {"FadeOut", [](float d) { return FadeOut::create(d); }, noPreparation,
       [](const Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"FadeIn", [](float d) { return FadeIn::create(d); }, [](Node* n) { n->setOpacity(0); },
       [](const Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
      {"FadeTo", [](float d) { return FadeTo::create(d, 150); }, noPreparation,
       [](const Node* n) { EXPECT_EQ(n->getOpacity(), 150); }},
      {"TintTo", [](float d) { return TintTo::create(d, 166, 166, 166); }, noPreparation,
       [](const Node* n) { EXPECT_EQ(n->getColor(), Color3B(166, 166, 166)); }},
      {"TintBy", [](float d) { return TintBy::create(d, -100, 10, -300); }, noPreparation,
       [](const Node* n) { EXPECT_EQ(n->getColor(), Color3B(155, 255, 0)); }},
      {"DelayTime", [](float d) { return DelayTime::create(d); }, noPreparation,
       [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0, 0)); }},
      {"EaseElasticOut", [](float d) { return EaseElasticOut::create(MoveTo::create(d, Vec2(7, 9)), 0.3f); },
       noPreparation, [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 9)); }},
      {"EaseBackIn", [](float d) { return EaseBackIn::create(ScaleTo::create(d, 0.25f)); }, noPreparation,
       [](const Node* n) { EXPECT_EQ(n->getScale(), 0.25f); }},
  };
}

class ActionEndStateTest : public ActionFixture, public ::testing::WithParamInterface<EndStateCase> {};

// Checks both sides of the finish: with 0.5 s the action must still be running after 30 frames and
// be gone after the 31st.
TEST_P(ActionEndStateTest, ReachesItsEndStateOnItsLastFrame) {
  const EndStateCase& c = GetParam();
  c.prepare(node_);
  run(c.make(0.5f));
  frames(framesToFinish(0.5) - 1);
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 1u) << "finished a frame early";
  frames(1);
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 0u);
  c.expectEnd(node_);
}

// The first step adds no time, so an action of zero or negative length has to jump straight to its
// end state there instead of dividing by its duration or waiting for another frame.
TEST_P(ActionEndStateTest, NonPositiveDurationFinishesOnTheFirstStep) {
  const EndStateCase& c = GetParam();
  for (float duration : {0.f, -1.f}) {
    SCOPED_TRACE(duration);
    // Both durations use the same node, so the first pass's result must be cleared. Without this
    // SkewBy would end at an x skew of 10 instead of 5 on the second pass, and TintBy would start
    // from its own tinted colour.
    node_->setPosition(Vec2());
    node_->setScale(1.f);
    node_->setRotation(0.f);
    node_->setSkewX(0.f);
    node_->setSkewY(0.f);
    node_->setOpacity(255);
    node_->setColor(Color3B::white());
    // Comes after the reset, which would otherwise wipe out the prepared start state.
    c.prepare(node_);
    run(c.make(duration));
    frames(1);
    EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 0u);
    c.expectEnd(node_);
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionEndStateTest, ::testing::ValuesIn(endStateCases()),
                         [](const ::testing::TestParamInfo<EndStateCase>& info) { return info.param.name; });

// The first frame only sets the start; the next 30 frames are 0.5 s, half of the way to 60.
TEST_F(ActionFixture, IntervalActionsStartAtZeroAndMoveLinearly) {
  run(MoveTo::create(1.f, Vec2(60, 0)));
  frames(1);
  EXPECT_FLOAT_EQ(node_->getPositionX(), 0.f);
  frames(30);
  EXPECT_NEAR(node_->getPositionX(), 30.f, 1e-3);
}

// From 350 to 10 the short way is +20, not -340, so halfway is 360. The angle is not wrapped back
// to 0.
TEST_F(ActionFixture, RotateToTurnsTheShortWay) {
  node_->setRotation(350.f);
  run(RotateTo::create(1.f, 10.f));
  frames(31);
  EXPECT_NEAR(node_->getRotation(), 360.f, 1e-3);
}

// Both moves run at once on the same node. Each must add its own change to the current position;
// if one wrote back start plus its own offset, it would erase the other's progress.
TEST_F(ActionFixture, TwoMovesOnOneNodeAddUp) {
  run(MoveBy::create(1.f, Vec2(10, 0)));
  run(MoveBy::create(1.f, Vec2(0, 20)));
  frames(framesToFinish(1.0));
  EXPECT_FLOAT_EQ(node_->getPositionX(), 10.f);
  EXPECT_FLOAT_EQ(node_->getPositionY(), 20.f);
}

// ---- instant actions

TEST_F(ActionFixture, InstantActionsHappenOnTheFirstStep) {
  int calls = 0;
  // Three instant parts have a total length of 0, so one step has to run through all of them, and
  // the call-back exactly once.
  run(Sequence::create({Hide::create(), Place::create(Vec2(3, 4)), CallFunc::create([&] { ++calls; })}));
  frames(1);
  EXPECT_FALSE(node_->isVisible());
  EXPECT_EQ(node_->getPosition(), Vec2(3, 4));
  EXPECT_EQ(calls, 1);
  run(Show::create());
  frames(1);
  EXPECT_TRUE(node_->isVisible());
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 0u);
}

// ---- sequences: exact sums and call-backs on the frame their time is reached

struct SequenceCase {
  // Suffix of the test's name, under the same limits as in EndStateCase.
  std::string name;
  // Seconds for each part in order; zero and negative values are allowed and count as 0 in the
  // expected sums.
  std::vector<float> durations;
};

class SequenceSumTest : public ActionFixture, public ::testing::WithParamInterface<SequenceCase> {};

// Puts a call-back behind every move and compares the frames on which they fire with the running
// sum of the durations. Time left over when a part ends must carry into the next one; rounding
// each part up to whole frames would make the later call-backs drift.
TEST_P(SequenceSumTest, EndsAtTheSumOfItsPartsToTheFrame) {
  const auto& durations = GetParam().durations;
  std::vector<int> endedAt;
  std::vector<FiniteTimeAction*> parts;
  for (size_t i = 0; i < durations.size(); ++i) {
    parts.push_back(MoveBy::create(durations[i], Vec2(0, i % 2 ? -10.f : 10.f)));
    // Stores the absolute frame number. It can be compared with framesToFinish() because frame_ is
    // 0 when the sequence is started.
    parts.push_back(CallFunc::create([&] { endedAt.push_back(frame_); }));
  }
  run(Sequence::create(parts));

  const int total = framesUntilIdle();
  double sum = 0;
  std::vector<int> expected;
  for (float d : durations) {
    // Widened floats can land just above a whole frame: 0.3f * 60 is slightly more than 18. The
    // 1e-3 allowance in framesToFinish() keeps that from counting as a 19th step.
    sum += std::max(0.f, d);
    expected.push_back(framesToFinish(sum));
  }
  EXPECT_EQ(total, framesToFinish(sum));
  EXPECT_EQ(endedAt, expected);
}

// Three parts become ((a, b), c), so the first part sits deepest and its time passes through every
// enclosing pair. The 17-part case nests that way 16 times, which would show any rounding that
// builds up from level to level.
TEST_P(SequenceSumTest, LeftNestedPairsEndAtTheSameFrames) {
  // Sequences built two actions at a time, each pair wrapping the one before.
  const auto& durations = GetParam().durations;
  std::vector<int> endedAt;
  FiniteTimeAction* chain = nullptr;
  for (float d : durations) {
    FiniteTimeAction* part = Sequence::createWithTwoActions(
        DelayTime::create(d), CallFunc::create([&] { endedAt.push_back(frame_); }));
    // The first part becomes the chain as it is; there is nothing to pair it with yet.
    chain = chain ? Sequence::createWithTwoActions(chain, part) : part;
  }
  run(chain);
  const int total = framesUntilIdle();
  double sum = 0;
  std::vector<int> expected;
  for (float d : durations) {
    sum += std::max(0.f, d);
    expected.push_back(framesToFinish(sum));
  }
  EXPECT_EQ(total, framesToFinish(sum));
  EXPECT_EQ(endedAt, expected);
}

// In ShorterThanAFrame the running sums are 0.01, 0.015 and 0.315 s, or 0.6, 0.9 and 18.9 frames,
// so the call-backs are due on frames 2, 2 and 20: two parts end in one step. In
// WithZeroAndNegativeParts the first three fire together on frame 13 and the last on frame 19.
INSTANTIATE_TEST_SUITE_P(
    Sums, SequenceSumTest,
    ::testing::Values(SequenceCase{"TwoParts", {0.3f, 0.2f}},
                      // The dice-bowl shake: a lift, then eight down/up pairs; 2.63 s in all.
                      SequenceCase{"BowlShake263",
                                   {0.15f, 0.28f, 0.26f, 0.24f, 0.22f, 0.20f, 0.18f, 0.16f, 0.14f, 0.12f,
                                    0.10f, 0.08f, 0.06f, 0.08f, 0.10f, 0.12f, 0.14f}},
                      SequenceCase{"Shake438", {0.5f, 1.2f, 0.08f, 0.3f, 0.3f, 2.0f}},
                      SequenceCase{"PlateBeforeResult31", {0.5f, 0.1f, 2.5f}},
                      SequenceCase{"WithZeroAndNegativeParts", {0.2f, 0.f, -1.f, 0.1f}},
                      SequenceCase{"ShorterThanAFrame", {0.01f, 0.005f, 0.3f}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

// Uses literal numbers instead of framesToFinish(), so a mistake in that helper cannot hide a
// wrong total.
TEST_F(ActionFixture, ShakeSumIsPinned) {
  const std::vector<float> shake = {0.15f, 0.28f, 0.26f, 0.24f, 0.22f, 0.20f, 0.18f, 0.16f, 0.14f,
                                    0.12f, 0.10f, 0.08f, 0.06f, 0.08f, 0.10f, 0.12f, 0.14f};
  std::vector<FiniteTimeAction*> parts;
  for (float d : shake) parts.push_back(DelayTime::create(d));
  Sequence* sequence = Sequence::create(parts);
  // Floats near 2.63 are about 2.4e-7 apart, so adding up the 17 durations may be off by only four
  // such steps.
  EXPECT_NEAR(sequence->getDuration(), 2.63f, 1e-6);
  run(sequence);
  EXPECT_EQ(framesUntilIdle(), 1 + 158);  // 2.63 s is 157.8 frames: done on the 158th
}

// At the seam between two moves, the first must be set to its exact end before the call-back reads
// the node and before the second move takes its start position.
TEST_F(ActionFixture, EndingPartFinishesBeforeTheNextStarts) {
  std::vector<std::string> log;
  auto* first = MoveTo::create(0.1f, Vec2(10, 0));
  // The cast to int cuts off the fraction, so stopping at 9.99 would log x=9 and fail.
  run(Sequence::create(
      first, CallFunc::create([&] { log.push_back("x=" + std::to_string(int(node_->getPositionX()))); }),
      MoveTo::create(0.1f, Vec2(20, 0)), nullptr));
  frames(framesToFinish(0.1));
  EXPECT_EQ(log, (std::vector<std::string>{"x=10"}));
  // The second move starts in this same frame with practically no time left over, so the node has
  // barely left 10.
  EXPECT_NEAR(node_->getPositionX(), 10.f, 1e-4);
  // Both moves take 0.2 s, which is 13 frames; 7 have gone by.
  frames(6);
  EXPECT_EQ(node_->getPositionX(), 20.f);
}

// A pair with one 0.1 s delay and a variadic sequence with two 0.05 s delays must both call back
// on frame 7, and neither on frame 6.
TEST_F(ActionFixture, VariadicAndTwoActionSequencesMatchTheList) {
  int calls = 0;
  auto count = [&] { ++calls; };
  run(Sequence::createWithTwoActions(DelayTime::create(0.1f), CallFunc::create(count)));
  run(Sequence::create(DelayTime::create(0.05f), DelayTime::create(0.05f), CallFunc::create(count)));
  frames(framesToFinish(0.1) - 1);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 2);
}

// Inner sequences count with their full length: 0.25 + 0.05 + 0.4 = 0.7 s, which ends on frame 43.
// The second inner sequence has a single part and must work as well.
TEST_F(ActionFixture, NestedSequencesKeepExactTime) {
  int ended = 0;
  auto* inner = Sequence::create({DelayTime::create(0.25f), DelayTime::create(0.05f)});
  run(Sequence::create(
      {inner, Sequence::create({DelayTime::create(0.4f)}), CallFunc::create([&] { ended = frame_; })}));
  framesUntilIdle();
  EXPECT_EQ(ended, framesToFinish(0.7));
}

// ---- spawn

TEST_F(ActionFixture, SpawnLastsAsLongAsItsLongestPartAndEachPartEndsOnItsOwn) {
  node_->setPosition(Vec2(0, 0));
  auto* spawn = Spawn::create(MoveTo::create(0.2f, Vec2(50, 0)), FadeOut::create(0.5f));
  EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
  run(spawn);
  frames(framesToFinish(0.2));
  EXPECT_EQ(node_->getPosition(), Vec2(50, 0));
  EXPECT_GT(node_->getOpacity(), 0);
  // framesUntilIdle() counts from now, so the 13 frames already stepped are taken off: 31 - 13 =
  // 18.
  EXPECT_EQ(framesUntilIdle(), framesToFinish(0.5) - framesToFinish(0.2));
  EXPECT_EQ(node_->getOpacity(), 0);
}

TEST_F(ActionFixture, SpawnOfMoveAndFadeIn) {
  // Start from invisible, or the final check for 255 would hold without the fade.
  node_->setOpacity(0);
  run(Spawn::create({MoveBy::create(0.3f, Vec2(0, 40)), FadeIn::create(0.3f)}));
  EXPECT_EQ(framesUntilIdle(), framesToFinish(0.3));
  EXPECT_FLOAT_EQ(node_->getPositionY(), 40.f);
  EXPECT_EQ(node_->getOpacity(), 255);
}

// ---- repeat

TEST_F(ActionFixture, RepeatRunsExactlyNTimes) {
  // The emotion bob: up and back, 0.3 s each way, five times.
  int rounds = 0;
  auto* bob = Sequence::create(MoveBy::create(0.3f, Vec2(0, 10)), MoveBy::create(0.3f, Vec2(0, -10)),
                               CallFunc::create([&] { ++rounds; }));
  auto* repeat = Repeat::create(bob, 5);
  // One round is 0.6 s, as the call-back adds nothing; five rounds make 3 s.
  EXPECT_NEAR(repeat->getDuration(), 3.f, 1e-6);
  run(repeat);
  // Stops at the top of the first bob, where the upward move has just ended.
  frames(framesToFinish(0.3));
  EXPECT_NEAR(node_->getPositionY(), 10.f, 1e-4);
  // 181 - 19 = 162 further frames: the rounds follow each other without an extra frame at each
  // restart.
  EXPECT_EQ(framesUntilIdle(), framesToFinish(3.0) - framesToFinish(0.3));
  EXPECT_EQ(rounds, 5);
  EXPECT_NEAR(node_->getPositionY(), 0.f, 1e-4);
}

// With a zero-length inner action no time separates the rounds, so all three have to happen in the
// first step.
TEST_F(ActionFixture, RepeatOfAnInstantRunsNTimesAtOnce) {
  int calls = 0;
  run(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
  frames(1);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 0u);
}

// A count of 0 must not run the inner action even once; the second frame would catch a late call.
TEST_F(ActionFixture, RepeatZeroTimesDoesNothing) {
  int calls = 0;
  run(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
  frames(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(ActionFixture, RepeatForeverNeverFinishesAndKeepsTime) {
  run(RepeatForever::create(RotateBy::create(1.f, 360.f)));
  // One frame to start, then 600 frames for 10 s.
  frames(1 + 600);
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 1u);
  // Ten whole turns: the round ended exactly and the next has just begun.
  EXPECT_NEAR(node_->getRotation(), 3600.f, 1e-2);
  // A quarter of a second into the eleventh turn is 90 degrees, added to the 3600 already reached.
  frames(15);
  EXPECT_NEAR(node_->getRotation(), 3600.f + 90.f, 1e-2);
}

TEST_F(ActionFixture, RepeatForeverOfABobReturnsToItsStart) {
  node_->setPosition(Vec2(0, 100));
  run(RepeatForever::create(
      Sequence::create(MoveBy::create(0.2f, Vec2(0, 5)), MoveBy::create(0.2f, Vec2(0, -5)))));
  for (int round = 0; round < 20; ++round) {
    // Only the first round needs the extra starting frame: 25 frames, then 24 for each later 0.4
    // s. If every round began with a frame without time, the node would be further from 100 on
    // each check.
    frames(round == 0 ? framesToFinish(0.4) : 24);
    EXPECT_NEAR(node_->getPositionY(), 100.f, 1e-3) << "round " << round;
  }
}

// ---- progress

TEST_F(ActionFixture, ProgressRunsDownToExactlyZeroThenCallsBack) {
  auto* ring = actiontest::RingNode::create();
  bool called = false;
  // The value is checked inside the call-back as well, because the ring must already read exactly
  // 0 when the next part of the sequence runs.
  run(Sequence::create(ProgressFromTo::create(2.f, 75.f, 0.f), CallFunc::create([&] {
                         called = true;
                         EXPECT_EQ(ring->getPercentage(), 0.f);
                       })),
      ring);
  frames(1);
  // The ring was created at 0, so 75 shows that the first step applies the action's own start
  // value.
  EXPECT_EQ(ring->getPercentage(), 75.f);
  frames(60);
  EXPECT_NEAR(ring->getPercentage(), 37.5f, 1e-3);
  EXPECT_GT(ring->getPercentage(), 0.f);
  // This is frame 121, the last one for 2 s.
  frames(60);
  EXPECT_TRUE(called);
  EXPECT_EQ(ring->getPercentage(), 0.f);
}

// Halfway from 20 to 100 is 60; a start from 0 would give 50.
TEST_F(ActionFixture, ProgressToStartsFromTheCurrentPercentage) {
  auto* bar = actiontest::RingNode::create();
  bar->setPercentage(20.f);
  run(ProgressTo::create(1.f, 100.f), bar);
  frames(31);
  EXPECT_NEAR(bar->getPercentage(), 60.f, 1e-3);
  frames(30);
  EXPECT_EQ(bar->getPercentage(), 100.f);
}

// The fixture's node is not a PercentageTarget, so there is nothing to set, yet the action must
// still use up its time to keep a surrounding sequence on schedule.
TEST_F(ActionFixture, ProgressOnAPlainNodeDoesNothing) {
  run(ProgressTo::create(0.1f, 50.f));
  EXPECT_EQ(framesUntilIdle(), framesToFinish(0.1));
}

// ---- clones

TEST_F(ActionFixture, CloneRunsIndependentlyWithTheSameTiming) {
  auto* other = actiontest::ProbeNode::create();
  std::vector<int> calls;
  auto* original =
      Sequence::create(MoveBy::create(0.2f, Vec2(10, 0)), CallFunc::create([&] { calls.push_back(frame_); }));
  original->setTag(3);
  run(original);
  // The copy is made after the original was handed to the manager, and each must keep its own
  // progress. Both call-backs write to the same vector, which therefore gets two entries.
  run(original->clone(), other);
  framesUntilIdle();
  // framesUntilIdle() watches only node_; one more frame would reveal a late or repeated call.
  frames(1);
  EXPECT_EQ(calls, (std::vector<int>{framesToFinish(0.2), framesToFinish(0.2)}));
  EXPECT_FLOAT_EQ(node_->getPositionX(), 10.f);
  EXPECT_FLOAT_EQ(other->getPositionX(), 10.f);
}

// Compares each copy's length and then runs all copies together on one node, so a single copy that
// runs too long moves the common finish past frame 31.
TEST_F(ActionFixture, EveryActionClonesToTheSameDuration) {
  std::vector<Action*> actions = {MoveTo::create(0.5f, Vec2(1, 1)),
                                  MoveBy::create(0.5f, Vec2(1, 1)),
                                  ScaleTo::create(0.5f, 2.f),
                                  ScaleBy::create(0.5f, 2.f),
                                  RotateTo::create(0.5f, 9.f),
                                  RotateBy::create(0.5f, 9.f),
                                  SkewTo::create(0.5f, 1.f, 2.f),
                                  SkewBy::create(0.5f, 1.f, 2.f),
                                  FadeIn::create(0.5f),
                                  FadeOut::create(0.5f),
                                  FadeTo::create(0.5f, 9),
                                  TintTo::create(0.5f, 1, 2, 3),
                                  TintBy::create(0.5f, 1, 2, 3),
                                  DelayTime::create(0.5f),
                                  ProgressTo::create(0.5f, 1.f),
                                  ProgressFromTo::create(0.5f, 0.f, 1.f),
                                  Spawn::create({DelayTime::create(0.5f)}),
                                  Repeat::create(DelayTime::create(0.25f), 2),
                                  EaseIn::create(DelayTime::create(0.5f), 2.f),
                                  EaseOut::create(DelayTime::create(0.5f), 2.f),
                                  EaseInOut::create(DelayTime::create(0.5f), 2.f),
                                  EaseElasticIn::create(DelayTime::create(0.5f), 4.f),
                                  EaseElasticInOut::create(DelayTime::create(0.5f)),
                                  EaseBackOut::create(DelayTime::create(0.5f)),
                                  EaseSineIn::create(DelayTime::create(0.5f)),
                                  EaseSineOut::create(DelayTime::create(0.5f)),
                                  EaseSineInOut::create(DelayTime::create(0.5f)),
                                  EaseExponentialOut::create(DelayTime::create(0.5f))};
  for (Action* a : actions) {
    // The cast is not checked at run time, so each entry in the list has to be a FiniteTimeAction.
    auto* copy = static_cast<FiniteTimeAction*>(a->clone());
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    run(copy);
  }
  EXPECT_EQ(framesUntilIdle(), framesToFinish(0.5));
}

// ---- ease curves

struct EaseCase {
  std::string name;
  // Maps the share of time passed, 0 to 1, to the share of the change applied.
  std::function<float(float)> curve;
  // True if the curve leaves the range 0 to 1 somewhere between its ends.
  bool overshoots;
};

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

// The end is compared exactly because eased actions must land on their target value, while the
// start may carry a rounding error.
TEST_P(EaseCurveTest, StartsAtZeroAndEndsAtOne) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(c.curve(0.f), 0.f, 1e-6);
  EXPECT_EQ(c.curve(1.f), 1.f);
  bool outside = false;
  for (int i = 1; i < 100; ++i) {
    const float v = c.curve(i / 100.f);
    // The small margin keeps rounding near 0 and 1 from counting as overshoot.
    if (v < -1e-6f || v > 1.f + 1e-6f) outside = true;
  }
  // Works both ways: a plain curve must stay inside the range, and an elastic or back curve must
  // really leave it.
  EXPECT_EQ(outside, c.overshoots);
}

// The second argument of elasticIn decides the outcome: it overshoots with 0.3 and stays in range
// with 4.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(EaseCase{"In", [](float t) { return ease::in(t, 2.f); }, false},
                      EaseCase{"Out", [](float t) { return ease::out(t, 2.f); }, false},
                      EaseCase{"InOut", [](float t) { return ease::inOut(t, 3.f); }, false},
                      EaseCase{"ElasticIn", [](float t) { return ease::elasticIn(t, 0.3f); }, true},
                      EaseCase{"ElasticInPeriod4", [](float t) { return ease::elasticIn(t, 4.f); }, false},
                      EaseCase{"ElasticOut", [](float t) { return ease::elasticOut(t, 0.3f); }, true},
                      EaseCase{"ElasticInOut", [](float t) { return ease::elasticInOut(t, 0.3f); }, true},
                      EaseCase{"BackIn", ease::backIn, true}, EaseCase{"BackOut", ease::backOut, true},
                      EaseCase{"SineIn", ease::sineIn, false}, EaseCase{"SineOut", ease::sineOut, false},
                      EaseCase{"SineInOut", ease::sineInOut, false},
                      EaseCase{"ExponentialOut", ease::exponentialOut, false}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

TEST(EaseCurve, InAndOutBendTheRightWay) {
  EXPECT_FLOAT_EQ(ease::in(0.5f, 2.f), 0.25f);
  EXPECT_FLOAT_EQ(ease::out(0.25f, 2.f), 0.5f);
  EXPECT_FLOAT_EQ(ease::inOut(0.5f, 2.f), 0.5f);
  EXPECT_LT(ease::sineIn(0.5f), 0.5f);
  EXPECT_GT(ease::sineOut(0.5f), 0.5f);
  EXPECT_GT(ease::exponentialOut(0.5f), 0.9f);
}

TEST_F(ActionFixture, EasedActionLastsAsLongAsItsInnerAction) {
  run(EaseElasticOut::create(MoveTo::create(0.5f, Vec2(100, 0)), 0.3f));
  frames(framesToFinish(0.25));
  // A linear move would be at 50 here, so this shows that the curve is applied while the timing
  // stays that of the inner move.
  EXPECT_GT(node_->getPositionX(), 90.f);
  EXPECT_EQ(framesUntilIdle(), framesToFinish(0.5) - framesToFinish(0.25));
  EXPECT_EQ(node_->getPositionX(), 100.f);
}

}  // namespace
