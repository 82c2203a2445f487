/*
 * Implements actions whose whole effect is one call made from update, with the progress value
 * ignored. Each create returns an autoreleased object, so whoever runs it must retain it. Those
 * that act on the target check it first, since stop clears it.
 */
#include "engine/ActionsInstant.h"

#include <utility>

#include "engine/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> func) {
  auto* action = new CallFunc();
  action->func_ = std::move(func);
  action->autorelease();
  return action;
}

CallFunc* CallFunc::clone() const {
  // The clone copies the function with its captures; captured pointers still refer to the same
  // objects.
  return create(func_);
}

void CallFunc::update(float) {
  // A copy: the call may end up destroying this action (its node removed for good).
  if (!func_) return;
  std::function<void()> func = func_;
  func();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* action = new RemoveSelf();
  action->cleanup_ = cleanup;
  action->autorelease();
  return action;
}

RemoveSelf* RemoveSelf::clone() const {
  return create(cleanup_);
}

void RemoveSelf::update(float) {
  // Removal with clean-up can stop this action during the call, so no member is used after it.
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Show* Show::create() {
  auto* action = new Show();
  action->autorelease();
  return action;
}

Show* Show::clone() const {
  return create();
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
  auto* action = new Hide();
  action->autorelease();
  return action;
}

Hide* Hide::clone() const {
  return create();
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Place* Place::create(const Vec2& position) {
  auto* action = new Place();
  action->position_ = position;
  action->autorelease();
  return action;
}

Place* Place::clone() const {
  return create(position_);
}

void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

}  // namespace engine
