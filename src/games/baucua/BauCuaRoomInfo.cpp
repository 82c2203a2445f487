/*
 * Reads a banker room from JSON and copies its changing values from a newer record; each record
 * owns its room type and deletes it when destroyed.
 */
#include "games/baucua/BauCuaRoomInfo.h"

#include "core/JsonRead.h"
#include "model/RoomConfig.h"

BauCuaRoomInfo::~BauCuaRoomInfo() {
  delete roomConfig;
}

void BauCuaRoomInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("zuboPlayerName", zuboPlayerName, "");
  reader.read("zuboMoney", zuboMoney, 0);
  reader.read("zuboAvatarId", zuboAvatarId, -1);
  reader.read("maxPlayer", maxPlayer, 0);
  reader.read("activePlayer", activePlayer, 0);
  reader.read("minZuboRequire", minZuboRequire, 0);
  reader.read("minToContinueBeZubo", minToContinueBeZubo, 0);
  reader.read("maxBetOnAnItem", maxBetOnAnItem, 0);
  reader.readChild("roomConfig", roomConfig);
}

void BauCuaRoomInfo::updateNewRoomInfo(const BauCuaRoomInfo* newer) {
  if (newer == nullptr) return;
  // roomConfig is not taken over: newer deletes its own, so a copied pointer would be freed twice.
  zuboPlayerName = newer->zuboPlayerName;
  zuboMoney = newer->zuboMoney;
  zuboAvatarId = newer->zuboAvatarId;
  activePlayer = newer->activePlayer;
}
