/*
 * Reads one room seat from JSON, owns the profile of the player sitting there, and can refresh
 * that profile's two balances from the local player's profile.
 */
#include "model/PlayerInfo.h"

#include "core/JsonRead.h"

PlayerInfo::~PlayerInfo() {
  delete userInfo;
}

void PlayerInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("state", state, -1);
  reader.read("isRoomOwner", roomOwner, false);
  reader.read("goAction", goAction, 0);
  reader.readChild("userInfo", userInfo);
}

// The ids are not compared here, so the caller must pick the local player's own seat.
void PlayerInfo::synchronizeMyMoney(const PublicUserProfile* mine) {
  if (mine == nullptr || userInfo == nullptr) return;
  userInfo->setCurrentMoney(MONEY_TYPE_ZUBO, mine->getCurrentMoney(MONEY_TYPE_ZUBO));
  userInfo->setCurrentMoney(MONEY_TYPE_CHIP, mine->getCurrentMoney(MONEY_TYPE_CHIP));
}
