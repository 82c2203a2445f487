#pragma once
// The bet records of a Bầu Cua round: a single chip another player placed (BetInfo), a
// player's withdrawal of all stakes (BetRefund), and a player's stakes per face grouped in
// runs of equal chips (BettingInfo, BettingPort, BettingPrice). The server pushes all of
// them; the client writes a BettingInfo for its own double.
#include <cstdint>
#include <vector>

#include "core/IJsonSerializable.h"
#include "games/baucua/BauCuaTypes.h"

class PriceItem;

// One chip another player placed.
class BetInfo : public IJsonSerializable {
 public:
  BetInfo() = default;
  void Deserialize(Json::Value& in) override;

  int getOrderId() const { return orderId; }
  int getMoneyPrice() const { return moneyPrice; }  // the chip's value
  int getPortId() const { return portId; }          // the face; may be outside 0..5
  uint64_t getPlayerId() const { return playerId; }
  // The bettor's balances after the bet.
  uint64_t getTotalZubo() const { return totalZubo; }
  uint64_t getTotalChip() const { return totalChip; }

 private:
  int orderId = 0;
  int moneyPrice = 0;
  int portId = 0;
  uint64_t playerId = 0;
  uint64_t totalZubo = 0;
  uint64_t totalChip = 0;
};

namespace BauCua {

// Another player took back all stakes of the round.
class BetRefund : public IJsonSerializable {
 public:
  BetRefund() = default;
  void Deserialize(Json::Value& in) override;

  int getOrderId() const { return orderId; }
  uint64_t getPlayerId() const { return playerId; }
  uint64_t getTotalZubo() const { return totalZubo; }
  uint64_t getTotalChip() const { return totalChip; }

 private:
  int orderId = 0;
  uint64_t playerId = 0;
  uint64_t totalZubo = 0;
  uint64_t totalChip = 0;
};

// A run of equal chips on one face.
class BettingPrice : public IJsonSerializable {
 public:
  BettingPrice() = default;
  explicit BettingPrice(int chipPrice) : price(chipPrice) {}
  void Serialize(Json::Value& out) override;
  void Deserialize(Json::Value& in) override;

  int getPrice() const { return price; }
  int getCounter() const { return counter; }
  void increaseCounter() { ++counter; }

 private:
  int price = 0;
  int counter = 0;
};

// One player's stakes on one face.
class BettingPort : public IJsonSerializable {
 public:
  BettingPort() = default;
  // The port of a face from the chips placed on it, in placing order: one run per price, in
  // the order the prices first appear, counting the chips of that price. Null items are
  // passed over.
  BettingPort(BAU_CUA_ITEM face, std::vector<PriceItem*> chips);
  // The same from the chips' prices.
  BettingPort(BAU_CUA_ITEM face, const std::vector<int32_t>& chipPrices);
  ~BettingPort() override;

  void Serialize(Json::Value& out) override;
  void Deserialize(Json::Value& in) override;

  int getItemType() const { return itemType; }  // the face as read; may be outside 0..5
  const std::vector<BettingPrice*>& getListBettingPrices() const { return listBettingPrices; }
  // The first run of that price, or null.
  BettingPrice* getBettingPrice(int price) const;

 private:
  void addChip(int32_t price);

  int itemType = 0;
  std::vector<BettingPrice*> listBettingPrices;
};

// All stakes of one player in a round.
class BettingInfo : public IJsonSerializable {
 public:
  BettingInfo() = default;
  // The record of the local player's double: takes ownership of the ports; both balances 0.
  BettingInfo(unsigned long long playerId, int orderId, std::vector<BettingPort*> ports);
  ~BettingInfo() override;

  // Writes "i", "playerId" and "listPorts" only: the body of the double command.
  void Serialize(Json::Value& out) override;
  void Deserialize(Json::Value& in) override;

  int getOrderId() const { return orderId; }
  uint64_t getPlayerId() const { return playerId; }
  uint64_t getTotalZubo() const { return totalZubo; }
  uint64_t getTotalChip() const { return totalChip; }
  const std::vector<BettingPort*>& getListBettingPorts() const { return listPorts; }

 private:
  int orderId = 0;
  uint64_t playerId = 0;
  uint64_t totalZubo = 0;
  uint64_t totalChip = 0;
  std::vector<BettingPort*> listPorts;
};

}  // namespace BauCua
