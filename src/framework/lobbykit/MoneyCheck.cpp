/*
 * Looks up the player's balance in the held profile and tests it against a room's minimum.
 */
#include "framework/lobbykit/MoneyCheck.h"

#include "framework/GameBaseLayer.h"
#include "model/ModelTypes.h"
#include "model/PublicUserProfile.h"

namespace lobbykit {

uint64_t balanceOf(int moneyType) {
  const PublicUserProfile* profile = GameBaseLayer::getPublicUserProfile();
  if (!profile) return 0;
  return moneyType == MONEY_TYPE_ZUBO ? profile->getTotalZubo() : profile->getTotalChip();
}

bool isEnoughMoney(uint64_t balance, int32_t minRequire) {
  // The sign is tested first, because -1 cast to uint64_t would become 18446744073709551615 and
  // turn everyone away.
  return minRequire < 0 || balance >= static_cast<uint64_t>(minRequire);
}

}  // namespace lobbykit
