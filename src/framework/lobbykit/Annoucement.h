#pragma once
// The announcements of the lobby's ticker, held by the base screen between announcement
// events.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/Lifetime.h"

class AnnoucementItem : public IJsonSerializable {
 public:
  AnnoucementItem() = default;
  void Serialize(Json::Value&) override {}
  void Deserialize(Json::Value& in) override;
  const std::string& getContent() const { return content; }
  int getPriority() const { return priority; }

 private:
  std::string content;
  int priority = 0;
};

class Annoucement : public IJsonSerializable {
 public:
  Annoucement() = default;
  ~Annoucement() override;
  Annoucement(const Annoucement&) = delete;
  Annoucement& operator=(const Annoucement&) = delete;

  void Serialize(Json::Value&) override {}
  void Deserialize(Json::Value& in) override;
  bool isOutOfDate() const { return lifetime.isOutOfDate(scheduleTime); }
  // A copy of the list; the items stay owned by the record.
  std::vector<AnnoucementItem*> getListItems() const { return listItems; }
  uint64_t getScheduleTime() const { return scheduleTime; }

 private:
  uint64_t scheduleTime = 300;
  Lifetime lifetime;
  std::vector<AnnoucementItem*> listItems;
};
