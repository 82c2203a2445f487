#pragma once
// The seats of a room in display order; after reSynchronize the local player's seat is first.
#include <cstdint>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/PlayerInfo.h"

class PlayerManager : public IJsonSerializable {
 public:
  PlayerManager() = default;
  ~PlayerManager() override;

  void Deserialize(Json::Value& in) override { (void)in; }

  std::vector<PlayerInfo*>& getListPlayers() { return listPlayers; }

  // Rebuilds the seats from the text's "listPlayers", rotated so that the seat of
  // myPlayerId comes first and the others keep their cyclic order. False, seats kept,
  // when the text is null, not JSON or holds a value of the wrong type.
  bool reSynchronize(const char* json, int32_t myPlayerId);
  void clearListPlayers();

  PlayerInfo* getPlayerInfo(int32_t playerId) const;
  int getPlayerIndexByPlayerId(int32_t playerId) const;
  PlayerInfo* getRoomOwnerInfo() const;
  bool checkRoomIsHaveRoomOwner() const { return getRoomOwnerInfo() != nullptr; }
  bool checkPlayerIsRoomOwner(int32_t playerId) const;
  // The first seat with a profile whose player id is not among ids.
  PlayerInfo* getExcludePlayerInfo(const std::vector<int32_t>& ids) const;

  int getMaxUser() const { return static_cast<int>(listPlayers.size()); }
  int getTotalUsers() const;  // seats that are not empty
  int getTotalJoinUsers() const { return getTotalUsers(); }

 private:
  std::vector<PlayerInfo*> listPlayers;
};
