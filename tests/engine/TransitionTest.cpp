// The fade through black: when each lifecycle step runs, to the frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "LifecycleRecorder.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Transition.h"
#include "support/EngineHarness.h"

namespace enginetest {
namespace {

using engine::Director;
using engine::TransitionFade;
using testing::ElementsAre;
using testsupport::EngineHarness;

// Times are reached by advancing to one frame before the moment of interest and then taking a
// single step, so a change that comes a frame early or late fails the test.
class TransitionTest : public testing::Test {
 protected:
  CallLog calls;  // outlives the harness, whose reset still records exits
  EngineHarness h;
  Director* director = Director::getInstance();
};

TEST_F(TransitionTest, ReplaceWithFadeStepsAtStartMidpointAndEnd) {
  RecScene* a = RecScene::make("A", &calls);
  director->runWithScene(a);
  // Drops the calls from A's own entry, so the log starts with the fade.
  calls.clear();
  RecScene* b = RecScene::make("B", &calls);
  // Asked for outside a frame, the fade starts inside this call: A's exit begins before any step
  // is taken.
  director->replaceScene(TransitionFade::create(0.5f, b));
  EXPECT_THAT(calls, ElementsAre("A.exitStart"));
  EXPECT_TRUE(director->isInTransition());

  // 0.25 s is 15 frames, so this runs 14 of them and stops just before the swap.
  h.advance(0.25f - EngineHarness::kFrame);
  EXPECT_THAT(calls, ElementsAre("A.exitStart"));
  EXPECT_TRUE(a->isRunning());
  h.step();  // the midpoint
  // At the midpoint A has left the stage but is not yet cleaned up, and B has entered without its
  // final "entered" step.
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "B.enter"));

  h.advance(0.25f - EngineHarness::kFrame);
  EXPECT_TRUE(director->isInTransition());
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "B.enter"));
  h.step();  // exactly 0.5 s after the request
  // A is cleaned up before B is told that its entry is complete.
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "B.enter", "A.cleanup", "B.entered"));
  EXPECT_FALSE(director->isInTransition());
  EXPECT_EQ(director->getRunningScene(), b);
  EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(TransitionTest, FadeAskedForDuringAFrameStartsAtStepFourAndLastsItsDuration) {
  director->runWithScene(RecScene::make("A", &calls));
  RecScene* b = RecScene::make("B", &calls);
  // Queued input runs inside the next frame, so this replaceScene is made in the middle of a
  // frame, unlike in the test above.
  director->queueInput([&] { director->replaceScene(TransitionFade::create(0.2f, b)); });
  calls.clear();
  h.step();  // the request's own frame: the fade starts, it has not advanced
  EXPECT_THAT(calls, ElementsAre("A.exitStart"));
  // 0.2 s is 12 frames: 11 here and the last in the step below. The frame of the request is not
  // counted.
  h.advance(0.2f - EngineHarness::kFrame);
  EXPECT_TRUE(director->isInTransition());
  h.step();
  EXPECT_FALSE(director->isInTransition());
  EXPECT_EQ(calls.back(), "B.entered");
}

TEST_F(TransitionTest, OutgoingSceneTimersRunUntilTheMidpoint) {
  RecScene* a = RecScene::make("A", &calls);
  director->runWithScene(a);
  int ticks = 0;
  // An interval of 0 fires on every frame, so ticks counts the frames in which A's timers ran.
  a->schedule([&](float) { ++ticks; }, 0.f, "tick");
  director->replaceScene(TransitionFade::create(0.5f, engine::Scene::create()));
  h.advance(0.2f);
  EXPECT_EQ(ticks, 12);
  // These are 18 more frames, but only the first 3 come before the swap at 0.25 s: 12 + 3 = 15.
  h.advance(0.3f);
  EXPECT_EQ(ticks, 15);  // frame 15 still ticks: the midpoint swap comes after its timers
}

TEST_F(TransitionTest, PushWithFadeKeepsTheCoveredSceneOnTheStack) {
  RecScene* a = RecScene::make("A", &calls);
  bool aAlive = false;
  a->watch(&aAlive);
  director->runWithScene(a);
  calls.clear();
  RecScene* b = RecScene::make("B", &calls);
  director->pushScene(TransitionFade::create(0.5f, b));
  h.advance(0.5f);
  // There is no A.cleanup, because a covered scene is kept to be shown again.
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "B.enter", "B.entered"));
  EXPECT_EQ(director->getSceneStackSize(), 2u);
  EXPECT_TRUE(aAlive);
  calls.clear();
  // Without a fade the whole change happens in this call. B is cleaned up before A enters, while
  // in a fade the cleanup of the old scene comes after the new one has entered.
  director->popScene();
  EXPECT_THAT(calls, ElementsAre("B.exitStart", "B.exit", "B.cleanup", "A.enter", "A.entered"));
}

TEST_F(TransitionTest, ChangeAskedForDuringAFadeWaitsForItsEnd) {
  director->runWithScene(RecScene::make("A", &calls));
  RecScene* b = RecScene::make("B", &calls);
  calls.clear();
  director->replaceScene(TransitionFade::create(0.5f, b));
  h.advance(0.1f);
  RecScene* c = RecScene::make("C", &calls);
  director->replaceScene(c);
  // The one call is A.exitStart from the fade; the request for C has touched nothing yet.
  EXPECT_EQ(calls.size(), 1u);
  h.advance(0.4f);
  // B finished its entry in step 5 of the last frame; C replaces it at the next step 4.
  EXPECT_EQ(director->getRunningScene(), b);
  h.step();
  EXPECT_EQ(director->getRunningScene(), c);
  // The first fade runs to its end before any step of B's exit, so B gets a complete life even
  // though C was asked for before B had entered.
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "B.enter", "A.cleanup", "B.entered", "B.exitStart",
                                 "B.exit", "B.cleanup", "C.enter", "C.entered"));
}

TEST_F(TransitionTest, ABurstOfReplacementsDuringAFadeRunsOnlyTheLastAfterIt) {
  director->runWithScene(RecScene::make("A", &calls));
  director->replaceScene(TransitionFade::create(0.5f, RecScene::make("B", &calls)));
  h.step();
  calls.clear();
  // A screen-changing event thirty times over, while the first fade still runs.
  RecScene* last = nullptr;
  for (int i = 0; i < 30; ++i) {
    last = RecScene::make("S" + std::to_string(i), &calls);
    // A new request takes the place of the one still waiting, so of the thirty scenes only the
    // last is ever entered.
    director->replaceScene(TransitionFade::create(0.5f, last));
  }
  h.advance(0.5f);
  // Longer than the second fade's 0.5 s, to leave room for the frame in which it starts.
  h.advance(0.6f);
  EXPECT_EQ(director->getRunningScene(), last);
  EXPECT_FALSE(director->isInTransition());
  for (const std::string& call : calls) {
    // rfind with position 0 is a starts-with test. The dot belongs to the prefix, so "S2." does
    // not pass for "S29.".
    EXPECT_TRUE(call.rfind("A.", 0) == 0 || call.rfind("B.", 0) == 0 || call.rfind("S29.", 0) == 0) << call;
  }
}

TEST_F(TransitionTest, TouchesAreIgnoredWhileAFadeRuns) {
  engine::Scene* a = engine::Scene::create();
  a->setContentSize(engine::Size(1280.f, 720.f));
  director->runWithScene(a);
  int began = 0, cancelled = 0;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    ++began;
    return true;
  };
  listener->onTouchCancelled = [&](engine::Touch*, engine::Event*) { ++cancelled; };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);

  h.touchDown(engine::Vec2(10.f, 10.f), 1);
  // The listener claims this touch, which is why it is owed a cancel when the fade starts.
  EXPECT_EQ(began, 1);
  director->replaceScene(TransitionFade::create(0.5f, engine::Scene::create()));
  EXPECT_EQ(cancelled, 1);  // the touch in progress is cancelled when the fade starts
  h.tap(engine::Vec2(10.f, 10.f));
  // Still 1: the tap made during the fade did not reach the listener.
  EXPECT_EQ(began, 1);
}

TEST_F(TransitionTest, FadeCoverIsOpaqueAtTheMidpoint) {
  director->runWithScene(engine::Scene::create());
  TransitionFade* fade = TransitionFade::create(0.5f, engine::Scene::create());
  director->replaceScene(fade);
  EXPECT_EQ(fade->getCoverOpacity(), 0);
  h.advance(0.25f);
  EXPECT_EQ(fade->getCoverOpacity(), 255);
  h.advance(0.1f);  // 0.35 s of 0.5: the cover is 60 % there
  // After the midpoint the cover clears again: (0.5 - 0.35) / 0.25 = 0.6, and 0.6 * 255 = 153. The
  // tolerance of 1 allows for rounding.
  EXPECT_NEAR(fade->getCoverOpacity(), 153, 1);
}

TEST_F(TransitionTest, FadeToTheRunningSceneChangesNothing) {
  // As a plain replace by the running scene: no second entry of a scene that never left.
  RecScene* a = RecScene::make("A", &calls);
  director->runWithScene(a);
  calls.clear();
  director->replaceScene(TransitionFade::create(0.5f, a));
  EXPECT_FALSE(director->isInTransition());
  // Runs well past the fade's duration, so a step that was merely delayed would show up in the
  // log.
  h.advance(1.f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(director->getRunningScene(), a);
  EXPECT_TRUE(a->isRunning());
  // A later change is not held back.
  RecScene* b = RecScene::make("B", &calls);
  director->replaceScene(b);
  // The change takes effect without a step, which shows that no transition was left pending.
  EXPECT_EQ(director->getRunningScene(), b);
}

TEST_F(TransitionTest, ZeroDurationFadeSwapsAtOnce) {
  director->runWithScene(RecScene::make("A", &calls));
  calls.clear();
  director->replaceScene(TransitionFade::create(0.f, RecScene::make("B", &calls)));
  // The same order as a timed fade, but completed inside replaceScene with no frame run.
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "B.enter", "A.cleanup", "B.entered"));
  EXPECT_FALSE(director->isInTransition());
}

}  // namespace
}  // namespace enginetest
