/*
 * Handles a completed-mission event: parses the notice, updates the held mission list and, on the
 * screen being shown, puts up the reward popup. The popup is the general money-grant one, fed with
 * the notice's fields repacked as JSON. completeMission() works on the same held Mission that
 * MissionScene draws, and goes on when no list is held or no popup can be made.
 */
#include "account/MissionComplete.h"

#include <algorithm>

#include "account/Mission.h"
#include "core/CJsonSerializer.h"
#include "core/JsonRead.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/AddMoneyBoxLayer.h"
#include "framework/widgets/AddMoneyInfo.h"

void MissionComplete::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  // The default -1 marks a notice without an id, for which completeMission() leaves the mission
  // list alone.
  reader.read("missionId", missionId, -1);
  reader.read("title", title, "");
  reader.read("msg", msg, "");
  reader.read("missionType", missionType, 1);
  reader.read("awardPrice", awardPrice, 0);
  reader.read("moneyType", moneyType, 0);
}

AddMoneyBoxLayer* MissionCompleteLayer::create(const MissionComplete* notice) {
  if (!notice) return nullptr;
  Json::Value grant(Json::objectValue);
  grant["title"] = notice->getTitle();
  grant["msg"] = notice->getMessage();
  // The clamp comes before the unsigned cast: -5 becomes 0, where a bare cast would give
  // 18446744073709551611.
  grant["amount"] = static_cast<Json::UInt64>(std::max(notice->getAwardPrice(), 0));
  grant["moneyType"] = notice->getMoneyType();
  AddMoneyInfo info;
  info.Deserialize(grant);
  return AddMoneyBoxLayer::create(&info);
}

namespace account {

namespace {

Mission* heldMissions() {
  return dynamic_cast<Mission*>(GameBaseLayer::getMission());
}

// The layer is the screen of the scene on show (a covered screen or a popup layer is not).
bool isRunningScreen(const GameBaseLayer* layer) {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  // During a transition the running scene is the transition itself, so the scene it shows is
  // compared with the layer's parent instead.
  if (auto* transition = dynamic_cast<engine::TransitionScene*>(running))
    running = transition->getShownScene();
  return running && layer->getParent() == running;
}

}  // namespace

int completeMission(GameBaseLayer* layer, const char* text) {
  MissionComplete notice;
  if (!layer || !CJsonSerializer::Deserialize(&notice, text)) {
    engine::log("MissionComplete: unreadable completed mission");
    return -1;
  }
  Mission* missions = heldMissions();
  // The first layer to handle the event makes the list stale, so further calls for the same event
  // skip this block.
  if (notice.getMissionId() >= 0 && missions && !missions->isOutOfDate()) {
    // Done before stale: the open mission screen shows the check mark at once.
    missions->updateCompleteMission(&notice);
    missions->forceOutOfDate();
  }
  if (isRunningScreen(layer)) {
    if (AddMoneyBoxLayer* popup = MissionCompleteLayer::create(&notice)) {
      layer->addChild(popup, MissionCompleteLayer::Z_ORDER);
    }
  }
  return notice.getMissionId();
}

void markMissionsOutOfDate(IJsonSerializable* held) {
  auto* missions = dynamic_cast<Mission*>(held);
  if (missions && !missions->isOutOfDate()) missions->forceOutOfDate();
}

}  // namespace account
