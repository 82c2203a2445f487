/*
 * Small value types that are copied freely and own nothing. Rect is built from Vec2 and Size and
 * derives its edges on each call, so changing origin or size needs no other update. Equality
 * throughout compares members exactly, floats included.
 */
#pragma once
// Geometry and colour values shared by the whole engine layer.
#include <algorithm>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;
  Vec2() = default;
  Vec2(float px, float py) : x(px), y(py) {}
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  // No tolerance: positions reached by different float arithmetic can compare unequal.
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
};

struct Size {
  float width = 0.f;
  float height = 0.f;
  Size() = default;
  Size(float w, float h) : width(w), height(h) {}
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

// The origin is the corner with the smallest x and y, and sizes are expected not to be negative: a
// negative width puts getMaxX below getMinX, and containsPoint then matches nothing. Rect(10, 20,
// 30, 40) spans x 10 to 40 and y 20 to 60, with its middle at (25, 40).
struct Rect {
  Vec2 origin;
  Size size;
  Rect() = default;
  Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width / 2.f; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height / 2.f; }
  // Edges count as inside: a touch on the border hits.
  bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Tests that no gap separates the two on either axis. Touching edges count, so x ranges 0 to 10
  // and 10 to 20 intersect when the y ranges meet; code that needs a real overlap must compare
  // strictly itself.
  bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// A default-constructed colour is white, not black.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  Color3B() = default;
  constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color3B& o) const { return !(*this == o); }
  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

// Defaults to opaque white; alpha 0 is fully transparent.
struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Color4B() = default;
  constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Channels are floats with 1 as full strength, unlike the 0 to 255 of the byte colours. Nothing
// here clamps them or converts between the two forms.
struct Color4F {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  Color4F() = default;
  constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
  bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace engine
