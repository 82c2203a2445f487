#pragma once
// A completed mission as the game server reports it (game event 93), the reward popup it
// shows, and what the event does to the held mission list.
#include <string>

#include "core/IJsonSerializable.h"

class AddMoneyBoxLayer;
class GameBaseLayer;

class MissionComplete : public IJsonSerializable {
 public:
  MissionComplete() = default;
  void Deserialize(Json::Value& in) override;

  int getMissionId() const { return missionId; }  // -1: none
  const std::string& getTitle() const { return title; }
  const std::string& getMessage() const { return msg; }
  int getMissionType() const { return missionType; }
  int getAwardPrice() const { return awardPrice; }
  int getMoneyType() const { return moneyType; }

 private:
  int missionId = -1;
  std::string title;
  std::string msg;
  int missionType = 1;
  int awardPrice = 0;
  int moneyType = 0;
};

// The reward popup is the money-grant popup showing the notice: the money bag of the
// reward's currency under the turning light, "+" and the reward, the title, the message and
// OK; it grows in over 1 s with the bonus sound and marks a fresh mission list out of date.
struct MissionCompleteLayer {
  static constexpr int Z_ORDER = 10;
  // Null for a null notice or a missing picture. It copies what it shows; a negative
  // reward shows as 0.
  static AddMoneyBoxLayer* create(const MissionComplete* notice);
};

namespace account {

// Game event 93 reaching a layer: the notice marks its mission done in a held list that is
// still fresh, then makes the list stale so the mission screen asks again; the screen of
// the running scene shows the reward popup (the covered screens and popup layers, which get
// the same event, do not). Returns the mission id, or -1 when the text does not read.
int completeMission(GameBaseLayer* layer, const char* text);

// The hook of the money-grant popup: a held list that is still fresh becomes stale.
void markMissionsOutOfDate(IJsonSerializable* held);

}  // namespace account
