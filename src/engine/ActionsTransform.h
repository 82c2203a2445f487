#pragma once
// Interval actions on a node's position, scale, rotation and skew. "To" actions read the
// node's value when they start; "By" actions add to it. Moves stack: two moves running on
// one node (or a move and a direct setPosition) add up instead of fighting.
#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveBy() = default;
  Vec2 delta_;
  Vec2 startPosition_;
  Vec2 previousPosition_;
  Vec2 originalStart_;
  Vec2 end_;  // MoveTo's point
  bool hasEnd_ = false;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;

 protected:
  MoveTo() = default;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ScaleTo() = default;
  float endX_ = 1.f, endY_ = 1.f;  // ScaleBy: the factors
  float startX_ = 1.f, startY_ = 1.f;
  float finalX_ = 1.f, finalY_ = 1.f;
  float deltaX_ = 0.f, deltaY_ = 0.f;
};

// Multiplies the scale by the factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override;
  void startWithTarget(Node* target) override;

 protected:
  ScaleBy() = default;
};

// Turns to an angle (degrees) the short way round.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateTo() = default;

 private:
  float end_ = 0.f;
  float start_ = 0.f;
  float delta_ = 0.f;
};

// Turns by an angle in degrees (clockwise for positive angles).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateBy() = default;

 private:
  float delta_ = 0.f;
  float start_ = 0.f;
};

class SkewTo : public ActionInterval {
 public:
  static SkewTo* create(float duration, float skewX, float skewY);
  SkewTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  SkewTo() = default;
  float endX_ = 0.f, endY_ = 0.f;
  float startX_ = 0.f, startY_ = 0.f;
  float deltaX_ = 0.f, deltaY_ = 0.f;
};

class SkewBy : public SkewTo {
 public:
  static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);
  SkewBy* clone() const override;
  void startWithTarget(Node* target) override;

 protected:
  SkewBy() = default;
};

}  // namespace engine
