#pragma once
// Delivers events to listeners, synchronously. The rules a handler can rely on:
// - order: fixed priority < 0 (lowest first), then scene-graph listeners (front-most node
//   first, i.e. the reverse of drawing order), then fixed priority > 0 (lowest first);
//   equal priorities in registration order;
// - dispatch is re-entrant: a handler may dispatch again, add and remove listeners;
// - a listener added during a dispatch does not receive the event in flight;
// - a listener removed (or disabled) during a dispatch is not called after that;
// - the dispatcher retains its listeners, and the one being called until it returns.
// Scene-graph listeners are called only while their node is running; touch listeners also
// only while their node and all its ancestors are visible. A node's listeners are removed
// when the node is destroyed.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Types.h"

namespace engine {

class Node;
class Touch;
enum class TouchPhase;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Priority 0 is kept for scene-graph listeners; a 0 given here is logged and ignored.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // A custom listener at fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              std::function<void(EventCustom*)> callback);

  void removeEventListener(EventListener* listener);
  void removeCustomEventListeners(const std::string& eventName);
  void removeEventListenersForTarget(Node* target);
  void removeAllEventListeners();

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

  // While disabled nothing is dispatched.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The touch input path (the director's input step calls this).
  void handleTouch(TouchPhase phase, int id, const Vec2& location);
  // Cancels every touch in progress (a scene transition starts).
  void cancelAllTouches();
  size_t getActiveTouchCount() const { return activeTouches_.size(); }

  // Registered listeners with this id (a custom event name, or the touch listener id).
  size_t getListenerCount(const std::string& listenerId) const;

 private:
  struct ListenerList {
    std::vector<EventListener*> fixed;       // sorted by (priority, registration)
    std::vector<EventListener*> sceneGraph;  // registration order
  };

  void addListener(EventListener* listener);
  // The listeners of `listenerId`, retained, in calling order.
  std::vector<EventListener*> collect(const std::string& listenerId) const;
  void dispatchTouch(EventTouch::EventCode code, Touch* touch);
  // lastRegistration: the registration count when the dispatch began.
  static bool canReceive(const EventListener* listener, bool isTouch, uint64_t lastRegistration);

  std::map<std::string, ListenerList> lists_;
  std::unordered_map<const Node*, int> nodeListenerCount_;
  std::map<int, Touch*> activeTouches_;  // retained
  uint64_t registrations_ = 0;
  bool enabled_ = true;
};

}  // namespace engine
