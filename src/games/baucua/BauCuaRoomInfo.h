#pragma once
// One banker room of the Bầu Cua lobby, as the room-states event lists it: who holds the
// banker role and with what balance, how full the room is, the banker thresholds, the stake
// limit per face and the room type.
#include <cstdint>
#include <string>

#include "core/IJsonSerializable.h"

class RoomConfig;

class BauCuaRoomInfo : public IJsonSerializable {
 public:
  BauCuaRoomInfo() = default;
  ~BauCuaRoomInfo() override;

  void Deserialize(Json::Value& in) override;

  // Empty when nobody holds the banker role.
  const std::string& getZuboPlayerName() const { return zuboPlayerName; }
  uint64_t getZuboMoney() const { return zuboMoney; }
  int getZuboAvatarId() const { return zuboAvatarId; }  // -1: no banker
  int getMaxPlayer() const { return maxPlayer; }
  int getActivePlayer() const { return activePlayer; }
  uint64_t getMinZuboRequire() const { return minZuboRequire; }
  uint64_t getMinToContinueBeZubo() const { return minToContinueBeZubo; }
  // The most one player may stake on one face in one round; the server sends a 32-bit
  // number, kept with its sign (-1 stays -1).
  int64_t getMaxBetOnAnItem() const { return maxBetOnAnItem; }
  // The room type (id, money type, name, price list); null when the server sent none.
  RoomConfig* getRoomConfig() const { return roomConfig; }

  // Takes the values that change while the lobby is shown from a newer record of the same
  // room: the banker's name, balance and avatar and the number of players. Seats,
  // thresholds, limit and room type stay.
  void updateNewRoomInfo(const BauCuaRoomInfo* newer);

 private:
  std::string zuboPlayerName;
  uint64_t zuboMoney = 0;
  int zuboAvatarId = -1;
  int maxPlayer = 0;
  int activePlayer = 0;
  uint64_t minZuboRequire = 0;
  uint64_t minToContinueBeZubo = 0;
  int32_t maxBetOnAnItem = 0;
  RoomConfig* roomConfig = nullptr;
};
