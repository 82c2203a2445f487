// Touch delivery: front-most first, swallowing, claims, and what is skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "LifecycleRecorder.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "support/EngineHarness.h"

namespace enginetest {
namespace {

using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using testing::ElementsAre;
using testsupport::EngineHarness;

// Each test builds nodes under a running scene, attaches listeners that write to one shared log,
// and compares that log with the exact order expected.
class TouchTest : public testing::Test {
 protected:
  CallLog calls;  // outlives the harness, whose reset still records exits
  EngineHarness h;
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = nullptr;

  // The scene has to be running before touches are sent, since nodes off the stage hear nothing.
  void SetUp() override {
    scene = engine::Scene::create();
    director->runWithScene(scene);
  }

  // The size matters only to tests that ask for a bounding box: the dispatcher itself does not
  // compare touches with it, so a tap anywhere reaches the listener.
  Node* node(Node* parent, const std::string& name, int z = 0) {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize(engine::Size(100.f, 100.f));
    parent->addChild(n, z);
    return n;
  }

  // Notes every phase; claims when `claim`.
  EventListenerTouchOneByOne* listen(Node* target, bool claim, bool swallow = false) {
    auto* l = EventListenerTouchOneByOne::create();
    // The callbacks capture a copy of the name, so they can still log it without reading the node.
    std::string name = target->getName();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, name, claim](Touch*, Event*) {
      calls.push_back(name + ".began");
      // The return value decides what follows: true claims the touch and brings its later phases
      // here, false ends this listener's part in it.
      return claim;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ".moved"); };
    l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ".ended"); };
    l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ".cancelled"); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, target);
    return l;
  }
};

// The order is the drawing order reversed. A child with z of 0 or more lies above its parent and
// one with a negative z below it, so the two children of "back" end up on either side of it.
TEST_F(TouchTest, FrontMostFirst) {
  Node* back = node(scene, "back", 0);
  Node* front = node(scene, "front", 5);
  Node* later = node(scene, "later", 0);  // same z as back, added after it: drawn above it
  Node* child = node(back, "child", 0);
  Node* under = node(back, "under", -1);  // drawn below its parent
  // The listeners are added in a different order from the one expected, which shows that drawing
  // order decides and not registration. None claims, so the log holds began calls alone.
  for (Node* n : {back, front, later, child, under}) listen(n, false);
  h.tap(Vec2(10.f, 10.f));
  EXPECT_THAT(calls, ElementsAre("front.began", "later.began", "child.began", "back.began", "under.began"));
}

// "back" would claim too, but it never sees the began and so gets no end either.
TEST_F(TouchTest, SwallowingClaimStopsTheBeganOfTheRest) {
  Node* back = node(scene, "back");
  Node* front = node(scene, "front", 1);
  listen(back, true);
  listen(front, true, true);
  h.tap(Vec2(1.f, 1.f));
  EXPECT_THAT(calls, ElementsAre("front.began", "front.ended"));
}

// Same layout as the swallowing case. With two claimers the end is also delivered front to back.
TEST_F(TouchTest, ClaimWithoutSwallowLetsTheTouchThrough) {
  Node* back = node(scene, "back");
  Node* front = node(scene, "front", 1);
  listen(back, true);
  listen(front, true, false);
  h.tap(Vec2(1.f, 1.f));
  EXPECT_THAT(calls, ElementsAre("front.began", "back.began", "front.ended", "back.ended"));
}

TEST_F(TouchTest, MovesAndEndsGoOnlyToClaimers) {
  Node* back = node(scene, "back");
  Node* front = node(scene, "front", 1);
  listen(back, true);
  listen(front, false);
  // Two move steps give two moved calls, both to "back"; "front" declined the began and hears no
  // more.
  h.drag(Vec2(0.f, 0.f), Vec2(30.f, 0.f), 2);
  EXPECT_THAT(calls, ElementsAre("front.began", "back.began", "back.moved", "back.moved", "back.ended"));
}

TEST_F(TouchTest, CancelReachesOnlyClaimersAndEndsTheTouch) {
  Node* back = node(scene, "back");
  Node* front = node(scene, "front", 1);
  listen(back, true);
  listen(front, false);
  h.touchDown(Vec2(1.f, 1.f), 7);
  // The cancel is queued and is delivered by the step that follows.
  director->queueTouch(engine::TouchPhase::Cancelled, 7, Vec2(1.f, 1.f));
  h.step();
  EXPECT_EQ(director->getEventDispatcher()->getActiveTouchCount(), 0u);
  // The cancelled touch is over: its late move and end reach nobody.
  h.touchMove(Vec2(5.f, 5.f), 7);
  h.touchUp(Vec2(5.f, 5.f), 7);
  EXPECT_THAT(calls, ElementsAre("front.began", "back.began", "back.cancelled"));
}

TEST_F(TouchTest, MovesOfAnUnknownTouchAreDroppedAndAReusedIdCancelsTheOldTouch) {
  Node* a = node(scene, "a");
  listen(a, true);
  // Touch 3 never began, so there is no claim for its move or end to go to.
  h.touchMove(Vec2(1.f, 1.f), 3);
  h.touchUp(Vec2(1.f, 1.f), 3);
  EXPECT_TRUE(calls.empty());
  // A began whose id is still down (its end was lost) cancels the old touch first.
  h.touchDown(Vec2(1.f, 1.f), 4);
  // The second down with id 4 first cancels the one still open and then begins afresh, so the
  // single up ends the new touch and leaves none active.
  h.touchDown(Vec2(2.f, 2.f), 4);
  h.touchUp(Vec2(2.f, 2.f), 4);
  EXPECT_THAT(calls, ElementsAre("a.began", "a.cancelled", "a.began", "a.ended"));
  EXPECT_EQ(director->getEventDispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(TouchTest, InvisibleNodesAndTheirDescendantsAreSkipped) {
  Node* panel = node(scene, "panel", 1);
  Node* button = node(panel, "button");
  Node* hidden = node(scene, "hidden", 2);
  Node* base = node(scene, "base");
  listen(button, false);
  listen(hidden, false);
  listen(base, false);
  // The button's own visible flag is untouched; it is skipped because its parent is hidden.
  panel->setVisible(false);
  hidden->setVisible(false);
  h.tap(Vec2(1.f, 1.f));
  EXPECT_THAT(calls, ElementsAre("base.began"));
}

TEST_F(TouchTest, DisabledListenerAndNodeOffStageAreSkipped) {
  Node* a = node(scene, "a");
  // Never added to a parent, so its listener is registered but stays silent.
  Node* loose = Node::create();
  loose->setName("loose");
  listen(a, false)->setEnabled(false);
  listen(loose, false);
  h.tap(Vec2(1.f, 1.f));
  EXPECT_TRUE(calls.empty());
}

TEST_F(TouchTest, TouchCarriesItsLocations) {
  Node* a = node(scene, "a");
  auto* l = EventListenerTouchOneByOne::create();
  Vec2 start, previous, location, delta;
  int id = -1;
  // Without this claim the moves would not arrive and the locals would keep their initial values.
  l->onTouchBegan = [&](Touch*, Event*) { return true; };
  // Each move overwrites the locals, so the checks below see the last one: previous is (8, 9),
  // where the first move ended, and delta is (10 - 8, 19 - 9) = (2, 10).
  l->onTouchMoved = [&](Touch* t, Event*) {
    start = t->getStartLocation();
    previous = t->getPreviousLocation();
    location = t->getLocation();
    delta = t->getDelta();
    id = t->getID();
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, a);
  h.touchDown(Vec2(5.f, 5.f), 3);
  h.touchMove(Vec2(8.f, 9.f), 3);
  h.touchMove(Vec2(10.f, 19.f), 3);
  h.touchUp(Vec2(10.f, 19.f), 3);
  EXPECT_EQ(start, Vec2(5.f, 5.f));
  EXPECT_EQ(previous, Vec2(8.f, 9.f));
  EXPECT_EQ(location, Vec2(10.f, 19.f));
  EXPECT_EQ(delta, Vec2(2.f, 10.f));
  EXPECT_EQ(id, 3);
}

TEST_F(TouchTest, NodeMayRemoveItselfFromItsOwnTouchCallback) {
  Node* table = node(scene, "table", 1);
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [&](Touch*, Event*) { return true; };
  l->onTouchEnded = [table, this](Touch*, Event*) {
    // The callback goes on to use its captures after this call, so the listener must stay alive
    // until the callback returns even though its node has just left the scene.
    table->removeFromParent();
    calls.push_back("removed");
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, table);
  h.tap(Vec2(1.f, 1.f));
  h.step();
  EXPECT_THAT(calls, ElementsAre("removed"));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // Removing the node takes its listener along; nothing here removes the listener by hand.
  EXPECT_EQ(director->getEventDispatcher()->getListenerCount(EventListenerTouchOneByOne::LISTENER_ID), 0u);
}

TEST_F(TouchTest, FixedPriorityTouchListenersCanGoBeforeOrAfterTheSceneGraph) {
  Node* a = node(scene, "a");
  listen(a, false);
  // The inner callback copies the name, because the parameter refers to a temporary string that is
  // gone by the time a touch arrives.
  auto fixed = [&](const std::string& name, int priority) {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, name](Touch*, Event*) {
      calls.push_back(name);
      return false;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(l, priority);
  };
  // Added before "before" on purpose: the sign of the priority sets the order. Negative values run
  // ahead of the scene graph and positive ones after it.
  fixed("after", 1);
  fixed("before", -1);
  h.tap(Vec2(1.f, 1.f));
  EXPECT_THAT(calls, ElementsAre("before", "a.began", "after"));
}

TEST_F(TouchTest, HitTestByBoundingBoxFollowsScaleAnchorAndRotation) {
  Node* button = node(scene, "button");
  button->setAnchorPoint(Vec2(0.5f, 0.5f));
  button->setPosition(200.f, 200.f);
  button->setScale(2.f);
  Vec2 hitAt;
  bool hit = false;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    // A bounding box is in the parent's coordinates, so the touch has to be converted to the
    // parent's space and not to the button's own.
    hit = button->getBoundingBox().containsPoint(button->getParent()->convertTouchToNodeSpace(t));
    hitAt = t->getLocation();
    // Nothing is claimed, so each tap calls this once and leaves no touch behind.
    return false;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
  // Scaled by 2 around its centre, the 100-point button covers 100 to 300 on both axes.
  h.tap(Vec2(100.f, 100.f));  // the box's corner: edges are inside
  EXPECT_TRUE(hit);
  // One point left of the edge. The listener still runs and sets hit back to false, so the hit
  // test belongs to the callback.
  h.tap(Vec2(99.f, 200.f));
  EXPECT_FALSE(hit);
  button->setRotation(45.f);
  // 200 - 141.4 is about 58.6, so x = 60 is now inside, although it was outside before the
  // rotation.
  h.tap(Vec2(60.f, 200.f));  // the rotated square's box reaches 200 - 100*sqrt(2)
  EXPECT_TRUE(hit);
  // Taps the button at its centre, which is its position because the anchor is in the middle.
  h.tapNode(button);
  EXPECT_EQ(hitAt, Vec2(200.f, 200.f));
}

}  // namespace
}  // namespace enginetest
