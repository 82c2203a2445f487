#pragma once
// Interval actions on a percentage (progress timers). The target must implement
// PercentageTarget (Action.h); on any other node they do nothing.
#include "engine/Action.h"

namespace engine {

// From the target's percentage when it starts to `percentage`.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  ProgressTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ProgressTo() = default;
  PercentageTarget* percentageTarget_ = nullptr;
  float from_ = 0.f;
  float to_ = 0.f;
};

// From `fromPercentage` to `toPercentage`, whatever the target showed before.
class ProgressFromTo : public ProgressTo {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  ProgressFromTo* clone() const override;
  void startWithTarget(Node* target) override;

 protected:
  ProgressFromTo() = default;

 private:
  float start_ = 0.f;
};

}  // namespace engine
