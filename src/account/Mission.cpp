/*
 * Turns the server's JSON mission list into items sorted by reward currency, and tells when that
 * list has to be asked for again. Mission owns the items it reads and frees them in its
 * destructor, so pointers taken from its lists die with it.
 */
#include "account/Mission.h"

#include "account/MissionComplete.h"
#include "core/JsonRead.h"
#include "model/ModelTypes.h"

void MissionItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, 0);
  reader.read("status", status, 0);
  reader.read("name", name, "");
  reader.read("type", type, 1);
  reader.read("awardPrice", awardPrice, 0);
  reader.read("moneyType", moneyType, 0);
  reader.read("isDone", done, false);
  reader.read("completeTime", completeTime, 0);
}

bool MissionItem::isVipMission() const {
  return moneyType == MONEY_TYPE_ZUBO;
}

// MissionScene::buttonExecuteClicked() has a case for each type that returns true; a type added
// here needs an action there too.
bool MissionItem::isShowExecuteButton() const {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 8:
    case 9:
    case 10:
      return true;
    default:
      return false;
  }
}

Mission::~Mission() {
  jsonread::deleteAll(vipMissions);
  jsonread::deleteAll(chipMissions);
}

void Mission::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("scheduleTime", scheduleTime, 300);
  lifetime.markRead();
  std::vector<MissionItem*> all;
  reader.readArray("listMission", all);
  // Each item goes into exactly one list, which lets the destructor delete both lists without
  // freeing an item twice.
  for (MissionItem* item : all) (item->isVipMission() ? vipMissions : chipMissions).push_back(item);
}

bool Mission::isOutOfDate() const {
  return forcedOutOfDate || lifetime.isOutOfDate(scheduleTime);
}

void Mission::updateCompleteMission(const MissionComplete* notice) {
  if (!notice) return;
  for (const std::vector<MissionItem*>* list : {&vipMissions, &chipMissions}) {
    for (MissionItem* item : *list) {
      if (item->getId() == notice->getMissionId()) item->setDone(true);
    }
  }
}
