#pragma once
// Scene transitions. A transition is a scene the director runs in place of the new scene
// for its duration; the scenes themselves are not its children. The lifecycle it owes:
//   start:    the old scene's onExitTransitionDidStart (the director calls it);
//   midpoint: the old scene's onExit, then the new scene's onEnter;
//   end:      the new scene takes the transition's place and gets onEnterTransitionDidFinish.
// Until the midpoint the old scene is running: its timers and actions keep going.
#include "engine/Scene.h"

namespace engine {

class TransitionScene : public Scene {
 public:
  ~TransitionScene() override;
  const char* typeName() const override { return "TransitionScene"; }

  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }
  double getElapsed() const { return elapsed_; }
  // Progress in [0, 1].
  float getProgress() const;
  bool isSwapped() const { return swapped_; }
  bool isDone() const { return done_; }
  bool isPush() const { return push_; }
  // The scene on screen now: the old one before the midpoint, the new one after.
  Scene* getShownScene() const { return swapped_ ? inScene_ : outScene_; }

 protected:
  TransitionScene() = default;
  bool initWithDuration(float duration, Scene* scene);

 private:
  friend class Director;
  void begin(Scene* outScene, bool push);
  void advance(float dt);
  // Exits whichever scene is running and cleans both up (director reset).
  void abandon();

  float duration_ = 0.f;
  double elapsed_ = 0.0;
  Scene* inScene_ = nullptr;   // retained
  Scene* outScene_ = nullptr;  // retained
  bool push_ = false;
  bool swapped_ = false;
  bool done_ = false;
};

// Fades the old scene out to a colour (black by default), swaps, then fades the new one in.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene);
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
  const char* typeName() const override { return "TransitionFade"; }

  const Color3B& getFadeColor() const { return fadeColor_; }
  // The cover's alpha now: 0 -> 255 up to the midpoint, 255 -> 0 after it.
  uint8_t getCoverOpacity() const;
  void appendSnapshot(SnapshotWriter& writer) const override;

  TransitionFade() = default;

 private:
  Color3B fadeColor_ = Color3B::black();
};

}  // namespace engine
