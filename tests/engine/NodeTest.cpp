// Children, z-order, lookup, ownership and geometry of nodes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LifecycleRecorder.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "support/EngineHarness.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using testsupport::EngineHarness;

// Each name is followed by a space, so expected strings end in one too, and a parent without
// children gives an empty string.
std::string childNames(const Node* parent) {
  std::string out;
  for (const Node* c : parent->getChildren()) out += c->getName() + " ";
  return out;
}

// The caller does not own the returned node; it must be added to a parent or retained before the
// pool drains.
Node* named(const std::string& name) {
  Node* n = Node::create();
  n->setName(name);
  return n;
}

class NodeTest : public testing::Test {
 protected:
  EngineHarness h;
};

// Lower z comes first and equal z keeps the order of adding: d at -1, then b and e at 0, then a
// and c at 1.
TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
  Node* root = Node::create();
  root->addChild(named("a"), 1);
  root->addChild(named("b"), 0);
  root->addChild(named("c"), 1);
  root->addChild(named("d"), -1);
  root->addChild(named("e"), 0);
  EXPECT_EQ(childNames(root), "d b e a c ");
  // A z change puts the node last among its new equals.
  root->getChildByName("a")->setLocalZOrder(1);
  // The node a already had z 1, yet setting the same value again still moves it behind c.
  EXPECT_EQ(childNames(root), "d b e c a ");
  root->getChildByName("b")->setLocalZOrder(2);
  EXPECT_EQ(childNames(root), "d e c a b ");
  EXPECT_EQ(root->getChildByName("b")->getLocalZOrder(), 2);
}

// Tags need not be unique. With x and y both tagged 3001, lookup and the first removal take x, the
// earlier one, and y stays until the second removal.
TEST_F(NodeTest, LookupByTagReturnsTheFirstMatchAndRemovalByTagTakesOne) {
  Node* root = Node::create();
  root->addChild(named("x"), 0, 3001);
  root->addChild(named("y"), 0, 3001);
  EXPECT_EQ(root->getChildByTag(3001)->getName(), "x");
  EXPECT_EQ(root->getChildByTag(7), nullptr);
  EXPECT_EQ(root->getChildByName("y")->getTag(), 3001);
  root->removeChildByTag(3001);
  EXPECT_EQ(childNames(root), "y ");
  root->removeChildByTag(3001, true);
  EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AddChildRetainsAndRemovalReleases) {
  bool alive = false;
  RecNode* child = RecNode::make("c", nullptr);
  child->watch(&alive);
  Node* root = Node::create();
  // The step below drains the pool, which would destroy a root that nobody had retained.
  root->retain();
  root->addChild(child);
  h.step();  // the autorelease reference is gone; the parent's remains
  EXPECT_TRUE(alive);
  // Of the two references, one from creation and one from addChild, only the parent's is left
  // after the step.
  EXPECT_EQ(child->getReferenceCount(), 1u);
  EXPECT_EQ(child->getParent(), root);
  root->removeAllChildren();
  // The parent held the last reference, so the child is destroyed during the removal, with no
  // further step needed.
  EXPECT_FALSE(alive);
  root->release();
}

// The second addChild is refused with a log message, not treated as a move. To change parents, a
// node has to be removed from the old one first.
TEST_F(NodeTest, AChildWithAParentIsNotAddedTwice) {
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  a->addChild(c);
  b->addChild(c);
  EXPECT_EQ(c->getParent(), a);
  EXPECT_EQ(b->getChildrenCount(), 0u);
  EXPECT_TRUE(h.logContains("already has a parent"));
}

TEST_F(NodeTest, ANodeIsNotAddedUnderItself) {
  Node* a = Node::create();
  Node* b = Node::create();
  a->addChild(b);
  // This would close a loop. The node a has no parent, so the check for an existing parent cannot
  // catch it; the ancestors of b have to be looked at.
  b->addChild(a);
  a->addChild(a);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(b->getChildrenCount(), 0u);
  EXPECT_TRUE(h.logContains("under itself"));
}

// Colour stays with the parent, and opacity reaches the child only once cascading is switched on.
// The child's own opacity is 255, so it then shows the parent's 100.
TEST_F(NodeTest, ColourDoesNotCascadeToChildren) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setColor(engine::Color3B(166, 166, 166));
  EXPECT_EQ(child->getColor(), engine::Color3B::white());
  parent->setOpacity(100);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(NodeTest, UserObjectIsRetainedWhileSet) {
  Node* owner = Node::create();
  Node* object = Node::create();
  owner->setUserObject(object);
  // One reference dates from creation and still waits in the pool; the second is the owner's and
  // goes away when the user object is set to null.
  EXPECT_EQ(object->getReferenceCount(), 2u);
  owner->setUserObject(nullptr);
  EXPECT_EQ(object->getReferenceCount(), 1u);
  int data = 4;
  owner->setUserData(&data);
  // User data is a plain pointer, here to a local variable, and comes back unchanged.
  EXPECT_EQ(owner->getUserData(), &data);
}

TEST_F(NodeTest, LayerColorCoversTheWindowOrTheGivenSize) {
  engine::LayerColor* full = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150));
  // Without a size the layer takes the 1280 by 720 window. The alpha of the given colour becomes
  // the node's opacity, and the other three channels its colour.
  EXPECT_EQ(full->getContentSize(), Size(1280.f, 720.f));
  EXPECT_EQ(full->getOpacity(), 150);
  EXPECT_EQ(full->getColor(), engine::Color3B::black());
  engine::LayerColor* square = engine::LayerColor::create(engine::Color4B(0, 0, 0, 230), 50.f, 50.f);
  EXPECT_EQ(square->getContentSize(), Size(50.f, 50.f));
  EXPECT_EQ(square->getAnchorPoint(), Vec2(0.f, 0.f));
}

// One row of the bounding box table: the transform to apply and the box expected in the parent's
// coordinates. The text in what is printed on failure to tell which row broke.
struct BoxCase {
  const char* what;
  Vec2 position;
  Vec2 anchor;
  Size size;
  float scaleX, scaleY;
  float rotation;
  Rect expected;
};

class BoundingBoxTest : public testing::TestWithParam<BoxCase> {
 protected:
  EngineHarness h;
};

TEST_P(BoundingBoxTest, IsTheAxisAlignedBoxOfTheTransformedContent) {
  const BoxCase& c = GetParam();
  Node* n = Node::create();
  n->setPosition(c.position);
  n->setAnchorPoint(c.anchor);
  n->setContentSize(c.size);
  n->setScaleX(c.scaleX);
  n->setScaleY(c.scaleY);
  n->setRotation(c.rotation);
  // Rotation goes through floating-point sines and cosines, so edges and sizes are compared with a
  // tolerance.
  Rect box = n->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), c.expected.getMinX(), 1e-3) << c.what;
  EXPECT_NEAR(box.getMinY(), c.expected.getMinY(), 1e-3) << c.what;
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.what;
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.what;
}

// Centred: 100 - 0.5 * 30 = 85 and 100 - 0.5 * 40 = 80. Scaled: the size becomes 60 by 20 around
// the same anchor, so the corner is (70, 90). Mirrored: the content runs from x 100 back to 70,
// and the width stays positive. Quarter turn: the clockwise turn sends the 40 high side to the
// right and the 30 wide side down, giving x 100 to 140 and y 70 to 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    testing::Values(
        BoxCase{"plain", {10, 20}, {0, 0}, {30, 40}, 1, 1, 0, Rect(10, 20, 30, 40)},
        BoxCase{"centred", {100, 100}, {0.5f, 0.5f}, {30, 40}, 1, 1, 0, Rect(85, 80, 30, 40)},
        BoxCase{
            "scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {30, 40}, 2, 0.5f, 0, Rect(70, 90, 60, 20)},
        BoxCase{"mirrored", {100, 100}, {0, 0}, {30, 40}, -1, 1, 0, Rect(70, 100, 30, 40)},
        BoxCase{"quarter turn", {100, 100}, {0, 0}, {30, 40}, 1, 1, 90, Rect(100, 70, 40, 30)},
        BoxCase{
            "half turn about the centre", {0, 0}, {0.5f, 0.5f}, {30, 40}, 1, 1, 180, Rect(-15, -20, 30, 40)},
        BoxCase{"zero size", {5, 5}, {0.5f, 0.5f}, {0, 0}, 1, 1, 0, Rect(5, 5, 0, 0)}));

// With y pointing up, a clockwise quarter turn takes the x axis to the negative y axis, so (1, 0)
// lands on (0, -1).
TEST_F(NodeTest, RotationIsClockwise) {
  Node* n = Node::create();
  n->setRotation(90.f);
  Vec2 p = n->convertToWorldSpace(Vec2(1.f, 0.f));
  EXPECT_NEAR(p.x, 0.f, 1e-6);
  EXPECT_NEAR(p.y, -1.f, 1e-6);
}

// The chain mixes offset, mirroring, uneven scale, rotation and skew, so a wrong multiplication
// order or a missing part of the inverse would show. One of the local points lies outside the
// item, since the conversion is not limited to its content.
TEST_F(NodeTest, ConvertToNodeSpaceUndoesConvertToWorldSpaceThroughNestedTransforms) {
  Node* root = Node::create();
  Node* panel = Node::create();
  Node* item = Node::create();
  root->addChild(panel);
  panel->addChild(item);
  root->setPosition(13.f, -7.f);
  panel->setPosition(200.f, 100.f);
  panel->setContentSize(Size(300.f, 200.f));
  panel->setAnchorPoint(Vec2(0.5f, 0.5f));
  panel->setScale(-0.75f, 1.5f);
  panel->setRotation(30.f);
  item->setPosition(40.f, 50.f);
  item->setSkewX(10.f);
  item->setContentSize(Size(20.f, 20.f));
  for (Vec2 local : {Vec2(0.f, 0.f), Vec2(3.f, 7.f), Vec2(-50.f, 120.f)}) {
    Vec2 world = item->convertToWorldSpace(local);
    Vec2 back = item->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, local.x, 1e-3);
    EXPECT_NEAR(back.y, local.y, 1e-3);
  }
  // The panel's anchor point maps to its position in the parent.
  Vec2 anchorWorld = panel->convertToWorldSpaceAR(Vec2(0.f, 0.f));
  // The root is only moved, so the panel's position is simply shifted: 200 + 13 = 213 and 100 - 7
  // = 93.
  EXPECT_NEAR(anchorWorld.x, 213.f, 1e-3);
  EXPECT_NEAR(anchorWorld.y, 93.f, 1e-3);
}

TEST_F(NodeTest, IgnoringTheAnchorForPositionPlacesTheCorner) {
  Node* n = Node::create();
  n->setContentSize(Size(10.f, 10.f));
  n->setAnchorPoint(Vec2(0.5f, 0.5f));
  n->setPosition(100.f, 100.f);
  n->setIgnoreAnchorPointForPosition(true);
  // The position now names the lower left corner. With the anchor in effect the box would start at
  // (95, 95).
  EXPECT_EQ(n->getBoundingBox(), Rect(100.f, 100.f, 10.f, 10.f));
}

}  // namespace
}  // namespace enginetest
