#pragma once
// One game of the lobby with its chip-room and premium-room tabs.
#include <string>

#include "core/IJsonSerializable.h"
#include "model/RoomTabConfig.h"

class GameItem : public IJsonSerializable {
 public:
  GameItem() = default;
  ~GameItem() override;
  void Deserialize(Json::Value& in) override;

  int getGameType() const { return gameType; }  // a GAME_TYPE
  int getStatus() const { return status; }      // -1 hidden, 1 selectable, other: shown only
  const std::string& getImageName() const { return imageName; }
  const std::string& getGameName() const { return gameName; }
  RoomTabConfig* getBasicTab() const { return basicTab; }  // chip rooms; may be null
  RoomTabConfig* getVipTab() const { return vipTab; }      // premium rooms; may be null

 private:
  int gameType = -1;
  int status = -1;
  std::string imageName;
  std::string gameName;
  RoomTabConfig* basicTab = nullptr;
  RoomTabConfig* vipTab = nullptr;
};
