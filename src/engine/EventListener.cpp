/*
 * Creates autoreleased listeners for named events and passes custom events on to the stored
 * callback.
 */
#include "engine/EventListener.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName), callback_(std::move(callback)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
  auto* listener = new EventListenerCustom(eventName, std::move(callback));
  listener->autorelease();
  return listener;
}

void EventListenerCustom::onEvent(Event* event) {
  // The type check guards the static_cast, which checks nothing itself; calling an empty
  // std::function would throw.
  if (callback_ && event->getType() == Event::Type::CUSTOM) callback_(static_cast<EventCustom*>(event));
}

}  // namespace engine
