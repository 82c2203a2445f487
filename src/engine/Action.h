#pragma once
// Base classes of the actions that animate nodes on the frame clock.
// Concrete actions (move, scale, fade, sequence, ...) are in Actions.h.
#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual Action* clone() const = 0;
  virtual bool isDone() const;
  virtual void startWithTarget(Node* target);
  virtual void stop();
  // Advances by dt seconds of the frame clock.
  virtual void step(float dt) = 0;
  // Applies progress t in [0, 1].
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
  float getElapsed() const { return elapsed_; }

 protected:
  bool initWithDuration(float duration);
  float elapsed_ = 0.f;
  bool firstTick_ = true;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void step(float dt) override;
  void startWithTarget(Node* target) override;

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
