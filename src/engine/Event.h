#pragma once
// Events handed to listeners by the EventDispatcher. Events live on the caller's stack for
// the length of one dispatch.
#include <string>
#include <vector>

namespace engine {

class Node;
class Touch;

class Event {
 public:
  enum class Type { TOUCH, CUSTOM };

  explicit Event(Type type) : type_(type) {}
  virtual ~Event() = default;

  Type getType() const { return type_; }
  // Listeners after the current one do not receive this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the scene-graph listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

// An event with a name and a pointer the sender owns.
class EventCustom : public Event {
 public:
  explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), eventName_(eventName) {}
  const std::string& getEventName() const { return eventName_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 private:
  std::string eventName_;
  void* userData_ = nullptr;
};

class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch(EventCode code, Touch* touch) : Event(Type::TOUCH), code_(code), touches_{touch} {}
  EventCode getEventCode() const { return code_; }
  const std::vector<Touch*>& getTouches() const { return touches_; }

 private:
  EventCode code_;
  std::vector<Touch*> touches_;
};

}  // namespace engine
