/*
 * Drives actions and timers frame by frame and checks when they are stepped, stopped and freed.
 * Tests add work with run(), which uses the fixture's node_ unless given another target, and
 * advance time with frames(). RecordingAction notes its updates, stops and destruction in a
 * journal that outlives it. Many tests drain the autorelease pool first, so that the manager or a
 * parent holds the last reference and the destroyed counters show when it lets go. The expected
 * frame numbers come from framesToFinish(), which takes into account that the first step counts
 * zero time.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/Actions.h"

namespace {

using namespace engine;
using actiontest::ActionFixture;
using actiontest::framesToFinish;
using actiontest::kFrame;
using actiontest::ProbeNode;

// An interval action that writes down what the manager does with it.
class RecordingAction : public ActionInterval {
 public:
  // Kept outside the action because the destructor still writes to it; what it holds can be read
  // after the action is gone.
  struct Journal {
    std::vector<float> updates;
    int stops = 0;
    int destroyed = 0;
  };
  // The caller gets an autoreleased action and must run or retain it before the pool is drained.
  static RecordingAction* create(float duration, Journal* journal) {
    auto* action = new RecordingAction();
    action->initWithDuration(duration);
    action->journal_ = journal;
    action->autorelease();
    return action;
  }
  ~RecordingAction() override { ++journal_->destroyed; }
  // A clone shares the journal, so its updates and stops are added to those of the original.
  RecordingAction* clone() const override { return create(duration_, journal_); }
  void update(float t) override { journal_->updates.push_back(t); }
  void stop() override {
    ++journal_->stops;
    ActionInterval::stop();
  }

 private:
  Journal* journal_ = nullptr;
};

class ActionManagerTest : public ActionFixture {
 protected:
  // Journals outlive the actions, which the autorelease pool may free after the test body.
  RecordingAction::Journal& newJournal() { return journals_.emplace_back(); }

 private:
  // A deque, because adding at the end leaves earlier elements in place; a vector could move them
  // and break the references held by tests and actions.
  std::deque<RecordingAction::Journal> journals_;
};

TEST_F(ActionManagerTest, FirstStepCountsZeroThenEachFrameAddsItsTime) {
  auto& journal = newJournal();
  run(RecordingAction::create(3 * kFrame, &journal));
  // The steps are at 0, 1/3, 2/3 and 1 of the duration, so four frames finish it and the fifth
  // must add nothing.
  frames(5);
  ASSERT_EQ(journal.updates.size(), 4u);
  EXPECT_FLOAT_EQ(journal.updates[0], 0.f);
  EXPECT_NEAR(journal.updates[1], 1.f / 3, 1e-5);
  EXPECT_NEAR(journal.updates[2], 2.f / 3, 1e-5);
  // Compared exactly: the last update must be 1 itself, whatever rounding the added frame times
  // bring.
  EXPECT_EQ(journal.updates[3], 1.f);
}

TEST_F(ActionManagerTest, FinishedActionIsStoppedOnceAndReleased) {
  auto& journal = newJournal();
  run(RecordingAction::create(0.1f, &journal));
  // Drops the reference left by create(), so the manager's own is the last one.
  AutoreleasePool::drain();
  EXPECT_EQ(journal.destroyed, 0);  // the manager keeps it
  frames(framesToFinish(0.1));
  EXPECT_EQ(journal.stops, 1);
  EXPECT_EQ(journal.destroyed, 1);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TargetIsRetainedWhileItsActionsRun) {
  int destroyed = 0;
  auto* node = ProbeNode::create(&destroyed);
  run(MoveBy::create(0.1f, Vec2(1, 1)), node);
  // The node has no parent, so from here on only the running action keeps it alive.
  AutoreleasePool::drain();
  EXPECT_EQ(destroyed, 0);
  frames(framesToFinish(0.1));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionManagerTest, RemovedActionIsStoppedAndNeverSteppedAgain) {
  auto& journal = newJournal();
  Action* action = run(RecordingAction::create(1.f, &journal));
  frames(3);
  manager()->removeAction(action);
  EXPECT_EQ(journal.stops, 1);
  frames(3);
  EXPECT_EQ(journal.updates.size(), 3u);
  // Removal gives up the manager's reference, but the pool was not drained yet and still has its
  // own.
  EXPECT_EQ(journal.destroyed, 0);  // still autoreleased
  AutoreleasePool::drain();
  EXPECT_EQ(journal.destroyed, 1);
}

TEST_F(ActionManagerTest, ActionRemovedByAnEarlierCallbackInTheSameUpdateIsNotStepped) {
  auto& journal = newJournal();
  Action* victim = nullptr;
  // The callback captures victim by reference and runs in the first frame, after the assignment
  // below. It is added first so that it comes before the victim in the same update.
  run(CallFunc::create([&] { manager()->removeAction(victim); }));
  victim = run(RecordingAction::create(1.f, &journal));
  frames(2);
  EXPECT_TRUE(journal.updates.empty());
  EXPECT_EQ(journal.stops, 1);
}

TEST_F(ActionManagerTest, ActionsAddedDuringAnUpdateStartWithTheNextUpdate) {
  auto* parent = ProbeNode::create();
  auto& journal = newJournal();
  // A popup's call-back runs an action on its parent: it steps on the parent's next step.
  run(CallFunc::create([&] { run(RecordingAction::create(kFrame, &journal), parent); }));
  // Frame 1 runs the callback and only registers the new action. Frame 2 steps it with zero time,
  // and frame 3 completes its one-frame duration.
  frames(1);
  EXPECT_TRUE(journal.updates.empty());
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(parent), 1u);
  frames(1);
  EXPECT_EQ(journal.updates, (std::vector<float>{0.f}));
  frames(1);
  EXPECT_EQ(journal.updates, (std::vector<float>{0.f, 1.f}));
}

TEST_F(ActionManagerTest, RetainedCallbackRunsOnTheParentAfterThePopupIsGone) {
  int destroyed = 0, calls = 0;
  RefPtr<Node> parent(ProbeNode::create());
  auto* popup = ProbeNode::create(&destroyed);
  parent->addChild(popup);
  // The test keeps a reference of its own, so the action survives the popup and can be run again
  // after it has finished.
  RefPtr<Action> onClose(CallFunc::create([&] { ++calls; }));
  run(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&, popup] {
                         popup->removeFromParentAndCleanup(true);
                         run(onClose.get(), parent.get());
                       })),
      popup);
  // Leaves the popup to its parent and to the manager, so removing it in the callback can really
  // free it.
  AutoreleasePool::drain();
  frames(framesToFinish(0.1));
  EXPECT_EQ(destroyed, 1);
  // The action was added to the parent during this update, so its call is due in the next frame.
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  // The kept action can run again.
  run(onClose.get(), parent.get());
  frames(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(ActionManagerTest, CallbacksDueTogetherRunInTheOrderTheirActionsWereAdded) {
  std::vector<std::string> order;
  auto* a = ProbeNode::create();
  auto* b = ProbeNode::create();
  run(Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] { order.push_back("b"); })), b);
  run(Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] { order.push_back("a"); })), a);
  run(Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] { order.push_back("b2"); })), b);
  frames(framesToFinish(0.3));
  // Order goes by target first and then by action. b was added before a, so both of its callbacks
  // run first, although a's was added before b2.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "b2", "a"}));
}

TEST_F(ActionManagerTest, CallbackRemovingItsOwnNodeIsSafe) {
  int destroyed = 0;
  RefPtr<Node> parent(ProbeNode::create());
  auto* card = ProbeNode::create(&destroyed);
  parent->addChild(card);
  auto& after = newJournal();
  // The callback removes the node whose sequence is being stepped, so node and sequence must last
  // until that step returns. The third action must never start.
  run(Sequence::create(DelayTime::create(0.1f),
                       CallFunc::create([card] { card->removeFromParentAndCleanup(true); }),
                       RecordingAction::create(1.f, &after)),
      card);
  // A second action on the same node must be dropped along with the running sequence.
  run(MoveBy::create(1.f, Vec2(5, 0)), card);
  AutoreleasePool::drain();  // the parent holds the card's only other reference
  frames(framesToFinish(0.1));
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(after.updates.empty());
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(card), 0u);
}

TEST_F(ActionManagerTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
  int destroyed = 0;
  RefPtr<Node> parent(ProbeNode::create());
  auto* flying = ProbeNode::create(&destroyed);
  parent->addChild(flying);
  bool ranAfter = false;
  run(Sequence::create(MoveTo::create(0.3f, Vec2(40, 40)), RemoveSelf::create(),
                       CallFunc::create([&] { ranAfter = true; })),
      flying);
  AutoreleasePool::drain();
  // One frame before the end the node must still be there, which ties the removal to the exact
  // frame in which the move ends.
  frames(framesToFinish(0.3) - 1);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  frames(1);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(destroyed, 1);
  // Removing the node cleans up its actions, the running sequence included, so what follows
  // RemoveSelf is not reached.
  EXPECT_FALSE(ranAfter);
}

TEST_F(ActionManagerTest, StopAllActionsFromACallbackStopsOnlyThatNode) {
  auto* other = ProbeNode::create();
  auto& mine = newJournal();
  auto& theirs = newJournal();
  // Added first, so it stops the next action on node_ before that one has had a single step, while
  // the other target keeps its three.
  run(CallFunc::create([&] { node_->stopAllActions(); }));
  run(RecordingAction::create(1.f, &mine));
  run(RecordingAction::create(1.f, &theirs), other);
  frames(3);
  EXPECT_TRUE(mine.updates.empty());
  EXPECT_EQ(mine.stops, 1);
  EXPECT_EQ(theirs.updates.size(), 3u);
}

TEST_F(ActionManagerTest, StopAllActionsInsideARepeatForeverCallback) {
  int calls = 0;
  run(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                               // The second call stops the loop from inside its own
                                               // step; the loop must not start a third round
                                               // afterwards.
                                               if (++calls == 2) node_->stopAllActions();
                                             }))));
  frames(100);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 0u);
}

TEST_F(ActionManagerTest, TagLookupTellsWhetherAnActionIsRunning) {
  // The slide-in tagged 104 blocks taps while it runs.
  Action* slide = MoveBy::create(0.5f, Vec2(0, -100));
  slide->setTag(104);
  run(slide);
  // The tag must be found up to the frame before the end and be gone in the last frame itself,
  // since code that waits on it looks for null.
  frames(framesToFinish(0.5) - 1);
  EXPECT_EQ(node_->getActionByTag(104), slide);
  frames(1);
  EXPECT_EQ(node_->getActionByTag(104), nullptr);
}

TEST_F(ActionManagerTest, StopByTagRemovesTheFirstOrEveryMatch) {
  auto& a = newJournal();
  auto& b = newJournal();
  auto& c = newJournal();
  Action* first = run(RecordingAction::create(1.f, &a));
  Action* second = run(RecordingAction::create(1.f, &b));
  Action* third = run(RecordingAction::create(1.f, &c));
  first->setTag(1);
  second->setTag(1);
  third->setTag(2);
  // Stops only the match that was added first, so the second action with this tag is found next.
  node_->stopActionByTag(1);
  EXPECT_EQ(a.stops, 1);
  EXPECT_EQ(node_->getActionByTag(1), second);
  // Adds another action with tag 1, so that two matches are running when the next call has to
  // remove both.
  run(RecordingAction::create(1.f, &a))->setTag(1);
  node_->stopAllActionsByTag(1);
  EXPECT_EQ(node_->getActionByTag(1), nullptr);
  EXPECT_EQ(node_->getActionByTag(2), third);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
  // The invalid tag matches nothing here, so the action with tag 2 goes on running.
  node_->stopActionByTag(Action::INVALID_TAG);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, PausedTargetDoesNotAdvance) {
  auto& journal = newJournal();
  run(RecordingAction::create(0.5f, &journal));
  frames(1);
  manager()->pauseTarget(node_);
  EXPECT_TRUE(manager()->isTargetPaused(node_));
  // Paused frames must add neither updates nor time, or the count after resuming would come out
  // short.
  frames(100);
  EXPECT_EQ(journal.updates.size(), 1u);
  manager()->resumeTarget(node_);
  // One frame was spent before the pause, so one fewer is needed to finish.
  frames(framesToFinish(0.5) - 1);
  EXPECT_EQ(journal.updates.back(), 1.f);
  EXPECT_EQ(journal.stops, 1);
}

TEST_F(ActionManagerTest, ActionAddedPausedWaitsForResume) {
  auto& journal = newJournal();
  // The last argument adds the action already paused. It starts from zero on resuming, as if it
  // had just been added.
  manager()->addAction(RecordingAction::create(0.5f, &journal), node_, true);
  frames(10);
  EXPECT_TRUE(journal.updates.empty());
  manager()->resumeTarget(node_);
  frames(1);
  EXPECT_EQ(journal.updates, (std::vector<float>{0.f}));
}

TEST_F(ActionManagerTest, SameActionAddedTwiceRunsOnce) {
  auto& journal = newJournal();
  Action* action = run(RecordingAction::create(1.f, &journal));
  // Adding a running action again must neither list it twice nor step it twice in a frame.
  run(action);
  EXPECT_EQ(manager()->getNumberOfRunningActionsInTarget(node_), 1u);
  frames(1);
  EXPECT_EQ(journal.updates.size(), 1u);
}

TEST_F(ActionManagerTest, NodeCleanupStopsItsActionsAndTimers) {
  auto& journal = newJournal();
  bool fired = false;
  run(RecordingAction::create(1.f, &journal));
  node_->scheduleOnce([&](float) { fired = true; }, 0.1f, "later");
  // Makes sure that the timer is not merely paused, so one left behind by cleanup() would fire in
  // the frames below.
  scheduler()->resumeTarget(node_);
  node_->cleanup();
  EXPECT_EQ(journal.stops, 1);
  EXPECT_FALSE(node_->isScheduled("later"));
  frames(20);
  EXPECT_TRUE(journal.updates.empty());
  EXPECT_FALSE(fired);
}

TEST_F(ActionManagerTest, TimerCallbackRemovingItsNodeIsSafe) {
  int destroyed = 0, ticks = 0, otherTicks = 0;
  RefPtr<Node> parent(ProbeNode::create());
  auto* banner = ProbeNode::create(&destroyed);
  parent->addChild(banner);
  // With an interval of 0 it ticks on each frame, so a tick after the removal would show at once.
  scheduler()->schedule([&](float) { ++otherTicks; }, banner, 0.f, false, "every");
  scheduler()->scheduleOnce(
      [&, banner](float) {
        ++ticks;
        banner->removeFromParentAndCleanup(true);
      },
      banner, 0.1f, false, "remove");
  // Gives the manager a reference to the banner, which keeps it alive through the timer callback
  // that removes it.
  run(MoveBy::create(1.f, Vec2(0, 10)), banner);
  AutoreleasePool::drain();
  frames(framesToFinish(0.1));
  // The action manager held the banner until the clean-up dropped its action.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(ticks, 1);
  // The count depends on the frames so far, so it is compared with itself: once the banner is gone
  // it must stand still.
  const int before = otherTicks;
  frames(5);
  EXPECT_EQ(otherTicks, before);
}

TEST_F(ActionManagerTest, DealEndCallbackRunsAfterTheLastFlightLands) {
  // n flights: flight k waits k x 0.1 s and flies 0.3 s; the end call-back is a timer at
  // n x 0.1 + 0.3 s, started in the same frame.
  const int n = 13;
  // -1 marks a flight that never landed, which no frame number can equal.
  std::vector<int> landed(n, -1);
  int ended = -1;
  auto* room = ProbeNode::create();
  for (int k = 0; k < n; ++k) {
    auto* card = ProbeNode::create();
    room->addChild(card);
    // k is captured by value because the loop changes it before the callback runs. The landing is
    // noted ahead of RemoveSelf, which would otherwise cut the sequence off.
    run(Sequence::create(DelayTime::create(k * 0.1f), MoveTo::create(0.3f, Vec2(100, 100)),
                         CallFunc::create([&landed, this, k] { landed[k] = frame_; }), RemoveSelf::create()),
        card);
  }
  // For 13 flights the last one starts at 1.2 s and lands at 1.5 s, and the timer is due at 1.6 s.
  scheduler()->scheduleOnce([&](float) { ended = frame_; }, room, n * 0.1f + 0.3f, false, "dealEnd");
  frames(framesToFinish(n * 0.1 + 0.3) + 1);
  for (int k = 0; k < n; ++k) EXPECT_EQ(landed[k], framesToFinish(k * 0.1 + 0.3)) << "flight " << k;
  EXPECT_GT(ended, landed[n - 1]);
  EXPECT_EQ(ended, framesToFinish(n * 0.1 + 0.3));
  // Each card took itself out of the room, so none may be left.
  EXPECT_EQ(room->getChildrenCount(), 0u);
}

TEST_F(ActionManagerTest, TimerAndActionOfEqualLengthEndInTheSameFrameTimerFirst) {
  std::vector<std::string> order;
  scheduler()->scheduleOnce([&](float) { order.push_back("timer@" + std::to_string(frame_)); }, node_, 0.5f,
                            false, "t");
  run(Sequence::create(DelayTime::create(0.5f),
                       CallFunc::create([&] { order.push_back("action@" + std::to_string(frame_)); })));
  frames(40);
  const std::string at = std::to_string(framesToFinish(0.5));
  // Each entry holds who fired and in which frame, so one comparison checks both the equal frame
  // and that the timer comes first.
  EXPECT_EQ(order, (std::vector<std::string>{"timer@" + at, "action@" + at}));
}

TEST_F(ActionManagerTest, RemoveAllActionsStopsEverything) {
  auto& a = newJournal();
  auto& b = newJournal();
  run(RecordingAction::create(1.f, &a));
  // The second action gets a target of its own, so that clearing must reach beyond node_.
  run(RecordingAction::create(1.f, &b), ProbeNode::create());
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 2u);
  manager()->removeAllActions();
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
  // Removed actions are stopped, once each, and not just forgotten.
  EXPECT_EQ(a.stops + b.stops, 2);
}

}  // namespace
