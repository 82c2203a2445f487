#include "engine/ProgressTimer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Snapshot.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  if (!sprite) return nullptr;
  ProgressTimer* timer = createNode<ProgressTimer>();
  timer->setAnchorPoint(Vec2(0.5f, 0.5f));
  timer->setSprite(sprite);
  return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = Vec2(std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  barChangeRate_ = Vec2(std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f));
}

Rect ProgressTimer::getShownRect() const {
  const Size& size = getContentSize();
  if (type_ == Type::RADIAL) return Rect(0.f, 0.f, size.width, size.height);
  const float p = percentage_ / 100.f;
  // On an axis that grows, the shown part is p of it, spread around the midpoint so that the
  // bar starts at the midpoint's side (midpoint 0 grows from the left or bottom edge).
  auto axis = [p](float length, float mid, float rate) {
    const float fraction = 1.f - rate * (1.f - p);
    const float shown = length * fraction;
    return std::pair<float, float>(mid * (length - shown), shown);
  };
  auto [x, w] = axis(size.width, midpoint_.x, barChangeRate_.x);
  auto [y, h] = axis(size.height, midpoint_.y, barChangeRate_.y);
  return Rect(x, y, w, h);
}

std::string ProgressTimer::getSnapshotText() const {
  return formatString("%g%%", static_cast<double>(percentage_));
}

void ProgressTimer::appendSnapshot(SnapshotWriter& writer) const {
  // An idle ring (0 %) is not drawn: every seat has one; an empty bar still shows its outline.
  if (type_ == Type::RADIAL && percentage_ <= 0.f) return;
  writer.progress(this, type_ == Type::RADIAL, getShownRect(), percentage_, reverseDirection_, getColor());
}

}  // namespace engine
