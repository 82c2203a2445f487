/*
 * Builds the rounded rectangle mask for a 200 by 60 size and expects a single polygon outlined by
 * getRoundedRectPoints with the same arguments. The pool is drained last because polygon refers
 * into the node's own list.
 */
#include <gtest/gtest.h>

#include "core/GameUtils.h"
#include "engine/DrawNode.h"
#include "engine/Ref.h"

namespace {

TEST(RoundedRectMask, OneFilledPolygonWithoutBorder) {
  const engine::Color4F fill(0, 0, 0, 0.6f);
  engine::DrawNode* node = GameUtils::createRoundedRectMaskNode(engine::Size(200, 60), 5, 10, fill);
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->getPrimitives().size(), 1u);
  const auto& polygon = node->getPrimitives()[0];
  EXPECT_EQ(polygon.kind, engine::DrawNode::Kind::POLYGON);
  EXPECT_EQ(polygon.points, GameUtils::getRoundedRectPoints(engine::Size(200, 60), 5, 10));
  EXPECT_EQ(polygon.fillColor, fill);
  EXPECT_EQ(polygon.borderWidth, 0.0f);
  engine::AutoreleasePool::drain();
}

}  // namespace
