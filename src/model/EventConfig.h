#pragma once
// The promotional events of the events popup and how long they stay fresh.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/Lifetime.h"

class EventItem : public IJsonSerializable {
 public:
  EventItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  const std::string& getName() const { return name; }
  int getEventType() const { return eventType; }  // what the page's action button does
  const std::string& getImageLink() const { return imageLink; }
  const std::string& getExtraInfo() const { return extraInfo; }  // the action's argument

 private:
  int id = 0;
  std::string name;
  int eventType = 0;
  std::string imageLink;
  std::string extraInfo;
};

class EventConfig : public IJsonSerializable {
 public:
  EventConfig() = default;
  ~EventConfig() override;
  void Deserialize(Json::Value& in) override;

  std::vector<EventItem*>& getListEvents() { return listEvents; }
  bool isOutOfDate() const { return lifetime.isOutOfDate(scheduleTime); }

 private:
  uint64_t scheduleTime = 1800;
  Lifetime lifetime;
  std::vector<EventItem*> listEvents;
};
