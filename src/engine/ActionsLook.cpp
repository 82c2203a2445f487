/*
 * Animates a node's opacity and colour. Starting an action records the target's current value in
 * from_, and every update computes the new value from that record and t rather than from the last
 * frame, so rounding errors do not build up. The To actions store an end value and the By action
 * stores differences; both pass through channel, which rounds and limits the result.
 */
#include "engine/ActionsLook.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {

// from + delta x t, rounded and kept in 0..255 (eases may overshoot).
uint8_t channel(int from, int delta, float t) {
  // From 200 with delta 100, t = 0.5 gives 250, while t = 0.8 gives 280, which is cut to 255.
  // Clamping comes before the cast, which would otherwise wrap 280 to 24.
  const long value = std::lround(static_cast<double>(from) + static_cast<double>(delta) * t);
  return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace

// ---- FadeTo / FadeIn / FadeOut

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* action = new FadeTo();
  action->initWithDuration(duration);
  action->to_ = opacity;
  action->autorelease();
  return action;
}

FadeTo* FadeTo::clone() const {
  return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at the start, not at creation, so a fade later in a sequence begins from the opacity the
  // earlier parts left.
  if (target) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  // The difference is an int and may be negative: 255 to 0 at t = 0.25 gives 191.
  if (target_) target_->setOpacity(channel(from_, to_ - from_, t));
}

FadeIn* FadeIn::create(float duration) {
  auto* action = new FadeIn();
  action->initWithDuration(duration);
  action->to_ = 255;
  action->autorelease();
  return action;
}

FadeIn* FadeIn::clone() const {
  // The end value is fixed by create, so the duration is all a copy needs.
  return create(duration_);
}

FadeOut* FadeOut::create(float duration) {
  auto* action = new FadeOut();
  action->initWithDuration(duration);
  action->to_ = 0;
  action->autorelease();
  return action;
}

FadeOut* FadeOut::clone() const {
  return create(duration_);
}

// ---- TintTo / TintBy

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* action = new TintTo();
  action->initWithDuration(duration);
  action->to_ = color;
  action->autorelease();
  return action;
}

TintTo* TintTo::clone() const {
  return create(duration_, to_);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B(channel(from_.r, to_.r - from_.r, t), channel(from_.g, to_.g - from_.g, t),
                            channel(from_.b, to_.b - from_.b, t)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  auto* action = new TintBy();
  action->initWithDuration(duration);
  // The deltas are signed 16-bit so that a channel can be lowered as well as raised.
  action->deltaR_ = deltaRed;
  action->deltaG_ = deltaGreen;
  action->deltaB_ = deltaBlue;
  action->autorelease();
  return action;
}

TintBy* TintBy::clone() const {
  return create(duration_, deltaR_, deltaG_, deltaB_);
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Each start takes the current colour as the new base, so repeated runs add up until a channel
  // reaches 0 or 255.
  if (target) from_ = target->getColor();
}

void TintBy::update(float t) {
  if (!target_) return;
  target_->setColor(
      Color3B(channel(from_.r, deltaR_, t), channel(from_.g, deltaG_, t), channel(from_.b, deltaB_, t)));
}

}  // namespace engine
