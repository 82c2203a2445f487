/*
 * Reads a player's public profile from JSON and keeps the chip and premium balances. The money
 * methods choose one of the two by type and work on the same fields that Deserialize fills, so a
 * later read replaces local adjustments. The balance texts are formatted anew on each call rather
 * than stored.
 */
#include "model/PublicUserProfile.h"

#include "core/GameUtils.h"
#include "core/JsonRead.h"

void PublicUserProfile::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  // The id travels as an unsigned 64-bit number; the client keeps its low 32 bits.
  uint64_t wideId = static_cast<uint64_t>(-1);  // absent: -1
  reader.read("playerId", wideId, wideId);
  // The casts drop the high half and then take the rest as signed: 5000000000 becomes 705032704,
  // and the 64-bit fallback becomes -1. After a failed read the old id stays.
  if (reader.ok()) playerId = static_cast<int32_t>(static_cast<uint32_t>(wideId));
  reader.read("playerName", playerName, "");
  reader.read("avatarId", avatarId, 0);
  reader.read("levelScore", levelScore, 0);
  reader.read("vipLevelScore", vipLevelScore, 0);
  reader.read("level", level, 0);
  reader.read("levelProgress", levelProgress, 0);
  reader.read("vipLevel", vipLevel, 0);
  reader.read("vipLevelProgress", vipLevelProgress, 0);
  reader.read("totalChip", totalChip, 0);
  reader.read("totalZubo", totalZubo, 0);
  reader.read("winCounter", winCounter, 0);
  reader.read("loseCounter", loseCounter, 0);
}

uint64_t PublicUserProfile::getCurrentMoney(MONEY_TYPE type) const {
  return type == MONEY_TYPE_ZUBO ? totalZubo : totalChip;
}

void PublicUserProfile::setCurrentMoney(MONEY_TYPE type, uint64_t amount) {
  (type == MONEY_TYPE_ZUBO ? totalZubo : totalChip) = amount;
}

void PublicUserProfile::updateCurrentMoney(MONEY_TYPE type, int32_t delta) {
  // This must be a reference, or the addition would change a copy and not the member.
  uint64_t& balance = type == MONEY_TYPE_ZUBO ? totalZubo : totalChip;
  // Widening with the sign first makes a negative delta subtract: 1000 with -300 gives 700.
  // Nothing stops at 0, so 100 with -300 gives 2^64 - 200.
  balance += static_cast<uint64_t>(static_cast<int64_t>(delta));  // unsigned: wraps modulo 2^64
}

std::string PublicUserProfile::getStringTotalChip() const {
  return GameUtils::convertMoneyToString(totalChip);
}

std::string PublicUserProfile::getStringTotalZubo() const {
  return GameUtils::convertMoneyToString(totalZubo);
}
