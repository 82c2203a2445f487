/*
 * Moves, scales, turns and skews a node over time. Each create stores the wanted end or change;
 * startWithTarget reads the node's current value and works out the difference, and update writes
 * the start plus the difference times t. A clone is built from the created values, not from those
 * read at a start. The moves reread the position at each update and so keep outside changes, while
 * the other actions overwrite whatever was set in between.
 */
#include "engine/ActionsTransform.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {

// The template keeps the concrete type, so a create can return its own class from one expression.
template <typename T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}

}  // namespace

// ---- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* action = new MoveBy();
  action->initWithDuration(duration);
  action->delta_ = delta;
  return autoreleased(action);
}

MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  // All three begin equal. The first shifts later with outside moves, the second holds what update
  // last wrote, and the third stays put for the comparison at the end.
  startPosition_ = previousPosition_ = originalStart_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (!target_) return;
  // Whatever moved the node since the last update moves this action's start too.
  const Vec2 current = target_->getPosition();
  // With a start of 0, a delta of 10 and t at 0.5 this action has written 5. If something else
  // then puts the node at 8, the start becomes 3 and the node lands on 13 at t = 1.
  startPosition_ += current - previousPosition_;
  Vec2 next = startPosition_ + delta_ * t;
  // A move to a point that nothing else disturbed ends exactly on it.
  if (t == 1.f && hasEnd_ && startPosition_ == originalStart_) next = end_;
  target_->setPosition(next);
  // Must be exactly what was just set, or the next update would take this action's own step for an
  // outside move.
  previousPosition_ = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* action = new MoveTo();
  action->initWithDuration(duration);
  action->end_ = position;
  action->hasEnd_ = true;
  return autoreleased(action);
}

MoveTo* MoveTo::clone() const {
  return create(duration_, end_);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Turns the point into a delta, worked out afresh on each start, so that MoveBy's update does
  // the moving. If something else shifts the node by 3 meanwhile, the move ends 3 beyond end_.
  if (target) delta_ = end_ - target->getPosition();
}

// ---- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleTo();
  action->initWithDuration(duration);
  action->endX_ = scaleX;
  action->endY_ = scaleY;
  return autoreleased(action);
}

ScaleTo* ScaleTo::clone() const {
  return create(duration_, endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  // The end values stay as created for clone; update reads only the final ones, which lets ScaleBy
  // share it.
  finalX_ = endX_;
  finalY_ = endY_;
  deltaX_ = finalX_ - startX_;
  deltaY_ = finalY_ - startY_;
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // At the end exactly the final value, free of rounding.
  target_->setScaleX(t == 1.f ? finalX_ : startX_ + deltaX_ * t);
  target_->setScaleY(t == 1.f ? finalY_ : startY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleBy();
  action->initWithDuration(duration);
  action->endX_ = scaleX;  // the factors
  action->endY_ = scaleY;
  return autoreleased(action);
}

ScaleBy* ScaleBy::clone() const {
  return create(duration_, endX_, endY_);
}

void ScaleBy::startWithTarget(Node* target) {
  // Skips ScaleTo's start, which would take the factors for end values. At a scale of 2 a factor
  // of 1.5 gives a final 3 and a delta of 1; a node at scale 0 stays at 0.
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  finalX_ = startX_ * endX_;
  finalY_ = startY_ * endY_;
  deltaX_ = finalX_ - startX_;
  deltaY_ = finalY_ - startY_;
}

// ---- RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* action = new RotateTo();
  action->initWithDuration(duration);
  action->end_ = degrees;
  return autoreleased(action);
}

RotateTo* RotateTo::clone() const {
  return create(duration_, end_);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  start_ = target->getRotation();
  // fmod keeps the sign and leaves less than one full turn; the two corrections then bring the
  // result within -180 to 180. From 350 to 10 the difference is -340, which becomes 20, so the
  // node ends at 370 rather than at 10.
  float delta = std::fmod(end_ - start_, 360.f);
  if (delta > 180.f) delta -= 360.f;
  if (delta < -180.f) delta += 360.f;
  delta_ = delta;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* action = new RotateBy();
  action->initWithDuration(duration);
  // Not reduced to one turn: 720 turns the node round twice.
  action->delta_ = degrees;
  return autoreleased(action);
}

RotateBy* RotateBy::clone() const {
  return create(duration_, delta_);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

// ---- SkewTo / SkewBy

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
  auto* action = new SkewTo();
  action->initWithDuration(duration);
  action->endX_ = skewX;
  action->endY_ = skewY;
  return autoreleased(action);
}

SkewTo* SkewTo::clone() const {
  return create(duration_, endX_, endY_);
}

void SkewTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startX_ = target->getSkewX();
  startY_ = target->getSkewY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
}

void SkewTo::update(float t) {
  if (!target_) return;
  target_->setSkewX(startX_ + deltaX_ * t);
  target_->setSkewY(startY_ + deltaY_ * t);
}

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
  auto* action = new SkewBy();
  action->initWithDuration(duration);
  action->endX_ = deltaSkewX;  // the deltas
  action->endY_ = deltaSkewY;
  return autoreleased(action);
}

SkewBy* SkewBy::clone() const {
  return create(duration_, endX_, endY_);
}

void SkewBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startX_ = target->getSkewX();
  startY_ = target->getSkewY();
  // The end fields hold changes here, so they are the deltas as they stand, and the inherited
  // update adds them to the start.
  deltaX_ = endX_;
  deltaY_ = endY_;
}

}  // namespace engine
