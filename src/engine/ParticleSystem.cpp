/*
 * Runs the emitter's life from a repeating timer: tick() adds up active time until the duration
 * stops it, then the time since the stop until auto-removal.
 */
#include "engine/ParticleSystem.h"

namespace engine {

namespace {
const char* const kTickKey = "__particle_system_tick";
}

ParticleSystemQuad* ParticleSystemQuad::create() {
  return createNode<ParticleSystemQuad>();
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
  ParticleSystemQuad* system = create();
  system->setTotalParticles(count);
  return system;
}

bool ParticleSystem::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  schedule([this](float dt) { tick(dt); }, 0.f, kTickKey);
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0.0;
  sinceStop_ = 0.f;
}

void ParticleSystem::stopSystem() {
  if (!active_) return;
  active_ = false;
  sinceStop_ = 0.f;
}

void ParticleSystem::setBlendAdditive(bool additive) {
  blendFunc_ = additive ? BlendFunc{BlendFunc::ONE, BlendFunc::ONE} : BlendFunc{};
}

void ParticleSystem::tick(float dt) {
  if (active_) {
    elapsed_ += dt;
    if (duration_ >= 0.f && elapsed_ >= duration_) stopSystem();
    // The stopping frame returns here too, so sinceStop_ starts counting on the next one.
    return;
  }
  sinceStop_ += dt;
  if (autoRemoveOnFinish_ && isFinished()) {
    unschedule(kTickKey);
    // Comes last: leaving the parent may drop the final reference and destroy this object.
    removeFromParent();
  }
}

}  // namespace engine
