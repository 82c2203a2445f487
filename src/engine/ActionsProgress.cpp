/*
 * Drives a percentage from one value to another over an action's duration. Starting an action
 * looks up the target's percentage interface and the value to start from; each update then writes
 * a linear blend between the two ends.
 */
#include "engine/ActionsProgress.h"

#include "engine/Node.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
  auto* action = new ProgressTo();
  action->initWithDuration(duration);
  action->to_ = percentage;
  action->autorelease();
  return action;
}

ProgressTo* ProgressTo::clone() const {
  return create(duration_, to_);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Looked up again on each start, so an action restarted on another kind of node does not keep
  // the old pointer.
  percentageTarget_ = dynamic_cast<PercentageTarget*>(target);
  if (percentageTarget_) from_ = percentageTarget_->getPercentage();
}

void ProgressTo::update(float t) {
  if (!target_ || !percentageTarget_) return;
  // The end value exactly: a ring running down must reach 0.
  percentageTarget_->setPercentage(t == 1.f ? to_ : from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  auto* action = new ProgressFromTo();
  action->initWithDuration(duration);
  action->start_ = fromPercentage;
  action->to_ = toPercentage;
  action->autorelease();
  return action;
}

ProgressFromTo* ProgressFromTo::clone() const {
  return create(duration_, start_, to_);
}

void ProgressFromTo::startWithTarget(Node* target) {
  ProgressTo::startWithTarget(target);
  // The base start has just put the target's own percentage in from_, so this has to come after
  // it.
  from_ = start_;
}

}  // namespace engine
