// Custom events: order, and what a handler may do while a dispatch runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "LifecycleRecorder.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "support/EngineHarness.h"

namespace enginetest {
namespace {

using engine::EventCustom;
using engine::EventDispatcher;
using engine::EventListenerCustom;
using testing::ElementsAre;
using testsupport::EngineHarness;

// Gives each test a fresh call log and harness. The add helper registers a listener that writes
// its label into calls, so a dispatch can be read back as a list of labels in the order they ran.
class EventDispatcherTest : public testing::Test {
 protected:
  CallLog calls;  // outlives the harness, whose reset still records exits
  EngineHarness h;
  // Members are set up in the order they are declared, so the harness exists before the director
  // is asked for its dispatcher.
  EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

  EventListenerCustom* add(const std::string& label, int priority, const std::string& event = "E") {
    // The label is captured by value because the handler runs long after add has returned and its
    // argument is gone.
    auto* l = EventListenerCustom::create(event, [this, label](EventCustom*) { calls.push_back(label); });
    dispatcher->addEventListenerWithFixedPriority(l, priority);
    return l;
  }
};

TEST_F(EventDispatcherTest, LowestPriorityFirstAndEqualPrioritiesInRegistrationOrder) {
  add("p5", 5);
  add("p1a", 1);
  add("m1", -1);
  add("p1b", 1);
  add("p3", 3);
  // Listens to F, so its label must be missing from the result although its priority fits in the
  // middle.
  add("other", 1, "F");
  dispatcher->dispatchCustomEvent("E");
  // The negative priority runs first. p1a and p1b share priority 1 and keep the order in which
  // they were added, even though m1 was added between them.
  EXPECT_THAT(calls, ElementsAre("m1", "p1a", "p1b", "p3", "p5"));
}

TEST_F(EventDispatcherTest, UserDataReachesTheHandler) {
  int payload = 7;
  void* seen = nullptr;
  dispatcher->addCustomEventListener("E", [&](EventCustom* e) {
    seen = e->getUserData();
    EXPECT_EQ(e->getEventName(), "E");
  });
  // The pointer is handed through unchanged, and the handler has finished by the time the call
  // returns, so a local variable can serve as payload.
  dispatcher->dispatchCustomEvent("E", &payload);
  EXPECT_EQ(seen, &payload);
}

TEST_F(EventDispatcherTest, ListenerAddedDuringADispatchMissesTheEventInFlight) {
  dispatcher->addCustomEventListener("E", [&](EventCustom*) {
    calls.push_back("first");
    // Runs on both dispatches. The second one adds another late listener, which again misses the
    // event in flight, so late appears once and not twice.
    add("late", 1);
  });
  dispatcher->dispatchCustomEvent("E");
  EXPECT_THAT(calls, ElementsAre("first"));
  calls.clear();
  dispatcher->dispatchCustomEvent("E");
  EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST_F(EventDispatcherTest, ListenerRemovedAndAddedAgainDuringADispatchWaitsForTheNextOne) {
  EventListenerCustom* second = nullptr;
  // Lets the handler do its work once. Without it the nested dispatch below would call the handler
  // again and recurse without end.
  bool readd = true;
  dispatcher->addCustomEventListener("E", [&](EventCustom*) {
    calls.push_back("first");
    if (!readd) return;
    readd = false;
    // Removing the listener makes the dispatcher give up its reference, so this one keeps the
    // listener alive until it has been added again.
    second->retain();
    dispatcher->removeEventListener(second);
    dispatcher->addEventListenerWithFixedPriority(second, 2);
    second->release();
    dispatcher->dispatchCustomEvent("E");  // a dispatch begun after the re-adding reaches it
  });
  // The handler above captured the variable by reference, so it sees this value although it was
  // created before the assignment.
  second = add("second", 2);
  dispatcher->dispatchCustomEvent("E");
  // The outer dispatch logs first, and the nested one logs first and second. Back in the outer
  // dispatch, second is passed over because it was added again after that dispatch had begun.
  EXPECT_THAT(calls, ElementsAre("first", "first", "second"));
  calls.clear();
  dispatcher->dispatchCustomEvent("E");
  EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(EventDispatcherTest, ListenerRemovedDuringADispatchIsNotCalledAfterwards) {
  EventListenerCustom* second = nullptr;
  dispatcher->addCustomEventListener("E", [&](EventCustom*) {
    calls.push_back("first");
    // second has the next turn when it is removed, so the dispatcher has to notice the removal
    // while it is going through its listeners.
    dispatcher->removeEventListener(second);
  });
  second = add("second", 2);
  add("third", 3);
  dispatcher->dispatchCustomEvent("E");
  EXPECT_THAT(calls, ElementsAre("first", "third"));
  // first and third remain.
  EXPECT_EQ(dispatcher->getListenerCount("E"), 2u);
}

TEST_F(EventDispatcherTest, ListenerMayRemoveItselfAndAllOthersWhileRunning) {
  EventListenerCustom* self = nullptr;
  self = dispatcher->addCustomEventListener("E", [&](EventCustom*) {
    calls.push_back("self");
    // The handler removes the listener that owns it while it is still running, so the dispatcher
    // must hold on to it until the call is over.
    dispatcher->removeEventListener(self);
    // Also takes away next before its turn, which is why it is missing from the log.
    dispatcher->removeCustomEventListeners("E");
    calls.push_back("self.after");  // the captured state is still alive
  });
  add("next", 2);
  h.step();  // drains the pool: only the dispatcher holds the listeners now
  dispatcher->dispatchCustomEvent("E");
  EXPECT_THAT(calls, ElementsAre("self", "self.after"));
  EXPECT_EQ(dispatcher->getListenerCount("E"), 0u);
}

TEST_F(EventDispatcherTest, DispatchIsReentrant) {
  dispatcher->addCustomEventListener("outer", [&](EventCustom*) {
    calls.push_back("outer.begin");
    // The inner event is delivered completely inside this call, so its label falls between
    // outer.begin and outer.end. The outer dispatch then carries on with its own second listener.
    dispatcher->dispatchCustomEvent("inner");
    calls.push_back("outer.end");
  });
  add("outer.second", 2, "outer");
  add("inner", 1, "inner");
  dispatcher->dispatchCustomEvent("outer");
  EXPECT_THAT(calls, ElementsAre("outer.begin", "inner", "outer.end", "outer.second"));
}

TEST_F(EventDispatcherTest, DisabledListenerAndStoppedPropagationAreSkipped) {
  // The listener stays registered but is passed over while it is disabled.
  add("a", 1)->setEnabled(false);
  dispatcher->addEventListenerWithFixedPriority(EventListenerCustom::create("E",
                                                                            [&](EventCustom* e) {
                                                                              calls.push_back("stopper");
                                                                              // Listeners with a later turn miss this event: after
                                                                              // has priority 3 and the stopper 2, so it is not
                                                                              // called.
                                                                              e->stopPropagation();
                                                                            }),
                                                2);
  add("after", 3);
  dispatcher->dispatchCustomEvent("E");
  EXPECT_THAT(calls, ElementsAre("stopper"));
}

TEST_F(EventDispatcherTest, NodeBoundListenerHearsOnlyWhileItsNodeRunsAndDiesWithIt) {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  engine::Node* node = engine::Node::create();
  // The node is not in the running scene yet, so the listener is registered but hears nothing.
  // Adding the node to the scene is enough to let it hear, with no second registration.
  dispatcher->addEventListenerWithSceneGraphPriority(
      EventListenerCustom::create("E", [&](EventCustom*) { calls.push_back("node"); }), node);
  dispatcher->dispatchCustomEvent("E");
  EXPECT_TRUE(calls.empty());
  scene->addChild(node);
  dispatcher->dispatchCustomEvent("E");
  EXPECT_THAT(calls, ElementsAre("node"));
  node->removeFromParent();
  // Draining the pool drops the last reference to the node, and its listener is unregistered along
  // with it.
  h.step();
  EXPECT_EQ(dispatcher->getListenerCount("E"), 0u);
}

TEST_F(EventDispatcherTest, NodeDestroyedByAHandlerLosesItsOtherListenersAtOnce) {
  engine::Scene* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  engine::Node* node = engine::Node::create();
  scene->addChild(node);
  h.step();  // only the scene holds the node now
  dispatcher->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("E",
                                                                                 [&](EventCustom*) {
                                                                                   calls.push_back("first");
                                                                                   // The scene held the only reference, so the node is
                                                                                   // destroyed here, in the middle of a handler bound
                                                                                   // to it. The handler must not touch the node after
                                                                                   // this line.
                                                                                   node->removeFromParent();
                                                                                 }),
                                                     node);
  dispatcher->addEventListenerWithSceneGraphPriority(
      EventListenerCustom::create("E", [&](EventCustom*) { calls.push_back("second"); }), node);
  add("fixed", 1);
  dispatcher->dispatchCustomEvent("E");
  // second was bound to the destroyed node and is dropped within the same dispatch, while fixed
  // does not depend on the node and still runs. It is also the one listener counted below.
  EXPECT_THAT(calls, ElementsAre("first", "fixed"));
  EXPECT_EQ(dispatcher->getListenerCount("E"), 1u);
}

TEST_F(EventDispatcherTest, ZeroFixedPriorityIsRefused) {
  auto* l = EventListenerCustom::create("E", [&](EventCustom*) { calls.push_back("zero"); });
  // The dispatcher does not take a fixed priority of 0: the listener stays unregistered and is not
  // called, so a caller has to pick a value below or above zero.
  dispatcher->addEventListenerWithFixedPriority(l, 0);
  dispatcher->dispatchCustomEvent("E");
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(l->isRegistered());
}

}  // namespace
}  // namespace enginetest
