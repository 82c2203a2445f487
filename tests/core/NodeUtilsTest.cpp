/*
 * Checks the GameUtils helpers that work on engine nodes: hit tests, tinting, action chaining and
 * the outline of a rounded rectangle. Nodes are built by box() or create() and stay owned by the
 * autorelease pool, so the raw pointers hold until TearDown drains it. The nodes are never put in
 * a running scene; the helpers are called directly and their results read back through getters.
 * Expected numbers are worked out by hand from the box sizes, so a changed size means new
 * expectations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameUtils.h"
#include "engine/ActionsComposite.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace {

using engine::Color3B;
using engine::Node;
using engine::Vec2;

// Must differ from white, which the tests expect of nodes that were left untinted.
const Color3B kGrey(166, 166, 166);

class NodeUtilsTest : public ::testing::Test {
 protected:
  // Runs after the test body, so nodes created there without a parent or a retain live just long
  // enough for the checks.
  void TearDown() override { engine::AutoreleasePool::drain(); }

  // The hit tests rely on a fresh node having its anchor in the lower left corner, so that the box
  // covers x..x+w by y..y+h.
  static Node* box(float x, float y, float w, float h) {
    Node* node = Node::create();
    node->setContentSize(engine::Size(w, h));
    node->setPosition(x, y);
    return node;
  }
};

TEST_F(NodeUtilsTest, TouchOnGrownBoundingBox) {
  Node* button = box(0, 0, 100, 50);
  struct Case {
    Vec2 point;
    float sx, sy;
    bool hit;
  };
  // The box grows around its centre (50, 25): at 1.2 it measures 120 x 60 and covers -10..110 by
  // -5..55, so x = -9 hits and x = -11 misses.
  const Case cases[] = {
      {{-9, -4}, 1.2f, 1.2f, true}, {{-11, 0}, 1.2f, 1.2f, false}, {{109, 54}, 1.2f, 1.2f, true},
      {{0, 0}, 1, 1, true},  // edges count
      {{100, 50}, 1, 1, true},      {{-1, 0}, 1, 1, false},        {{50, 51}, 1, 1, false},
      {{5, 5}, 0.5f, 0.5f, false},  // shrunk around the centre: 25..75 x 12.5..37.5
      {{50, 25}, 0.5f, 0.5f, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameUtils::isTouchOnMe(c.point, button, c.sx, c.sy), c.hit) << c.point.x << "," << c.point.y;
  }
  // (50, 25) is the centre and hit even at half scale above, so now only visibility can explain
  // the miss.
  button->setVisible(false);
  EXPECT_FALSE(GameUtils::isTouchOnMe({50, 25}, button, 1, 1));
  EXPECT_FALSE(GameUtils::isTouchOnMe({50, 25}, nullptr, 1, 1));
}

TEST_F(NodeUtilsTest, TouchUsesTheParentSpaceBox) {
  Node* scaled = box(200, 100, 100, 50);
  scaled->setAnchorPoint({0.5f, 0.5f});
  scaled->setScale(2.0f);  // 100..300 x 50..150 in the parent
  // Unscaled, the box would cover 150..250 x 75..125 and miss this point, so the hit proves that
  // the node's own scale counts.
  EXPECT_TRUE(GameUtils::isTouchOnMe({101, 51}, scaled, 1, 1));
  EXPECT_FALSE(GameUtils::isTouchOnMe({99, 100}, scaled, 1, 1));
}

TEST_F(NodeUtilsTest, TouchNodeIsTheFirstHitInListOrder) {
  Node* first = box(0, 0, 100, 100);
  Node* second = box(50, 50, 100, 100);
  Node* hidden = box(0, 0, 300, 300);
  hidden->setVisible(false);
  // (60, 60) lies in all three boxes. The hidden one is passed over although it comes first, and
  // swapping the other two swaps the answer.
  EXPECT_EQ(GameUtils::getTouchNode({hidden, first, second}, {60, 60}), first);
  EXPECT_EQ(GameUtils::getTouchNode({second, first}, {60, 60}), second);
  // The first box ends at 100, so the search must go on past a miss.
  EXPECT_EQ(GameUtils::getTouchNode({first, second}, {120, 120}), second);
  EXPECT_EQ(GameUtils::getTouchNode({first, second}, {200, 10}), nullptr);
  // A null entry is skipped and does not end the search.
  EXPECT_EQ(GameUtils::getTouchNode({nullptr, second}, {120, 120}), second);
  EXPECT_EQ(GameUtils::getTouchNode({}, {0, 0}), nullptr);
}

TEST_F(NodeUtilsTest, ColorEffectTintsNodeAndDirectChildrenOnly) {
  Node* button = box(0, 0, 10, 10);
  Node* label = Node::create();
  Node* keep = Node::create();
  keep->setTag(TAG_NO_TINT);
  Node* grandchild = Node::create();
  auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), 10, 10);
  button->addChild(label);
  button->addChild(keep);
  auto* timer = engine::ProgressTimer::create(engine::Sprite::create());
  ASSERT_NE(timer, nullptr);
  button->addChild(dim);
  button->addChild(timer);
  // Its parent gets tinted, so a grandchild that stays white shows that the tint stops after one
  // level.
  label->addChild(grandchild);
  // The layer and the timer are to keep whatever colour they had, so it is recorded before the
  // tint.
  const Color3B dimColour = dim->getColor();
  const Color3B timerColour = timer->getColor();

  GameUtils::applyColorEffect(button, kGrey);
  EXPECT_EQ(button->getColor(), kGrey);
  EXPECT_EQ(label->getColor(), kGrey);
  EXPECT_EQ(keep->getColor(), Color3B::white());
  EXPECT_EQ(grandchild->getColor(), Color3B::white());
  EXPECT_EQ(dim->getColor(), dimColour);
  EXPECT_EQ(timer->getColor(), timerColour);

  // Tinting with white is how the effect is undone.
  GameUtils::applyColorEffect(button, Color3B::white());
  EXPECT_EQ(button->getColor(), Color3B::white());
  EXPECT_EQ(label->getColor(), Color3B::white());
}

TEST_F(NodeUtilsTest, ColorEffectOnAnUntintedNodeStillTintsItsChildren) {
  Node* board = box(0, 0, 10, 10);
  // The tag exempts the tagged node alone; its children are still visited.
  board->setTag(TAG_NO_TINT);
  Node* chip = Node::create();
  board->addChild(chip);
  GameUtils::applyColorEffect(board, kGrey);
  EXPECT_EQ(board->getColor(), Color3B::white());
  EXPECT_EQ(chip->getColor(), kGrey);
  GameUtils::applyColorEffect(nullptr, kGrey);  // nothing to do
}

TEST_F(NodeUtilsTest, SequenceNestsToTheLeft) {
  auto* a = engine::DelayTime::create(0.1f);
  auto* b = engine::DelayTime::create(0.2f);
  auto* c = engine::DelayTime::create(0.3f);
  engine::FiniteTimeAction* sequence = GameUtils::gSequenceAction(a, b, c, nullptr);
  ASSERT_NE(sequence, nullptr);
  EXPECT_NEAR(sequence->getDuration(), 0.6f, 1e-6);
  // A single action comes back as it is, with no sequence around it.
  EXPECT_EQ(GameUtils::gSequenceAction(a, nullptr), a);
  // The first null ends the list, so c is dropped and both sides last 0.1 + 0.2 s.
  EXPECT_EQ(GameUtils::gSequenceAction(a, b, nullptr, c)->getDuration(),
            GameUtils::gSequenceAction(a, b)->getDuration());
}

TEST_F(NodeUtilsTest, RoundedRectPoints) {
  const float r = 5, w = 100, h = 40;
  const unsigned n = 10;
  const auto points = GameUtils::getRoundedRectPoints(engine::Size(w, h), r, n);
  // Four corners of n points, plus the first point again to close the outline: 41 for n = 10.
  // Corner i starts at index i * n.
  ASSERT_EQ(points.size(), 4 * n + 1);
  // Each corner starts at its first control point (t = 0) ...
  EXPECT_EQ(points[0], Vec2(0, r));
  EXPECT_EQ(points[n], Vec2(w - r, 0));
  EXPECT_EQ(points[2 * n], Vec2(w, h - r));
  EXPECT_EQ(points[3 * n], Vec2(r, h));
  EXPECT_EQ(points[4 * n], points[0]);
  // ... and never reaches its last one (t = 1 is not emitted).
  EXPECT_NE(points[n - 1], Vec2(r, 0));
  // The midpoint of a corner is the cubic at t = 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8.
  const float k = r * 0.44777155f;
  // Index n / 2 is t = 0.5 only for an even n. Here k is about 2.239, which puts both coordinates
  // at (3 * 2.239 + 5) / 8, about 1.465.
  const Vec2 mid = points[n / 2];
  EXPECT_NEAR(mid.x, (0 + 3 * 0 + 3 * k + r) / 8, 1e-5);
  EXPECT_NEAR(mid.y, (r + 3 * k + 0 + 0) / 8, 1e-5);
  for (const Vec2& p : points) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, w);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, h);
  }
  // With no points per corner the closing point is left out too, so the result is empty and does
  // not hold 4 * 0 + 1 points.
  EXPECT_TRUE(GameUtils::getRoundedRectPoints(engine::Size(w, h), r, 0).empty());
}

}  // namespace
