#pragma once
// A node that records vector primitives in its own space. Nothing is rasterised: tests read
// the primitives back and the snapshot draws them. The content size stays as set (0 x 0 by
// default); the primitives do not change it.
#include <vector>

#include "engine/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  enum class Kind { POLYGON, RECT, SOLID_RECT, SOLID_CIRCLE, LINE, DOT };

  struct Primitive {
    Kind kind;
    // The corners (polygon, rectangles: origin, (dest.x, origin.y), dest, (origin.x, dest.y)),
    // the two ends of a line, or the centre of a circle or dot.
    std::vector<Vec2> points;
    Color4F fillColor;
    float borderWidth = 0.f;
    Color4F borderColor;
    float radius = 0.f;     // circles and dots
    float angle = 0.f;      // circles, in radians
    unsigned segments = 0;  // circles
  };

  static DrawNode* create();
  const char* typeName() const override { return "DrawNode"; }
  void appendSnapshot(SnapshotWriter& writer) const override;

  void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // The outline only.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                       const Color4F& color);
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawDot(const Vec2& position, float radius, const Color4F& color);
  // Forgets every primitive.
  void clear() { primitives_.clear(); }

  const std::vector<Primitive>& getPrimitives() const { return primitives_; }

  DrawNode() = default;

 private:
  static std::vector<Vec2> rectCorners(const Vec2& origin, const Vec2& destination);
  static std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, unsigned segments);

  std::vector<Primitive> primitives_;
};

}  // namespace engine
