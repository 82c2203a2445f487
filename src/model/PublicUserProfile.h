#pragma once
// What everybody may see of a player: the local player's own copy and one per seat.
#include <cstdint>
#include <string>

#include "core/IJsonSerializable.h"
#include "model/ModelTypes.h"

class PublicUserProfile : public IJsonSerializable {
 public:
  PublicUserProfile() = default;

  void Deserialize(Json::Value& in) override;

  int32_t getPlayerId() const { return playerId; }
  const std::string& getPlayerName() const { return playerName; }
  int getAvatarId() const { return avatarId; }
  int getLevel() const { return level; }
  int getLevelProgress() const { return levelProgress; }
  int getVipLevelProgress() const { return vipLevelProgress; }
  uint64_t getTotalChip() const { return totalChip; }
  uint64_t getTotalZubo() const { return totalZubo; }
  int getWinCounter() const { return winCounter; }
  int getLoseCounter() const { return loseCounter; }

  // The VIP level counts only once the player has VIP points.
  int getVipLevel() const { return vipLevelScore > 0 ? vipLevel : 0; }

  // The premium balance for MONEY_TYPE 1, the chip balance for any other value.
  uint64_t getCurrentMoney(MONEY_TYPE type) const;
  void setCurrentMoney(MONEY_TYPE type, uint64_t amount);
  // Adds delta modulo 2^64 (bets and payouts shown before the server confirms them).
  void updateCurrentMoney(MONEY_TYPE type, int32_t delta);

  // The balances with their digits grouped by "," in threes.
  std::string getStringTotalChip() const;
  std::string getStringTotalZubo() const;

 private:
  int32_t playerId = -1;
  std::string playerName;
  int avatarId = 0;
  int levelScore = 0;
  int vipLevelScore = 0;
  int level = 0;
  int levelProgress = 0;
  int vipLevel = 0;
  int vipLevelProgress = 0;
  uint64_t totalChip = 0;
  uint64_t totalZubo = 0;
  int winCounter = 0;
  int loseCounter = 0;
};
