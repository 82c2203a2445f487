/*
 * Sets up an endless emitter from one picture, and gives null when the picture does not load.
 * Speed and the other accelerations are zero, so gravity alone moves the particles.
 */
#include "framework/widgets/BeatleStarParticle.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

BeatleStarParticle* BeatleStarParticle::create(const std::string& image, int count,
                                               const engine::Size& area) {
  auto* particles = new BeatleStarParticle();
  if (!particles->init() || !particles->initWith(image, count, area)) {
    delete particles;
    return nullptr;
  }
  particles->autorelease();
  return particles;
}

bool BeatleStarParticle::initWith(const std::string& image, int count, const engine::Size& area) {
  engine::Sprite* picture = engine::Sprite::create(image);
  if (!picture || !picture->getTexture()) {
    engine::log("BeatleStarParticle: no picture \"%s\"", image.c_str());
    return false;
  }
  setTexture(picture->getTexture());
  setTotalParticles(count);
  setDuration(DURATION_INFINITY);
  setEmitterMode(Mode::GRAVITY);
  // Starting from rest, a particle rises 0.5 * 305.5 = 152.75 points in its one-second life. The
  // angle below does not matter while the speed is 0.
  setGravity(engine::Vec2(0.f, 305.5f));
  setSpeed(0.f);
  setSpeedVar(0.f);
  setRadialAccel(0.f);
  setRadialAccelVar(0.f);
  setTangentialAccel(0.f);
  setTangentialAccelVar(0.f);
  setAngle(357.f);
  setAngleVar(250.f);
  setPosVar(engine::Vec2(area.width, area.height));
  setLife(1.0f);
  setLifeVar(0.f);
  setStartSize(15.f);
  setStartSizeVar(30.f);
  setEndSize(0.f);
  setEndSizeVar(0.f);
  setStartSpin(0.f);
  setStartSpinVar(0.f);
  setEndSpin(0.f);
  setEndSpinVar(0.f);
  // The alpha is drawn from -1 to 1 and clamped, so about half the particles start transparent.
  setStartColor(engine::Color4F(0.7137f, 0.3804f, 1.0f, 0.0f));
  setStartColorVar(engine::Color4F(0.f, 0.f, 0.f, 1.f));
  setEndColor(engine::Color4F(0.f, 0.9843f, 1.0f, 0.0f));
  setEndColorVar(engine::Color4F(0.f, 0.f, 0.f, 1.f));
  // With lives of one second, about 100 particles are alive at once, or fewer when count is lower.
  setEmissionRate(100.f);
  setBlendAdditive(true);
  return true;
}
