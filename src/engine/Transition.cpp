/*
 * Drives two scenes through a change on a clock of summed frame times. initWithDuration retains
 * the new scene and begin the old one; advance then swaps them at half the duration and sets done_
 * at the end. The fade derives its cover from the same progress, so the cover is at its most
 * opaque around the swap.
 */
#include "engine/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Snapshot.h"

namespace engine {
namespace {
// Frame times are sums of float steps: allow for their rounding when comparing.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene) {
    log("TransitionScene - no scene to go to");
    return false;
  }
  Scene::init();
  duration_ = std::max(0.f, duration);
  inScene_ = scene;
  inScene_->retain();
  return true;
}

float TransitionScene::getProgress() const {
  if (duration_ <= 0.f) return 1.f;
  return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionScene::begin(Scene* outScene, bool push) {
  push_ = push;
  // A change to the scene already shown has no old scene, so that scene is not sent the exit calls
  // as well.
  if (outScene == inScene_) outScene = nullptr;
  outScene_ = outScene;
  if (outScene_) {
    outScene_->retain();
    outScene_->onExitTransitionDidStart();
  }
}

void TransitionScene::advance(float dt) {
  if (done_) return;
  elapsed_ += dt;
  // The end is tested separately below, so one long frame, or a duration of 0, swaps and finishes
  // in the same call.
  if (!swapped_ && elapsed_ + kTimeEpsilon >= duration_ / 2.0) {
    swapped_ = true;
    if (outScene_) outScene_->onExit();
    inScene_->onEnter();
  }
  if (elapsed_ + kTimeEpsilon >= duration_) done_ = true;
}

void TransitionScene::abandon() {
  // Before the swap only the old scene can need an exit, after it only the new one.
  if (!swapped_) {
    if (outScene_ && outScene_->isRunning()) outScene_->onExit();
  } else if (inScene_->isRunning()) {
    inScene_->onExitTransitionDidStart();
    inScene_->onExit();
  }
  // A pushed transition leaves the old scene without cleanup.
  if (outScene_ && !push_) outScene_->cleanup();
  inScene_->cleanup();
  done_ = true;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
  return create(duration, scene, Color3B::black());
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  auto* t = new TransitionFade();
  if (!t->initWithDuration(duration, scene)) {
    delete t;
    return nullptr;
  }
  t->fadeColor_ = color;
  t->autorelease();
  return t;
}

uint8_t TransitionFade::getCoverOpacity() const {
  float p = getProgress();
  // Rises to 1 at the midpoint and falls again: progress 0.25 and 0.75 both give 0.5, which rounds
  // to an opacity of 128.
  float a = p < 0.5f ? p * 2.f : (1.f - p) * 2.f;
  return static_cast<uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
}

void TransitionFade::appendSnapshot(SnapshotWriter& writer) const {
  writer.fillRect(this, Color4B(fadeColor_.r, fadeColor_.g, fadeColor_.b, getCoverOpacity()));
}

}  // namespace engine
