/*
 * Keeps the touches a listener has claimed, giving up one reference for each when its claim is
 * dropped or the listener is destroyed.
 */
#include "engine/EventListenerTouch.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
  dropAllClaims();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new EventListenerTouchOneByOne();
  listener->autorelease();
  return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
  return std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) != claimedTouches_.end();
}

void EventListenerTouchOneByOne::dropClaim(const Touch* touch) {
  auto it = std::find(claimedTouches_.begin(), claimedTouches_.end(), touch);
  if (it == claimedTouches_.end()) return;
  Touch* t = *it;
  // Erased before the release, so the list never holds a pointer the release may have freed.
  claimedTouches_.erase(it);
  t->release();
}

void EventListenerTouchOneByOne::dropAllClaims() {
  std::vector<Touch*> claims;
  // Emptying the member first means code run by a release finds no claims and cannot disturb this
  // loop.
  claims.swap(claimedTouches_);
  for (Touch* t : claims) t->release();
}

}  // namespace engine
