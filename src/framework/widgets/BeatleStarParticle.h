#pragma once
// Rising stars: with gravity pointing up and no speed, the particles start anywhere in an
// area around the emitter, rise and shrink to nothing within a second, for ever.
#include <string>

#include "engine/ParticleSystem.h"

class BeatleStarParticle : public engine::ParticleSystemQuad {
 public:
  // `area` is the position variance: up to its width left or right and its height above or
  // below the emitter. Null when the picture is missing.
  static BeatleStarParticle* create(const std::string& image, int count, const engine::Size& area);
  const char* typeName() const override { return "BeatleStarParticle"; }

  BeatleStarParticle() = default;

 private:
  bool initWith(const std::string& image, int count, const engine::Size& area);
};
