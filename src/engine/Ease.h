#pragma once
// Easing: curves that map progress t in [0, 1] to eased progress, and the actions that
// run an inner interval action along them. Every curve starts at 0 and ends at exactly 1;
// elastic and back curves overshoot in between.
#include "engine/Action.h"

namespace engine {
namespace ease {

float in(float t, float rate);   // t^rate
float out(float t, float rate);  // t^(1/rate)
float inOut(float t, float rate);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float backIn(float t);
float backOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialOut(float t);

}  // namespace ease

// Runs an inner action with eased progress; lasts as long as the inner action.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ActionEase() = default;
  bool initWithAction(ActionInterval* action);
  virtual float ease(float t) const = 0;
  ActionInterval* inner_ = nullptr;
};

// An ease with a rate (EaseIn, EaseOut, EaseInOut) or a period (the elastic ones).
class ActionEaseParam : public ActionEase {
 public:
  float getParam() const { return param_; }

 protected:
  float param_ = 0.f;
};

#define GC_DECLARE_EASE(Name)                    \
  class Name : public ActionEase {               \
   public:                                       \
    static Name* create(ActionInterval* action); \
    Name* clone() const override;                \
                                                 \
   protected:                                    \
    Name() = default;                            \
    float ease(float t) const override;          \
  };

#define GC_DECLARE_EASE_PARAM(Name, param, defaultValue)                     \
  class Name : public ActionEaseParam {                                      \
   public:                                                                   \
    static Name* create(ActionInterval* action, float param = defaultValue); \
    Name* clone() const override;                                            \
                                                                             \
   protected:                                                                \
    Name() = default;                                                        \
    float ease(float t) const override;                                      \
  };

GC_DECLARE_EASE_PARAM(EaseIn, rate, 2.f)
GC_DECLARE_EASE_PARAM(EaseOut, rate, 2.f)
GC_DECLARE_EASE_PARAM(EaseInOut, rate, 2.f)
GC_DECLARE_EASE_PARAM(EaseElasticIn, period, 0.3f)
GC_DECLARE_EASE_PARAM(EaseElasticOut, period, 0.3f)
GC_DECLARE_EASE_PARAM(EaseElasticInOut, period, 0.3f)
GC_DECLARE_EASE(EaseBackIn)
GC_DECLARE_EASE(EaseBackOut)
GC_DECLARE_EASE(EaseSineIn)
GC_DECLARE_EASE(EaseSineOut)
GC_DECLARE_EASE(EaseSineInOut)
GC_DECLARE_EASE(EaseExponentialOut)

#undef GC_DECLARE_EASE
#undef GC_DECLARE_EASE_PARAM

}  // namespace engine
