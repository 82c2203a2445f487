/*
 * Stores an emitter's settings and tracks whether it is emitting, stopped or finished. Most
 * setters only store a value for its getter; the duration, life, life variance and auto-remove
 * flag also steer tick(), which onEnter() schedules. Time passes in two stages: elapsed_ grows
 * while the system is active, and sinceStop_ grows after the stop, until isFinished() holds.
 * resetSystem() returns to the first stage from either one.
 */
#pragma once
// A particle emitter as a holder of its settings. Nothing is simulated or drawn except the
// emitter's life: while running, an active system with a finite duration stops emitting
// once the duration has passed on the frame clock; when auto-remove is on it leaves its
// parent once the last particles would have died (duration + life + life variance).
// A duration of -1 (DURATION_INFINITY) emits until stopSystem().
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

// A source and destination factor pair, numbered as in OpenGL. The default pair, ONE and
// ONE_MINUS_SRC_ALPHA, is the usual blend for colours already multiplied by their alpha.
struct BlendFunc {
  static constexpr uint32_t ZERO = 0;
  static constexpr uint32_t ONE = 1;
  static constexpr uint32_t SRC_ALPHA = 0x0302;
  static constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
  uint32_t src = ONE;
  uint32_t dst = ONE_MINUS_SRC_ALPHA;
  bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

class ParticleSystem : public Node {
 public:
  // tick() tests for duration_ >= 0, so any negative duration is endless, not just this one.
  static constexpr float DURATION_INFINITY = -1.f;
  enum class Mode { GRAVITY, RADIUS };

  const char* typeName() const override { return "ParticleSystem"; }
  // Schedules tick() under a fixed key, so entering again replaces the timer instead of adding a
  // second one that would count time twice.
  void onEnter() override;

  // Starts emitting again from time 0.
  void resetSystem();
  // Stops emitting; the particles alive die out.
  void stopSystem();
  // True from construction, even before the node enters a scene, though no time is counted until
  // its timer runs.
  bool isActive() const { return active_; }
  // Emission stopped and the last particles have died.
  bool isFinished() const { return !active_ && sinceStop_ >= life_ + lifeVar_; }

  float getDuration() const { return duration_; }
  // Compared with the time already elapsed on the next tick, without restarting the clock: at 3
  // seconds, setting 2 stops the system on that tick. A duration of 0 stops it on its first tick.
  void setDuration(float duration) { duration_ = duration; }
  Mode getEmitterMode() const { return mode_; }
  // Changing the mode clears nothing: the gravity settings keep their values.
  void setEmitterMode(Mode mode) { mode_ = mode; }
  int getTotalParticles() const { return totalParticles_; }
  // A negative count is stored as 0.
  void setTotalParticles(int count) { totalParticles_ = count > 0 ? count : 0; }
  float getEmissionRate() const { return emissionRate_; }
  void setEmissionRate(float rate) { emissionRate_ = rate; }
  // Particles start up to these distances left/right and below/above the emitter.
  const Vec2& getPosVar() const { return posVar_; }
  void setPosVar(const Vec2& variance) { posVar_ = variance; }
  const Vec2& getSourcePosition() const { return sourcePosition_; }
  void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }

  // Gravity mode.
  const Vec2& getGravity() const { return gravity_; }
  void setGravity(const Vec2& gravity) { gravity_ = gravity; }
  float getSpeed() const { return speed_; }
  void setSpeed(float v) { speed_ = v; }
  float getSpeedVar() const { return speedVar_; }
  void setSpeedVar(float v) { speedVar_ = v; }
  float getTangentialAccel() const { return tangentialAccel_; }
  void setTangentialAccel(float v) { tangentialAccel_ = v; }
  float getTangentialAccelVar() const { return tangentialAccelVar_; }
  void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
  float getRadialAccel() const { return radialAccel_; }
  void setRadialAccel(float v) { radialAccel_ = v; }
  float getRadialAccelVar() const { return radialAccelVar_; }
  void setRadialAccelVar(float v) { radialAccelVar_ = v; }

  float getAngle() const { return angle_; }
  void setAngle(float v) { angle_ = v; }
  float getAngleVar() const { return angleVar_; }
  void setAngleVar(float v) { angleVar_ = v; }
  float getLife() const { return life_; }
  // isFinished() reads life and variance afresh at each call, so changing either after the stop
  // moves the finish. With life 2 and variance 0.5, the system finishes 2.5 seconds after
  // stopping.
  void setLife(float v) { life_ = v; }
  float getLifeVar() const { return lifeVar_; }
  // Added in full to the life, to wait for the longest-lived particle.
  void setLifeVar(float v) { lifeVar_ = v; }
  float getStartSize() const { return startSize_; }
  void setStartSize(float v) { startSize_ = v; }
  float getStartSizeVar() const { return startSizeVar_; }
  void setStartSizeVar(float v) { startSizeVar_ = v; }
  float getEndSize() const { return endSize_; }
  void setEndSize(float v) { endSize_ = v; }
  float getEndSizeVar() const { return endSizeVar_; }
  void setEndSizeVar(float v) { endSizeVar_ = v; }
  float getStartSpin() const { return startSpin_; }
  void setStartSpin(float v) { startSpin_ = v; }
  float getStartSpinVar() const { return startSpinVar_; }
  void setStartSpinVar(float v) { startSpinVar_ = v; }
  float getEndSpin() const { return endSpin_; }
  void setEndSpin(float v) { endSpin_ = v; }
  float getEndSpinVar() const { return endSpinVar_; }
  void setEndSpinVar(float v) { endSpinVar_ = v; }
  const Color4F& getStartColor() const { return startColor_; }
  void setStartColor(const Color4F& c) { startColor_ = c; }
  const Color4F& getStartColorVar() const { return startColorVar_; }
  void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
  const Color4F& getEndColor() const { return endColor_; }
  void setEndColor(const Color4F& c) { endColor_ = c; }
  const Color4F& getEndColorVar() const { return endColorVar_; }
  void setEndColorVar(const Color4F& c) { endColorVar_ = c; }

  // The pointer is borrowed: a caller that keeps it beyond the next setTexture() must retain it.
  Texture2D* getTexture() const { return texture_.get(); }
  // The assignment builds a retaining RefPtr first and releases the old texture afterwards, so
  // setting the same texture again cannot destroy it. Null clears it.
  void setTexture(Texture2D* texture) { texture_ = texture; }
  const BlendFunc& getBlendFunc() const { return blendFunc_; }
  void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
  // Additive: source one, destination one.
  void setBlendAdditive(bool additive);
  // Tests the stored factors, so a ONE, ONE pair given through setBlendFunc() counts as well.
  bool isBlendAdditive() const {
    return blendFunc_.src == BlendFunc::ONE && blendFunc_.dst == BlendFunc::ONE;
  }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  // Takes effect only after emission has stopped, so an endless emitter stays until stopSystem()
  // is called. It can still be switched on after the stop, because tick() checks it each time.
  void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }

  ParticleSystem() = default;

 protected:
  // Centres the anchor point.
  bool init() override;

 private:
  void tick(float dt);

  bool active_ = true;
  // A double, because it sums many small frame steps and a float would lose more to rounding.
  double elapsed_ = 0.0;
  // Seconds since emission stopped. Both stopSystem() and resetSystem() zero it, and a second
  // stopSystem() returns early, so it does not restart the wait.
  float sinceStop_ = 0.f;
  float duration_ = DURATION_INFINITY;
  Mode mode_ = Mode::GRAVITY;
  int totalParticles_ = 0;
  float emissionRate_ = 0.f;
  Vec2 posVar_;
  Vec2 sourcePosition_;
  Vec2 gravity_;
  float speed_ = 0.f, speedVar_ = 0.f;
  float tangentialAccel_ = 0.f, tangentialAccelVar_ = 0.f;
  float radialAccel_ = 0.f, radialAccelVar_ = 0.f;
  float angle_ = 0.f, angleVar_ = 0.f;
  float life_ = 0.f, lifeVar_ = 0.f;
  float startSize_ = 0.f, startSizeVar_ = 0.f;
  float endSize_ = 0.f, endSizeVar_ = 0.f;
  float startSpin_ = 0.f, startSpinVar_ = 0.f;
  float endSpin_ = 0.f, endSpinVar_ = 0.f;
  // The variances are set to zero in all four channels rather than left to the default Color4F.
  Color4F startColor_, startColorVar_ = Color4F(0, 0, 0, 0);
  Color4F endColor_, endColorVar_ = Color4F(0, 0, 0, 0);
  RefPtr<Texture2D> texture_;
  BlendFunc blendFunc_;
  bool autoRemoveOnFinish_ = false;
};

// The quad-drawing emitter: the same settings.
class ParticleSystemQuad : public ParticleSystem {
 public:
  // The returned emitter is autoreleased: add it to a parent or retain it before the pool is
  // drained.
  static ParticleSystemQuad* create();
  static ParticleSystemQuad* createWithTotalParticles(int count);
  const char* typeName() const override { return "ParticleSystemQuad"; }

  ParticleSystemQuad() = default;
};

}  // namespace engine
