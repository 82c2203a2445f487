#pragma once
// The one Tài Xỉu game record that every screen shares (held by GameBaseLayer). Each
// compressed Tài Xỉu event carries part of the game's state; the record keeps the newest
// known value of every key, so a key absent from an event keeps what an earlier event said
// (only "state" is read from every event). The countdown is stamped with the wall-clock
// time it arrived, so it keeps running down between events.
#include <cstdint>
#include <vector>

#include "core/IJsonSerializable.h"
#include "games/taixiu/TaiXiuTypes.h"
#include "model/RoomConfig.h"

class TaiXiuGamePlay : public IJsonSerializable {
 public:
  // The Zubo that must stay out of the bets per unit of room price, until a record says.
  static constexpr int kDefaultKeepMoneyFactor = 30;

  TaiXiuGamePlay();
  ~TaiXiuGamePlay() override;

  // Reads the keys present in `in` over the held values. False, with nothing changed, when
  // `in` is neither an object nor null or a value has the wrong type.
  bool update(Json::Value& in);
  void Deserialize(Json::Value& in) override { update(in); }

  int getState() const { return state; }
  // The countdown as received, and the full length of the phase it counts down.
  int getOrgCountDownTime() const { return orgCountDownTime; }
  int getMaxTime() const { return maxTime; }
  // The received countdown minus the whole seconds since it arrived; negative once run out.
  int getCountDownTime() const;
  // Wall-clock second at which the countdown arrived.
  int64_t getReceiveTime() const { return receiveTime; }
  uint32_t getGameId() const { return gameId; }
  bool isReconnect() const { return reconnect; }

  const std::vector<int>& getGameResults() const { return gameResults; }  // one value per die
  // One entry per past game, oldest first: 1 TÀI, 0 XỈU, negative none.
  const std::vector<int>& getGameHistory() const { return gameHistory; }
  // [XỈU, TÀI]: the number of players and the total bet on each side.
  const std::vector<int>& getPlayerCounters() const { return playerCounters; }
  const std::vector<uint64_t>& getListBettingInfos() const { return bettingInfos; }
  // The chip values offered. The items belong to the record and die with the next list.
  const std::vector<PriceItem*>& getListPrices() const { return listPrices; }

  // Sum of the dice (0 without dice).
  int getResultScore() const;
  // XỈU for 3 to 10, TÀI for 11 and above; none below 3 or when a die is not 1 to 6.
  TAI_XIU_PORT getWinPort() const;

  TAI_XIU_PORT getMyBettingPort() const { return myBettingPort; }
  uint64_t getMyBettingValue() const { return myBettingValue; }
  // Sets my bet; a bet of 0 also clears my side.
  void setMyBettingValue(uint64_t value);
  // No side yet: takes the side and the amount. Same side: adds the amount. Other side (or
  // a port that is no side): nothing.
  void increaseMyBettingValue(int port, uint64_t amount);
  // My bet when port is my side, else 0.
  uint64_t getMyTotalBet(int port) const;
  // A new game: no side, no bet, no dice (history, counts, totals and prices stay).
  void resetGameInfo();

  int getKeepMoneyFactor() const { return keepMoneyFactor; }
  // The offered item with the lowest price (the earlier one on ties); null without items.
  const PriceItem* getMinPrice() const;
  // The Zubo that must remain after a bet from a table opened in a room of this price.
  int64_t getInGameMinRequireZubo(int32_t roomPrice) const;

 private:
  int state = TAI_XIU_STATE_NONE;
  int64_t receiveTime = 0;
  int orgCountDownTime = 0;
  int maxTime = 0;
  uint32_t gameId = 0;
  bool reconnect = false;
  std::vector<int> gameResults;
  std::vector<int> gameHistory;
  std::vector<int> playerCounters;
  std::vector<uint64_t> bettingInfos;
  std::vector<PriceItem*> listPrices;
  TAI_XIU_PORT myBettingPort = TAI_XIU_PORT_NONE;
  uint64_t myBettingValue = 0;
  int keepMoneyFactor = kDefaultKeepMoneyFactor;
};
