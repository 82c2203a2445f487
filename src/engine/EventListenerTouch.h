#pragma once
// Touches one at a time. onTouchBegan returns true to claim the touch: the touch's moves,
// end and cancel then go to the listeners that claimed it, and a claim by a swallowing
// listener stops the touch from reaching the listeners behind it.
#include <functional>
#include <vector>

#include "engine/EventListener.h"

namespace engine {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
 public:
  static constexpr const char* LISTENER_ID = "__touch_one_by_one";

  static EventListenerTouchOneByOne* create();

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  EventListenerTouchOneByOne();
  ~EventListenerTouchOneByOne() override;

 protected:
  // Touch events are delivered by the dispatcher's own touch path.
  void onEvent(Event*) override {}

 private:
  friend class EventDispatcher;
  bool hasClaimed(const Touch* touch) const;
  void dropClaim(const Touch* touch);
  void dropAllClaims();

  bool swallowTouches_ = false;
  std::vector<Touch*> claimedTouches_;  // retained
};

}  // namespace engine
