#pragma once
// Base classes of the actions that animate nodes on the frame clock.
// Concrete actions (move, scale, fade, sequence, ...) are in Actions.h.
//
// Frame-time semantics:
// - The action manager calls step(dt) once per update on every running action, starting
//   with the update after runAction. An interval action's first step counts as time 0
//   (update(0)), each later step adds its dt; it applies update(min(1, elapsed/duration))
//   and is done once elapsed reaches its duration. So a 0.3 s action at 60 frames a second
//   is done on its 19th step: the first step plus 18 frames of 1/60 s.
// - Elapsed time is summed in double and compared with kTimeTolerance, so that float frame
//   times add up to round durations exactly to the frame.
// - A duration of zero or less finishes on the first step with update(1).
// - An instant action (call-back, show, hide, place, remove-self) happens on its first step.
// - Composite actions (sequence, spawn, repeat) split their own time among their parts,
//   so a sequence of d1 and d2 ends at d1 + d2 to the frame, an instant part runs in the
//   step its time is reached, and a part that ends finishes (update(1), stop) before the
//   next part starts. The time of every part is measured from the sequence's first step.
#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;
  // Seconds within which an elapsed time counts as having reached a duration.
  static constexpr double kTimeTolerance = 5e-5;

  virtual Action* clone() const = 0;
  virtual bool isDone() const;
  virtual void startWithTarget(Node* target);
  // Ends the action: called when it finishes and when it is removed while running.
  virtual void stop();
  // Advances by dt seconds of the frame clock.
  virtual void step(float dt) = 0;
  // Applies progress t in [0, 1] (eases may go beyond it).
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }

 protected:
  float duration_ = 0.f;
};

// An action over a duration. A duration of zero or less finishes on its first step.
class ActionInterval : public FiniteTimeAction {
 public:
  bool isDone() const override;
  void step(float dt) override;
  void startWithTarget(Node* target) override;
  float getElapsed() const { return static_cast<float>(elapsed_); }
  // Elapsed time beyond the duration after the last step (carried into a repetition).
  double getOvershoot() const;

 protected:
  bool initWithDuration(float duration);
  double elapsed_ = 0.0;
  bool firstTick_ = true;
  bool done_ = false;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void step(float dt) override;
  void startWithTarget(Node* target) override;
  // Subclasses do their work in update(); it runs once per start.

 protected:
  bool done_ = false;
};

// Nodes whose look is a percentage (progress timers) implement this for the progress actions.
class PercentageTarget {
 public:
  virtual ~PercentageTarget() = default;
  virtual float getPercentage() const = 0;
  virtual void setPercentage(float percentage) = 0;
};

}  // namespace engine
