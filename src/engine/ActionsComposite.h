#pragma once
// Actions made of other actions, and the plain delay. Each part is retained by its
// composite. Timing (see Action.h): a composite measures the time of every part from
// its own first step, so sums are exact to the frame and an ending part finishes
// (update(1), stop) before the next one starts, within the same step.
#include <initializer_list>
#include <vector>

#include "engine/Action.h"

namespace engine {

// Waits for its duration.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;

 protected:
  DelayTime() = default;
};

// Runs its parts one after the other; lasts the sum of their durations (negative
// durations count as 0). Null parts are skipped.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  // Sequence::create(a, b, c) and the null-terminated Sequence::create(a, b, c, nullptr).
  template <typename... Rest>
  static Sequence* create(FiniteTimeAction* first, Rest... rest) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }
  ~Sequence() override;

  Sequence* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  Sequence() = default;

 private:
  std::vector<FiniteTimeAction*> actions_;
  std::vector<double> ends_;  // end time of each part from the start
  size_t current_ = 0;
  bool currentStarted_ = false;
};

// Runs its parts together; lasts as long as the longest. Each part finishes on its own.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  template <typename... Rest>
  static Spawn* create(FiniteTimeAction* first, Rest... rest) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }
  ~Spawn() override;

  Spawn* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  Spawn() = default;

 private:
  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

// Runs an action `times` times in a row; lasts times x its duration.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;

  Repeat* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 protected:
  Repeat() = default;

 private:
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 0;
  unsigned completed_ = 0;
  bool innerStarted_ = false;
};

// Runs an interval action again and again; never done. Time past the end of one round
// carries into the next, so rounds do not drift. It is run on its own (runAction), never
// as a part of a sequence, spawn, repeat or ease, which would treat it as finite.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;

  RepeatForever* clone() const override;
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  RepeatForever() = default;

 private:
  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
