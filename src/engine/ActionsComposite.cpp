/*
 * Builds actions that drive other actions by handing them progress or time. Sequence, Spawn and
 * Repeat turn their own progress t back into seconds, then work out which parts are due and how
 * far each has got. RepeatForever instead passes raw frame time to its inner action and restarts
 * it when it is done. Composites hold a reference to each part from create to destructor. A part's
 * update may run a call-back that stops the whole composite, which clears target_, so target_ is
 * tested again before going on.
 */
#include "engine/ActionsComposite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Negative durations count as 0 here, so a part can never shorten a total or move an end time
// backwards.
double durationOf(const FiniteTimeAction* action) {
  return std::max(0.0, static_cast<double>(action->getDuration()));
}

float clamp01(double t) {
  return static_cast<float>(std::min(1.0, std::max(0.0, t)));
}

// Each copy carries one extra reference that the caller must give back with releaseAll.
std::vector<FiniteTimeAction*> retainedCopies(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions) {
    auto* copy = static_cast<FiniteTimeAction*>(a->clone());
    copy->retain();
    copies.push_back(copy);
  }
  return copies;
}

// Skipping nulls is what lets callers end an argument list with nullptr.
std::vector<FiniteTimeAction*> retainNonNull(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> kept;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    kept.push_back(a);
  }
  return kept;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
  for (FiniteTimeAction* a : actions) a->release();
  actions.clear();
}

}  // namespace

// ---- DelayTime

DelayTime* DelayTime::create(float duration) {
  auto* action = new DelayTime();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}

DelayTime* DelayTime::clone() const {
  return create(duration_);
}

// ---- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence();
  sequence->actions_ = retainNonNull(actions);
  double total = 0;
  // Durations 0.5, -1 and 0.25 give end times 0.5, 0.5 and 0.75. They are fixed here, so changing
  // a part's duration later does not move them.
  for (FiniteTimeAction* a : sequence->actions_) {
    total += durationOf(a);
    sequence->ends_.push_back(total);
  }
  sequence->initWithDuration(static_cast<float>(total));
  sequence->autorelease();
  return sequence;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence::~Sequence() {
  releaseAll(actions_);
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies = retainedCopies(actions_);
  Sequence* sequence = create(copies);
  // The new sequence has retained the copies itself, so only the temporary references go.
  releaseAll(copies);
  return sequence;
}

// No part starts here: each is started by update when its turn comes, so it sees the target as the
// earlier parts left it.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Only the running part needs stopping; earlier ones were stopped as they ended and later ones
  // never started.
  if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  // Time in seconds from the start; t == 1 finishes every part whatever the rounding.
  const bool end = t >= 1.f;
  const double time = static_cast<double>(t) * static_cast<double>(duration_);
  while (current_ < actions_.size()) {
    FiniteTimeAction* part = actions_[current_];
    const double start = current_ == 0 ? 0.0 : ends_[current_ - 1];
    const double length = ends_[current_] - start;
    if (!currentStarted_) {
      part->startWithTarget(target_);
      currentStarted_ = true;
    }
    // With parts of 0.5 s and 0.25 s, t = 0.8 means 0.6 s: the first part is finished, the loop
    // goes round, and the second gets (0.6 - 0.5) / 0.25 = 0.4. One update can thus finish several
    // parts.
    if (!end && time + kTimeTolerance < ends_[current_]) {
      part->update(length > 0 ? clamp01((time - start) / length) : 1.f);
      return;
    }
    part->update(1.f);
    if (!target_) return;  // a call-back stopped this sequence
    part->stop();
    currentStarted_ = false;
    ++current_;
  }
}

// ---- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* spawn = new Spawn();
  spawn->actions_ = retainNonNull(actions);
  double longest = 0;
  for (FiniteTimeAction* a : spawn->actions_) longest = std::max(longest, durationOf(a));
  spawn->initWithDuration(static_cast<float>(longest));
  spawn->autorelease();
  return spawn;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn::~Spawn() {
  releaseAll(actions_);
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies = retainedCopies(actions_);
  Spawn* spawn = create(copies);
  releaseAll(copies);
  return spawn;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  // Unlike in a sequence, all parts start together, before any of them is updated.
  for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
    // The flag keeps parts that ended earlier from being stopped a second time.
    if (!finished_[i]) {
      finished_[i] = true;
      actions_[i]->stop();
    }
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  const bool end = t >= 1.f;
  const double time = static_cast<double>(t) * static_cast<double>(duration_);
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* part = actions_[i];
    const double length = durationOf(part);
    // A part shorter than the spawn gets its own progress: in a 1 s spawn at t = 0.25, a 0.5 s
    // part receives 0.5. A part of length 0 fails this test at once, so the division is never by
    // zero.
    if (!end && time + kTimeTolerance < length) {
      part->update(clamp01(time / length));
      if (!target_) return;
      continue;
    }
    finished_[i] = true;
    part->update(1.f);
    if (!target_) return;
    part->stop();
  }
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  auto* repeat = new Repeat();
  action->retain();
  repeat->inner_ = action;
  repeat->times_ = times;
  // The total uses the clamped length, so an inner action with a negative duration gives a repeat
  // of duration 0.
  repeat->initWithDuration(static_cast<float>(durationOf(action) * times));
  repeat->autorelease();
  return repeat;
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

Repeat* Repeat::clone() const {
  return create(static_cast<FiniteTimeAction*>(inner_->clone()), times_);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
  // With zero times the inner action is never started, and update returns at once.
  if (times_ > 0) {
    inner_->startWithTarget(target);
    innerStarted_ = true;
  }
}

void Repeat::stop() {
  if (innerStarted_) inner_->stop();
  innerStarted_ = false;
  ActionInterval::stop();
}

void Repeat::update(float t) {
  if (completed_ >= times_) return;
  const double length = durationOf(inner_);
  const double time = static_cast<double>(t) * static_cast<double>(duration_);
  // By default every round is due; this holds at the end and for an inner action without length,
  // whose rounds all run within one update.
  unsigned due = times_;
  if (t < 1.f && length > 0) {
    // For three rounds of 0.5 s, t = 0.7 is 1.05 s, so floor(2.1) = 2 rounds are due. The last
    // line of this method then gives the third round (1.05 - 1.0) / 0.5 = 0.1.
    due = static_cast<unsigned>(std::min<double>(times_, std::floor((time + kTimeTolerance) / length)));
  }
  while (completed_ < due) {
    inner_->update(1.f);
    if (!target_) return;  // a call-back stopped this repeat
    inner_->stop();
    innerStarted_ = false;
    ++completed_;
    if (completed_ < times_) {
      // Restarting lets the inner action read its starting values afresh for the next round.
      inner_->startWithTarget(target_);
      innerStarted_ = true;
    }
  }
  if (completed_ < times_) inner_->update(clamp01((time - completed_ * length) / length));
}

// ---- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  auto* repeat = new RepeatForever();
  action->retain();
  repeat->inner_ = action;
  repeat->initWithDuration(action->getDuration());
  repeat->autorelease();
  return repeat;
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const {
  return create(static_cast<ActionInterval*>(inner_->clone()));
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// Overrides step rather than update, so the base clock never advances; the inner action keeps the
// time.
void RepeatForever::step(float dt) {
  inner_->step(dt);
  if (!target_ || !inner_->isDone()) return;
  // Must be read before the restart, which sets the inner elapsed time back to 0.
  const double overshoot = inner_->getOvershoot();
  inner_->stop();
  inner_->startWithTarget(target_);
  // A round with no length runs once a step; a timed round starts at once and takes
  // the time that ran past the end of the previous one.
  if (inner_->getDuration() <= 0.f) return;
  // An interval's first step ignores its dt, so this one uses it up and the overshoot then counts.
  // A 0.5 s round that ended at 0.51 s leaves the next one at 0.01 s.
  inner_->step(0.f);
  if (overshoot > 0) inner_->step(static_cast<float>(overshoot));
}

}  // namespace engine
