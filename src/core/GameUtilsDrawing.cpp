/*
 * Builds a filled mask node by drawing the outline from getRoundedRectPoints as one polygon, its
 * border zero wide and fully transparent.
 */
#include "core/GameUtils.h"
#include "engine/DrawNode.h"

engine::DrawNode* GameUtils::createRoundedRectMaskNode(const engine::Size& size, float radius,
                                                       unsigned segments, const engine::Color4F& fillColor) {
  engine::DrawNode* node = engine::DrawNode::create();
  node->drawPolygon(getRoundedRectPoints(size, radius, segments), fillColor, 0.0f,
                    engine::Color4F(0, 0, 0, 0));
  return node;
}
