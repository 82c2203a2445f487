/*
 * Helpers for scene nodes: hit tests on bounding boxes, tinting, the outline of a rounded
 * rectangle and the chaining of actions. getTouchNode asks isTouchOnMe about each node at its
 * plain size and returns the first hit, so the order of the list decides between overlapping
 * nodes.
 */
#include <array>

#include "core/GameUtils.h"
#include "engine/ActionsComposite.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"

// Grows the box about its centre, so half of the growth goes to each side. A box 100 wide with
// scaleX 1.2 gains 20 and starts 10 further left; a scale below 1 shrinks it.
bool GameUtils::isTouchOnMe(const engine::Vec2& point, const engine::Node* node, float scaleX, float scaleY) {
  if (node == nullptr || !node->isVisible()) return false;
  engine::Rect box = node->getBoundingBox();
  const float growX = (scaleX - 1.0f) * box.size.width;
  const float growY = (scaleY - 1.0f) * box.size.height;
  box.origin.x -= growX / 2.0f;
  box.origin.y -= growY / 2.0f;
  box.size.width += growX;
  box.size.height += growY;
  return box.containsPoint(point);
}

engine::Node* GameUtils::getTouchNode(const std::vector<engine::Node*>& nodes, const engine::Vec2& point) {
  for (engine::Node* node : nodes) {
    if (isTouchOnMe(point, node, 1.0f, 1.0f)) return node;
  }
  return nullptr;
}

namespace {

bool keepsOwnColour(const engine::Node* node) {
  if (node->getTag() == TAG_NO_TINT) return true;
  return dynamic_cast<const engine::LayerColor*>(node) != nullptr ||
         dynamic_cast<const engine::ProgressTimer*>(node) != nullptr;
}

}  // namespace

void GameUtils::applyColorEffect(engine::Node* node, const engine::Color3B& color) {
  if (node == nullptr) return;
  // The node itself is exempt only by its tag: a LayerColor or ProgressTimer passed in is tinted,
  // though as a child it would be skipped. Exempting the node does not exempt its children, and
  // the loop below stops at direct children.
  if (node->getTag() != TAG_NO_TINT) node->setColor(color);
  for (engine::Node* child : node->getChildren()) {
    if (child != nullptr && !keepsOwnColour(child)) child->setColor(color);
  }
}

std::vector<engine::Vec2> GameUtils::getRoundedRectPoints(const engine::Size& size, float radius,
                                                          unsigned segments) {
  using engine::Vec2;
  const float r = radius;
  const float k = r * 0.44777155f;  // control distance of a cubic quarter circle
  const float w = size.width;
  const float h = size.height;
  const std::array<std::array<Vec2, 4>, 4> corners = {{
      {Vec2(0, r), Vec2(0, k), Vec2(k, 0), Vec2(r, 0)},
      {Vec2(w - r, 0), Vec2(w - k, 0), Vec2(w, k), Vec2(w, r)},
      {Vec2(w, h - r), Vec2(w, h - k), Vec2(w - k, h), Vec2(w - r, h)},
      {Vec2(r, h), Vec2(k, h), Vec2(0, h - k), Vec2(0, h - r)},
  }};
  std::vector<Vec2> points;
  // Must come before the division by segments and before front(), which needs at least one point.
  if (segments == 0) return points;
  points.reserve(4 * segments + 1);
  const float step = 1.0f / static_cast<float>(segments);
  for (const auto& p : corners) {
    float t = 0.0f;
    // The loop counts in integers, so rounding in t cannot change the number of points. With 4
    // segments t takes 0, 0.25, 0.5 and 0.75 at each corner: 16 points, and 17 with the closing
    // one.
    for (unsigned j = 0; j < segments; ++j, t += step) {
      const float u = 1.0f - t;
      const float b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
      points.emplace_back(b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x,
                          b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y);
    }
  }
  points.push_back(points.front());
  return points;
}

// Nests pairs from the left: A, B, C becomes ((A, B), C). The first null ends the list and later
// actions are dropped; an empty list or a leading null gives null.
engine::FiniteTimeAction* GameUtils::gSequenceActionList(
    const std::vector<engine::FiniteTimeAction*>& actions) {
  engine::FiniteTimeAction* sequence = nullptr;
  for (engine::FiniteTimeAction* action : actions) {
    if (action == nullptr) break;
    sequence = sequence == nullptr ? action : engine::Sequence::createWithTwoActions(sequence, action);
  }
  return sequence;
}
