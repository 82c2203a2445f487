/*
 * Records shapes as Primitive entries and turns them into filled polygons when a snapshot is
 * taken. The draw calls append to one list without drawing, so the order of calls is the order in
 * which appendSnapshot hands the shapes to the writer, and later shapes follow earlier ones.
 * Rectangles are expanded to corners when recorded, while circles and dots keep a centre and
 * radius and become points at snapshot time. Entries stay until clear, so a shape that changes has
 * to be cleared and drawn again.
 */
#include "engine/DrawNode.h"

#include <cmath>

#include "engine/Snapshot.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// Lines are drawn in the snapshot as thin bands of this width.
constexpr float kSnapshotLineWidth = 1.f;
}  // namespace

DrawNode* DrawNode::create() {
  return createNode<DrawNode>();
}

std::vector<Vec2> DrawNode::rectCorners(const Vec2& origin, const Vec2& destination) {
  // The corners go round the edge, so neighbours in the list share a side; the outline loop in
  // appendSnapshot depends on this order.
  return {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
}

// Spaces the points evenly from the starting angle and does not repeat the first point at the end.
// Fewer than 3 segments count as 3, which also avoids dividing by zero. Centre (0, 0), radius 10,
// angle 0 and 4 segments give about (10, 0), (0, 10), (-10, 0), (0, -10).
std::vector<Vec2> DrawNode::circlePoints(const Vec2& center, float radius, float angle, unsigned segments) {
  std::vector<Vec2> points;
  const unsigned count = segments < 3 ? 3 : segments;
  for (unsigned i = 0; i < count; ++i) {
    float a = angle + 2.f * kPi * static_cast<float>(i) / static_cast<float>(count);
    points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
  }
  return points;
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  // Checked before the copy, because points + count needs a real array and a positive count.
  if (!points || count <= 0) return;
  drawPolygon(std::vector<Vec2>(points, points + count), fillColor, borderWidth, borderColor);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  if (points.empty()) return;
  Primitive p{Kind::POLYGON, points, fillColor, borderWidth, borderColor};
  primitives_.push_back(std::move(p));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  primitives_.push_back(Primitive{Kind::SOLID_RECT, rectCorners(origin, destination), color, 0.f, color});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  primitives_.push_back(
      Primitive{Kind::RECT, rectCorners(origin, destination), Color4F(0, 0, 0, 0), 1.f, color});
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               const Color4F& color) {
  Primitive p{Kind::SOLID_CIRCLE, {center}, color, 0.f, color};
  p.radius = radius;
  p.angle = angle;
  // Stored as given; the minimum of 3 is applied in circlePoints.
  p.segments = segments;
  primitives_.push_back(std::move(p));
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  primitives_.push_back(Primitive{Kind::LINE, {from, to}, color, 1.f, color});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  Primitive p{Kind::DOT, {position}, color, 0.f, color};
  p.radius = radius;
  primitives_.push_back(std::move(p));
}

void DrawNode::appendSnapshot(SnapshotWriter& writer) const {
  for (const Primitive& p : primitives_) {
    switch (p.kind) {
      case Kind::POLYGON:
      case Kind::SOLID_RECT:
        writer.polygon(this, p.points, p.fillColor);
        break;
      case Kind::RECT:
        for (size_t i = 0; i < p.points.size(); ++i) {
          const Vec2& a = p.points[i];
          // The modulo closes the outline: with 4 corners, i = 3 joins corner 3 back to corner 0.
          const Vec2& b = p.points[(i + 1) % p.points.size()];
          writer.polygon(this,
                         {a, b, b + Vec2(kSnapshotLineWidth, kSnapshotLineWidth),
                          a + Vec2(kSnapshotLineWidth, kSnapshotLineWidth)},
                         p.borderColor);
        }
        break;
      case Kind::SOLID_CIRCLE:
        writer.polygon(this, circlePoints(p.points[0], p.radius, p.angle, p.segments), p.fillColor);
        break;
      case Kind::DOT:
        writer.polygon(this, circlePoints(p.points[0], p.radius, 0.f, 16), p.fillColor);
        break;
      case Kind::LINE: {
        // A band across the line, one point wide.
        Vec2 d = p.points[1] - p.points[0];
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // The unit normal scaled to half the width. A line from (0, 0) to (10, 0) gives n = (0,
        // 0.5), so the band runs from y = -0.5 to 0.5. A line of zero length takes a fixed offset
        // instead of dividing by zero.
        Vec2 n =
            length > 0.f ? Vec2(-d.y / length, d.x / length) * (kSnapshotLineWidth / 2.f) : Vec2(0.5f, 0.5f);
        writer.polygon(this, {p.points[0] - n, p.points[1] - n, p.points[1] + n, p.points[0] + n},
                       p.fillColor);
        break;
      }
    }
  }
}

}  // namespace engine
