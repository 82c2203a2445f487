#pragma once
// A sprite shown in part: a radial sweep or a bar, by a percentage from 0 to 100 (clamped).
// The progress actions (ProgressTo, ProgressFromTo) drive it through PercentageTarget.
// Headless: the shown part is state only. The node takes the sprite's size; the sprite is
// kept, not added as a child.
#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node, public PercentageTarget {
 public:
  enum class Type { RADIAL, BAR };

  // Null for a null sprite.
  static ProgressTimer* create(Sprite* sprite);
  const char* typeName() const override { return "ProgressTimer"; }
  std::string getSnapshotText() const override;
  void appendSnapshot(SnapshotWriter& writer) const override;

  Type getType() const { return type_; }
  void setType(Type type) { type_ = type; }
  Sprite* getSprite() const { return sprite_.get(); }
  void setSprite(Sprite* sprite);

  float getPercentage() const override { return percentage_; }
  void setPercentage(float percentage) override;

  // Radial: the centre of the sweep; bar: where the bar grows from (with the change rate).
  const Vec2& getMidpoint() const { return midpoint_; }
  void setMidpoint(const Vec2& midpoint);
  // Bar: how much each axis grows (1, 0) = horizontal only; (0, 1) = vertical only.
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  void setBarChangeRate(const Vec2& rate);
  // Radial: sweeps counter-clockwise when reversed.
  bool isReverseDirection() const { return reverseDirection_; }
  void setReverseDirection(bool reverse) { reverseDirection_ = reverse; }

  // The part of the content rectangle a bar shows, in node space (the whole rectangle for radial).
  Rect getShownRect() const;

  ProgressTimer() = default;

 private:
  RefPtr<Sprite> sprite_;
  Type type_ = Type::RADIAL;
  float percentage_ = 0.f;
  Vec2 midpoint_ = Vec2(0.5f, 0.5f);
  Vec2 barChangeRate_ = Vec2(1.f, 1.f);
  bool reverseDirection_ = false;
};

}  // namespace engine
