/*
 * Computes easing curves and wraps interval actions so that they run along them. The curves are
 * plain functions of progress; ActionEase holds a reference to an inner action, starts and stops
 * it along with itself, and on update feeds it the eased progress. The two macros generate create,
 * clone and ease for each concrete class, so a new ease needs a curve, a declaration in the header
 * and one macro line here. The inner action must be set through initWithAction before start, stop
 * or update, which use it unchecked.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {
namespace ease {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float in(float t, float rate) {
  return std::pow(t, rate);
}

float out(float t, float rate) {
  return std::pow(t, 1.f / rate);
}

// Each half of the progress covers half of the output, the second mirroring the first. With rate
// 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float inOut(float t, float rate) {
  t *= 2.f;
  if (t < 1.f) return 0.5f * std::pow(t, rate);
  return 1.f - 0.5f * std::pow(2.f - t, rate);
}

float elasticIn(float t, float period) {
  // The ends are returned as they are, because the decaying sine is still slightly off at one end
  // of the range.
  if (t <= 0.f || t >= 1.f) return t;
  // A quarter-period shift puts the sine at its extreme where the amplitude is 1, so the curve
  // arrives at 1 there.
  const float s = period / 4.f;
  t -= 1.f;
  return -std::pow(2.f, 10.f * t) * std::sin((t - s) * kPi * 2.f / period);
}

float elasticOut(float t, float period) {
  if (t <= 0.f || t >= 1.f) return t;
  const float s = period / 4.f;
  return std::pow(2.f, -10.f * t) * std::sin((t - s) * kPi * 2.f / period) + 1.f;
}

float elasticInOut(float t, float period) {
  if (t <= 0.f || t >= 1.f) return t;
  t *= 2.f;
  // The period is a divisor below, so zero or less is replaced by 0.45.
  if (period <= 0.f) period = 0.3f * 1.5f;
  const float s = period / 4.f;
  t -= 1.f;
  // Both halves give 0.5 where they meet: at t = 0 the sine is -1 and the power is 1.
  if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * kPi * 2.f / period);
  return std::pow(2.f, -10.f * t) * std::sin((t - s) * kPi * 2.f / period) * 0.5f + 1.f;
}

float backIn(float t) {
  if (t >= 1.f) return t;
  // Dips below zero first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
  return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
}

float backOut(float t) {
  if (t >= 1.f) return t;
  t -= 1.f;
  // The mirror of backIn, passing 1 before settling: t = 0.5 gives about 1.088.
  return t * t * ((kBackOvershoot + 1.f) * t + kBackOvershoot) + 1.f;
}

float sineIn(float t) {
  return t >= 1.f ? t : 1.f - std::cos(t * kPi / 2.f);
}

float sineOut(float t) {
  return t >= 1.f ? t : std::sin(t * kPi / 2.f);
}

float sineInOut(float t) {
  return t >= 1.f ? t : -0.5f * (std::cos(kPi * t) - 1.f);
}

float exponentialOut(float t) {
  // At t = 1 the formula alone would stop at 1 - 1/1024, so the end is returned directly.
  return t >= 1.f ? t : 1.f - std::pow(2.f, -10.f * t);
}

}  // namespace ease

ActionEase::~ActionEase() {
  // Gives back the reference taken in initWithAction; inner_ is still null if that was never given
  // an action.
  if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  action->retain();
  inner_ = action;
  // The duration is read once, here; the wrapper does not read it again.
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The inner action is driven directly by update, so it has to be given its target here.
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  // Back and elastic curves leave [0, 1], so the inner action has to accept progress below 0 and
  // above 1.
  inner_->update(ease(t));
}

// For curves without a parameter. The clone wraps a clone of the inner action, so the two eases do
// not drive the same one. In an expression such as ease::backIn(t) the name before :: is looked up
// among namespaces and types only, so the member function ease does not hide the namespace.
#define GC_DEFINE_EASE(Name, expression)                          \
  Name* Name::create(ActionInterval* action) {                    \
    if (!action) return nullptr;                                  \
    auto* ease = new Name();                                      \
    ease->initWithAction(action);                                 \
    ease->autorelease();                                          \
    return ease;                                                  \
  }                                                               \
  Name* Name::clone() const {                                     \
    return create(static_cast<ActionInterval*>(inner_->clone())); \
  }                                                               \
  float Name::ease(float t) const {                               \
    return expression;                                            \
  }

// As above, with param_ set before the action is handed out and passed on by clone.
#define GC_DEFINE_EASE_PARAM(Name, expression)                            \
  Name* Name::create(ActionInterval* action, float param) {               \
    if (!action) return nullptr;                                          \
    auto* ease = new Name();                                              \
    ease->initWithAction(action);                                         \
    ease->param_ = param;                                                 \
    ease->autorelease();                                                  \
    return ease;                                                          \
  }                                                                       \
  Name* Name::clone() const {                                             \
    return create(static_cast<ActionInterval*>(inner_->clone()), param_); \
  }                                                                       \
  float Name::ease(float t) const {                                       \
    return expression;                                                    \
  }

// param_ is the exponent's rate in the first three and the length of the oscillation in the
// elastic ones.
GC_DEFINE_EASE_PARAM(EaseIn, ease::in(t, param_))
GC_DEFINE_EASE_PARAM(EaseOut, ease::out(t, param_))
GC_DEFINE_EASE_PARAM(EaseInOut, ease::inOut(t, param_))
GC_DEFINE_EASE_PARAM(EaseElasticIn, ease::elasticIn(t, param_))
GC_DEFINE_EASE_PARAM(EaseElasticOut, ease::elasticOut(t, param_))
GC_DEFINE_EASE_PARAM(EaseElasticInOut, ease::elasticInOut(t, param_))
GC_DEFINE_EASE(EaseBackIn, ease::backIn(t))
GC_DEFINE_EASE(EaseBackOut, ease::backOut(t))
GC_DEFINE_EASE(EaseSineIn, ease::sineIn(t))
GC_DEFINE_EASE(EaseSineOut, ease::sineOut(t))
GC_DEFINE_EASE(EaseSineInOut, ease::sineInOut(t))
GC_DEFINE_EASE(EaseExponentialOut, ease::exponentialOut(t))

#undef GC_DEFINE_EASE
#undef GC_DEFINE_EASE_PARAM

}  // namespace engine
