#pragma once
// One seat of a room.
#include "core/IJsonSerializable.h"
#include "model/PublicUserProfile.h"

class PlayerInfo : public IJsonSerializable {
 public:
  PlayerInfo() = default;
  ~PlayerInfo() override;

  void Deserialize(Json::Value& in) override;

  int getPlayerState() const { return state; }  // -1 empty seat, 1 playing
  bool isRoomOwner() const { return roomOwner; }
  PublicUserProfile* getUserProfile() const { return userInfo; }  // null for an empty seat

  // Copies the local player's balances into this seat's profile, when both exist.
  void synchronizeMyMoney(const PublicUserProfile* mine);

 private:
  int state = -1;
  bool roomOwner = false;
  int goAction = 0;
  PublicUserProfile* userInfo = nullptr;
};
