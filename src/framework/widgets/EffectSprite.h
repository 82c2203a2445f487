#pragma once
// The large picture announcing a hand's result: the effect's "fx_" picture with two
// shooting stars, rising star particles for a win and, unless suppressed, a rotating light
// behind it.
#include "core/Effects.h"
#include "engine/Sprite.h"

class BeatleStarParticle;

class EffectSprite : public engine::Sprite {
 public:
  static constexpr float STAR_SECONDS = 1.5f;
  static constexpr float LIGHT_TURN_SECONDS = 3.0f;

  // Null when the effect has no large picture (25 to 28, or an id outside 0 to 28) or the
  // picture is missing. noLight suppresses the rotating light.
  static EffectSprite* create(EFFECT_TYPE effect, bool noLight);
  const char* typeName() const override { return "EffectSprite"; }

  EFFECT_TYPE getEffect() const { return effect_; }
  // The moving-star picture of an effect.
  static const char* getStarImageName(EFFECT_TYPE effect);
  // Null when the effect has none.
  engine::Sprite* getLight() const { return light_; }
  BeatleStarParticle* getParticles() const { return particles_; }

  EffectSprite() = default;

 private:
  bool initWith(EFFECT_TYPE effect, bool noLight);
  void addStar(const engine::Vec2& from, const engine::Vec2& to, float scale);

  EFFECT_TYPE effect_ = EFFECT_HOA;
  engine::Sprite* light_ = nullptr;
  BeatleStarParticle* particles_ = nullptr;
};
