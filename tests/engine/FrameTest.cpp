// The order of the work inside one frame, and the stopped loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LifecycleRecorder.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/EngineHarness.h"

namespace enginetest {
namespace {

using engine::Director;
using testing::ElementsAre;
using testsupport::EngineHarness;

// A long action that notes each of its updates.
class NotingAction : public engine::ActionInterval {
 public:
  // The action is autoreleased, so it must be handed to a holder before the frame ends. The
  // default of 100 seconds outlasts the frames of the tests here, so the action does not finish in
  // the middle of one.
  static NotingAction* make(CallLog* log, float duration = 100.f) {
    auto* a = new NotingAction();
    a->log_ = log;
    a->initWithDuration(duration);
    a->autorelease();
    return a;
  }
  // The copy writes to the same log, so that log must outlive both actions.
  engine::Action* clone() const override { return make(log_, getDuration()); }
  void update(float) override {
    if (log_) log_->push_back("action");
  }

 private:
  CallLog* log_ = nullptr;
};

class FrameTest : public testing::Test {
 protected:
  CallLog calls;  // outlives the harness, whose reset still records exits
  EngineHarness h;
  Director* director = Director::getInstance();
};

TEST_F(FrameTest, InputThenHttpThenTimersThenActionsThenSceneChange) {
  RecScene* a = RecScene::make("A", &calls);
  director->runWithScene(a);
  h.step();  // the action's first step happens on the frame after it starts
  a->runAction(NotingAction::make(&calls));
  h.step();
  RecScene* b = RecScene::make("B", &calls);
  a->scheduleOnce(
      [&](float) {
        calls.push_back("timer");
        director->replaceScene(b);
      },
      0.f, "once");
  director->setHttpPoller([&] { calls.push_back("http"); });
  director->queueInput([&] { calls.push_back("input"); });
  // Drops what the earlier frames recorded, such as A's entering, so the list below covers a
  // single frame.
  calls.clear();
  h.step();
  // The timer asks for scene B before the actions run, yet A still gets its action step. The
  // change therefore waits for the end of the frame, and A goes through its whole exit before B
  // enters.
  EXPECT_THAT(calls, ElementsAre("input", "http", "timer", "action", "A.exitStart", "A.exit", "A.cleanup",
                                 "B.enter", "B.entered"));
}

TEST_F(FrameTest, InputQueuedByAnInputTaskRunsNextFrame) {
  // The frame takes just the tasks that were queued when it began. If it drained the queue until
  // empty, a task that queues itself again would keep the frame from ending.
  director->queueInput([&] {
    calls.push_back("first");
    director->queueInput([&] { calls.push_back("second"); });
  });
  h.step();
  EXPECT_THAT(calls, ElementsAre("first"));
  h.step();
  EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(FrameTest, StoppedLoopHoldsTimersActionsAndHttpButTakesInput) {
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  int ticks = 0, polls = 0;
  scene->schedule([&](float) { ++ticks; }, 0.f, "tick");
  scene->runAction(NotingAction::make(&calls));
  director->setHttpPoller([&] { ++polls; });
  // The harness steps at 60 frames a second, so 0.1 seconds make 6 frames.
  h.advance(0.1f);
  EXPECT_EQ(ticks, 6);
  // Kept as a baseline instead of a fixed number, since the action's first step may come a frame
  // later than the timer's.
  size_t actionSteps = calls.size();

  director->stopAnimation();
  bool inputRan = false;
  director->queueInput([&] { inputRan = true; });
  // A whole second of frames goes by while the loop is stopped, and the counts must still stand
  // where they were.
  h.advance(1.f);
  EXPECT_TRUE(inputRan);
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(polls, 6);
  EXPECT_EQ(calls.size(), actionSteps);

  // The task that restarts the loop arrives as input; the same frame runs the timers.
  director->queueInput([&] { director->startAnimation(); });
  h.step();
  EXPECT_EQ(ticks, 7);
  EXPECT_EQ(polls, 7);
  EXPECT_GT(calls.size(), actionSteps);
}

TEST_F(FrameTest, VirtualClockCountsRunningFramesOnly) {
  h.advance(0.5f);
  EXPECT_EQ(director->getTotalFrames(), 30u);
  director->stopAnimation();
  h.advance(0.5f);
  // The stopped half second adds neither frames nor time: 0.5 seconds at 60 frames a second stay
  // 30 frames.
  EXPECT_EQ(director->getTotalFrames(), 30u);
  EXPECT_NEAR(director->getTotalTime(), 0.5, 1e-5);
}

TEST_F(FrameTest, AutoreleasedObjectsDieAtTheEndOfTheFrame) {
  bool alive = false;
  RecNode* node = RecNode::make("n", nullptr);
  // The flag turns true here and false when the node is destroyed. Nobody retains the node, so
  // draining the autorelease pool at the end of the step frees it.
  node->watch(&alive);
  EXPECT_TRUE(alive);
  h.step();
  EXPECT_FALSE(alive);
}

TEST_F(FrameTest, NodeTimersArePausedWhileTheNodeIsOffStage) {
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  engine::Node* node = engine::Node::create();
  // The test's own reference carries the node over the frames in which it has no parent; without
  // it the autorelease at the end of the first step would destroy it.
  node->retain();
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, 0.f, "tick");
  EXPECT_TRUE(node->isScheduled("tick"));
  h.step();
  EXPECT_EQ(ticks, 0);
  scene->addChild(node);
  h.step();
  EXPECT_EQ(ticks, 1);
  // Passing false skips the cleanup, so the timer stays registered and merely pauses. That is why
  // it ticks again below without a new schedule call.
  node->removeFromParentAndCleanup(false);
  h.step();
  EXPECT_EQ(ticks, 1);
  scene->addChild(node);
  h.step();
  EXPECT_EQ(ticks, 2);
  node->release();
}

struct DesignCase {
  float frameW, frameH;
  float designW;
  float scale;
};

class DesignResolutionTest : public testing::TestWithParam<DesignCase> {};

TEST_P(DesignResolutionTest, ShowAllScalesByTheSmallerRatio) {
  const DesignCase& c = GetParam();
  EngineHarness h(engine::Size(c.frameW, c.frameH));
  Director* director = Director::getInstance();
  EXPECT_FLOAT_EQ(director->getWinSize().width, c.designW);
  EXPECT_FLOAT_EQ(director->getWinSize().height, 720.f);
  EXPECT_FLOAT_EQ(director->getOpenGLView()->getScaleX(), c.scale);
  EXPECT_FLOAT_EQ(director->getOpenGLView()->getScaleY(), c.scale);
  EXPECT_EQ(director->getVisibleSize(), director->getWinSize());
  EXPECT_EQ(director->getVisibleOrigin(), engine::Vec2(0.f, 0.f));
}

// The scale is the smaller of width/1280 and height/720. For 2340x1080 these are 1.83 and 1.5, so
// the scale is 1.5 and the width stays 1280. For 1280x800 the height gives 1.11, and the design
// width shrinks to 1280 / 1.11 = 1152 so that the picture fits.
INSTANTIATE_TEST_SUITE_P(Frames, DesignResolutionTest,
                         testing::Values(DesignCase{1280, 720, 1280, 1.f}, DesignCase{1920, 1080, 1280, 1.5f},
                                         DesignCase{2340, 1080, 1280, 1.5f},
                                         DesignCase{1280, 800, 1152, 800.f / 720.f},
                                         DesignCase{1024, 768, 960, 768.f / 720.f}));

TEST(GLViewTest, ShowAllLetterboxesAWiderFrame) {
  engine::GLView view;
  view.setFrameSize(2340.f, 1080.f);
  view.setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::SHOW_ALL);
  engine::Rect vp = view.getViewPortRect();
  // The scale is 1080 / 720 = 1.5, so the picture is 1280 * 1.5 = 1920 wide. The 420 pixels left
  // over are split into bars of 210 on either side.
  EXPECT_FLOAT_EQ(vp.size.width, 1920.f);
  EXPECT_FLOAT_EQ(vp.origin.x, 210.f);
  EXPECT_FLOAT_EQ(vp.origin.y, 0.f);
  // The top-left pixel of the picture is the design area's top-left corner.
  engine::Vec2 p = view.convertFrameToDesign(engine::Vec2(210.f, 0.f));
  EXPECT_FLOAT_EQ(p.x, 0.f);
  // Frame y grows downwards and design y upwards, so frame row 0 becomes design height 720.
  EXPECT_FLOAT_EQ(p.y, 720.f);
}

}  // namespace
}  // namespace enginetest
