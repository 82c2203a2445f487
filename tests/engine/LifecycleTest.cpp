// The lifecycle steps of every scene operation, and of children joining and leaving a
// running scene, in the order they run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LifecycleRecorder.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Transition.h"
#include "support/EngineHarness.h"

namespace enginetest {
namespace {

using engine::Director;
using testing::ElementsAre;
using testsupport::EngineHarness;

class LifecycleTest : public testing::Test {
 protected:
  CallLog calls;  // outlives the harness, whose reset still records exits
  EngineHarness h;
  // Members are initialised in declaration order, so the harness is built before the director is
  // fetched.
  Director* director = Director::getInstance();
};

TEST_F(LifecycleTest, RunWithSceneEntersAndFinishesEntryAtOnce) {
  RecScene* a = RecScene::make("A", &calls);
  a->addChild(RecNode::make("a1", &calls));
  director->runWithScene(a);
  // Entry runs in two passes over the tree: each node gets "enter" before the first one gets
  // "entered".
  EXPECT_THAT(calls, ElementsAre("A.enter", "a1.enter", "A.entered", "a1.entered"));
  EXPECT_EQ(director->getRunningScene(), a);
  EXPECT_TRUE(a->isRunning());
}

TEST_F(LifecycleTest, ReplaceWithoutTransitionRunsAllStepsBackToBack) {
  RecScene* a = RecScene::make("A", &calls);
  bool aAlive = false;
  a->watch(&aAlive);
  director->runWithScene(a);
  calls.clear();
  RecScene* b = RecScene::make("B", &calls);
  director->replaceScene(b);
  // A is exited and cleaned up completely before B enters, so the two scenes are not on stage
  // together.
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "A.cleanup", "B.enter", "B.entered"));
  EXPECT_EQ(director->getRunningScene(), b);
  EXPECT_EQ(director->getSceneStackSize(), 1u);
  // The autorelease reference from make() can still hold A until the step drains the pool, so its
  // destruction is checked only afterwards.
  h.step();
  EXPECT_FALSE(aAlive);
}

TEST_F(LifecycleTest, PushCoversAndPopReveals) {
  RecScene* a = RecScene::make("A", &calls);
  bool aAlive = false, bAlive = false;
  a->watch(&aAlive);
  director->runWithScene(a);
  calls.clear();

  RecScene* b = RecScene::make("B", &calls);
  b->watch(&bAlive);
  director->pushScene(b);
  // A gets no cleanup here, because it stays on the stack and will enter again when B is popped.
  EXPECT_THAT(calls, ElementsAre("A.exitStart", "A.exit", "B.enter", "B.entered"));
  EXPECT_EQ(director->getSceneStackSize(), 2u);
  h.step();
  // With the autorelease reference gone after the step, the scene stack is what keeps A alive.
  EXPECT_TRUE(aAlive);
  EXPECT_FALSE(a->isRunning());

  calls.clear();
  director->popScene();
  // The popped scene is not coming back, so unlike the covered one it is cleaned up.
  EXPECT_THAT(calls, ElementsAre("B.exitStart", "B.exit", "B.cleanup", "A.enter", "A.entered"));
  EXPECT_EQ(director->getRunningScene(), a);
  h.step();
  EXPECT_FALSE(bAlive);
  EXPECT_TRUE(aAlive);
}

TEST_F(LifecycleTest, ChildAddedToRunningParentEntersAndRemovedChildExits) {
  RecScene* a = RecScene::make("A", &calls);
  director->runWithScene(a);
  calls.clear();

  RecNode* child = RecNode::make("c", &calls);
  child->addChild(RecNode::make("g", &calls));
  a->addChild(child);
  // Adding a subtree to a running parent runs both entry passes over the child and its grandchild
  // at once.
  EXPECT_THAT(calls, ElementsAre("c.enter", "g.enter", "c.entered", "g.entered"));

  calls.clear();
  // The extra reference keeps the child valid once the parent lets go of it, so that it can be
  // added again below.
  child->retain();
  child->removeFromParentAndCleanup(false);
  // Without cleanup only the exit steps run, also in two passes: each "exitStart" comes before the
  // first "exit".
  EXPECT_THAT(calls, ElementsAre("c.exitStart", "g.exitStart", "c.exit", "g.exit"));
  EXPECT_EQ(child->getParent(), nullptr);

  calls.clear();
  a->addChild(child);
  // The parent holds its own reference after addChild, so the test can give up the one it took.
  child->release();
  a->removeChild(child, true);
  EXPECT_THAT(calls, ElementsAre("c.enter", "g.enter", "c.entered", "g.entered", "c.exitStart", "g.exitStart",
                                 "c.exit", "g.exit", "c.cleanup", "g.cleanup"));
}

// Joining a parent that is not running records nothing, however deep the tree. Entry reaches the
// layer and its child when the scene itself starts running.
TEST_F(LifecycleTest, ChildOfParentOffStageGetsNothingUntilTheParentEnters) {
  RecScene* a = RecScene::make("A", &calls);
  RecLayer* layer = RecLayer::make("L", &calls);
  layer->addChild(RecNode::make("c", &calls));
  EXPECT_TRUE(calls.empty());
  a->addChild(layer);
  EXPECT_TRUE(calls.empty());
  director->runWithScene(a);
  EXPECT_THAT(calls, ElementsAre("A.enter", "L.enter", "c.enter", "A.entered", "L.entered", "c.entered"));
}

TEST_F(LifecycleTest, ChildAddedDuringFadeEntryGetsEntryFinishedWithTheScene) {
  director->runWithScene(RecScene::make("A", &calls));
  RecScene* b = RecScene::make("B", &calls);
  director->replaceScene(engine::TransitionFade::create(0.5f, b));
  h.advance(0.25f);  // past the midpoint: B has entered, its entry is not finished
  ASSERT_TRUE(b->isRunning());
  calls.clear();
  b->addChild(RecNode::make("c", &calls));
  EXPECT_THAT(calls, ElementsAre("c.enter"));
  h.advance(0.25f);
  // The second 0.25 s completes the 0.5 s fade. A is cleaned up first, then B's finished entry
  // spreads to its children, so c gets "entered" exactly once although it joined halfway.
  EXPECT_THAT(calls, ElementsAre("c.enter", "A.cleanup", "B.entered", "c.entered"));
}

TEST_F(LifecycleTest, ReplaceInsideAnEventHandlerWaitsUntilTheHandlerReturns) {
  RecScene* a = RecScene::make("A", &calls);
  director->runWithScene(a);
  calls.clear();
  RecScene* b = RecScene::make("B", &calls);
  // The marker goes into the same log as the lifecycle calls, so its place in the list shows that
  // no scene step ran while the handler was active.
  director->getEventDispatcher()->addCustomEventListener("go", [&](engine::EventCustom*) {
    director->replaceScene(b);
    calls.push_back(director->getRunningScene() == a ? "handler.stillA" : "handler.notA");
  });
  // Queued input is run by the step, so the event is dispatched inside a frame, as real input
  // would be.
  director->queueInput([&] { director->getEventDispatcher()->dispatchCustomEvent("go"); });
  h.step();
  EXPECT_THAT(calls,
              ElementsAre("handler.stillA", "A.exitStart", "A.exit", "A.cleanup", "B.enter", "B.entered"));
}

TEST_F(LifecycleTest, CleanupStopsTimersOfTheNodeAndItsChildren) {
  RecScene* a = RecScene::make("A", &calls);
  RecNode* child = RecNode::make("c", &calls);
  a->addChild(child);
  director->runWithScene(a);
  int ticks = 0;
  // An interval of 0 makes the timer fire on each step, so one step gives one tick.
  child->schedule([&](float) { ++ticks; }, 0.f, "tick");
  h.step();
  EXPECT_EQ(ticks, 1);
  // The cleanup of A has to reach the child's timer as well; otherwise the count would go on
  // rising during the next half second.
  director->replaceScene(engine::Scene::create());
  h.advance(0.5f);
  EXPECT_EQ(ticks, 1);
}

TEST_F(LifecycleTest, ResetExitsAndCleansUpTheWholeStack) {
  director->runWithScene(RecScene::make("A", &calls));
  director->pushScene(RecScene::make("B", &calls));
  calls.clear();
  director->reset();
  // A had already exited when B covered it, so the reset gives it only its cleanup, while B gets
  // both exit steps first.
  EXPECT_THAT(calls, ElementsAre("B.exitStart", "B.exit", "B.cleanup", "A.cleanup"));
  EXPECT_EQ(director->getRunningScene(), nullptr);
}

}  // namespace
}  // namespace enginetest
