#pragma once
// The player's missions as the game server lists them (game event 92), split into the
// premium-currency missions and the chip missions, with the lifetime of the list: the
// mission screen asks again once it is out of date.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/Lifetime.h"

class MissionComplete;

class MissionItem : public IJsonSerializable {
 public:
  MissionItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getStatus() const { return status; }
  const std::string& getName() const { return name; }
  // What the execute button does.
  int getMissionType() const { return type; }
  int getAwardPrice() const { return awardPrice; }
  int getMoneyType() const { return moneyType; }
  bool isDone() const { return done; }
  uint64_t getCompleteTime() const { return completeTime; }
  void setDone(bool value) { done = value; }

  // A mission rewarded in Zubo.
  bool isVipMission() const;
  // The mission types whose execute button leads somewhere.
  bool isShowExecuteButton() const;

 private:
  int id = 0;
  int status = 0;
  std::string name;
  int type = 1;
  int awardPrice = 0;
  int moneyType = 0;
  bool done = false;
  uint64_t completeTime = 0;
};

class Mission : public IJsonSerializable {
 public:
  Mission() = default;
  ~Mission() override;
  void Deserialize(Json::Value& in) override;

  const std::vector<MissionItem*>& getListVipMission() const { return vipMissions; }
  const std::vector<MissionItem*>& getListMission() const { return chipMissions; }

  // At least "scheduleTime" seconds have passed since the list was read, or it was marked
  // out of date.
  bool isOutOfDate() const;
  void forceOutOfDate() { forcedOutOfDate = true; }
  // Marks done every mission of both lists with the notice's id.
  void updateCompleteMission(const MissionComplete* notice);

 private:
  uint64_t scheduleTime = 300;
  Lifetime lifetime;
  bool forcedOutOfDate = false;
  std::vector<MissionItem*> vipMissions;
  std::vector<MissionItem*> chipMissions;
};
