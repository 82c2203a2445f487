#pragma once
// Actions that happen at once, on their first step (or when a sequence reaches them).
#include <functional>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

// Calls a function. Whatever it captures is kept until the action is destroyed.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> func);
  CallFunc* clone() const override;
  void update(float t) override;

 protected:
  CallFunc() = default;

 private:
  std::function<void()> func_;
};

// Removes the target from its parent (with clean-up, which stops its actions, unless
// asked otherwise). The action manager keeps the target alive until the step returns.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override;
  void update(float t) override;

 protected:
  RemoveSelf() = default;

 private:
  bool cleanup_ = true;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  void update(float t) override;

 protected:
  Show() = default;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  void update(float t) override;

 protected:
  Hide() = default;
};

// Sets the target's position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  Place* clone() const override;
  void update(float t) override;

 protected:
  Place() = default;

 private:
  Vec2 position_;
};

}  // namespace engine
