#pragma once
// Listeners registered with the EventDispatcher, which retains them while registered.
// A listener is either fixed-priority (lower values first, equal values in registration
// order) or bound to a node (scene-graph priority: the front-most node first).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {

class EventDispatcher;
class Node;

class EventListener : public Ref {
 public:
  enum class Type { CUSTOM, TOUCH_ONE_BY_ONE };

  Type getType() const { return type_; }
  // Which events reach it: a custom event's name, or the touch id below.
  const std::string& getListenerId() const { return listenerId_; }
  // A disabled listener is skipped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }
  // The node of a scene-graph listener; null for fixed-priority ones.
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }

 protected:
  EventListener(Type type, const std::string& listenerId) : type_(type), listenerId_(listenerId) {}
  // Called by the dispatcher for each event with this listener's id.
  virtual void onEvent(Event* event) = 0;

 private:
  friend class EventDispatcher;
  Type type_;
  std::string listenerId_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  uint64_t registrationOrder_ = 0;
};

class EventListenerCustom : public EventListener {
 public:
  using Callback = std::function<void(EventCustom*)>;
  static EventListenerCustom* create(const std::string& eventName, Callback callback);

 protected:
  EventListenerCustom(const std::string& eventName, Callback callback);
  void onEvent(Event* event) override;

 private:
  Callback callback_;
};

}  // namespace engine
