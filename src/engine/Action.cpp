/*
 * Turns frame time into progress: startWithTarget resets the clock, step adds dt and hands a
 * fraction to update, which subclasses override to do their work. isDone reports what the last
 * step decided, so it must be asked after step.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

bool Action::isDone() const {
  return true;
}

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() {
  // originalTarget_ stays set, because ActionManager::removeAction finds an action's entry through
  // it.
  target_ = nullptr;
}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = duration;
  elapsed_ = 0.0;
  firstTick_ = true;
  done_ = false;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0.0;
  firstTick_ = true;
  done_ = false;
}

bool ActionInterval::isDone() const {
  return done_;
}

double ActionInterval::getOvershoot() const {
  return std::max(0.0, elapsed_ - static_cast<double>(duration_));
}

void ActionInterval::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = 0.0;
  } else if (dt > 0.f) {
    elapsed_ += dt;
  }
  const double duration = duration_;
  // Testing the duration first keeps zero out of the division below. For a 0.1 s duration, 0.09996
  // s plus the tolerance counts as done, so t is exactly 1.
  done_ = duration <= 0.0 || elapsed_ + kTimeTolerance >= duration;
  const double t = done_ ? 1.0 : std::max(0.0, elapsed_ / duration);
  update(static_cast<float>(t));
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1.f);
}

}  // namespace engine
