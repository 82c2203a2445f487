#pragma once
// The missions' tests: mission lists and completed-mission notices as the game server
// sends them, game settings with the links the mission types use, and the reward popups
// on a screen.
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/Mission.h"
#include "core/GameEventId.h"
#include "engine/AudioEngine.h"
#include "framework/widgets/AddMoneyBoxLayer.h"
#include "support/PackedPayload.h"

namespace accounttest {

inline std::string missionJson(int id, const std::string& name, int type, int award, int moneyType,
                               bool done) {
  return R"({"id":)" + std::to_string(id) + R"(,"status":1,"name":")" + name + R"(","type":)" +
         std::to_string(type) + R"(,"awardPrice":)" + std::to_string(award) + R"(,"moneyType":)" +
         std::to_string(moneyType) + R"(,"isDone":)" + (done ? "true" : "false") + "}";
}

inline std::string missionList(const std::vector<std::string>& missions, int scheduleTime = 300) {
  std::string list;
  for (const std::string& m : missions) list += (list.empty() ? "" : ",") + m;
  return R"({"scheduleTime":)" + std::to_string(scheduleTime) + R"(,"listMission":[)" + list + "]}";
}

class MissionTest : public AccountTest {
 protected:
  // Game settings with the activation syntax and the links of the mission types.
  void holdMissionSettings(const std::string& tel = "") {
    holdLoginState(5000, 300, tel);
    StandInScreen* layer = StandInScreen::create();
    layer->retain();
    layer->dispatchGameEvent(GAME_EVENT_INIT_INFO, testsupport::packPayload(R"({"listGames":[],
        "appId":"vn.quendar.app","fanPageId":"quendar.page","sharePhotoUrl":"http://share/photo.png",
        "activeSMSsyntax":[{"command":"QD ON","number":"8085","providerImage":"viettelCard.png"}]})")
                                                       .c_str());
    layer->release();
    engine::AudioEngine::getInstance()->clearRecord();
  }
  const Mission* held() const { return dynamic_cast<const Mission*>(GameBaseLayer::getMission()); }
  static std::vector<AddMoneyBoxLayer*> rewardPopups(const engine::Node* screen) {
    std::vector<AddMoneyBoxLayer*> popups;
    if (!screen) return popups;
    for (engine::Node* child : screen->getChildren()) {
      if (auto* popup = dynamic_cast<AddMoneyBoxLayer*>(child)) popups.push_back(popup);
    }
    return popups;
  }
};

}  // namespace accounttest
