/*
 * Maps the bet records to and from JSON and groups single chips into runs of equal price. Reading
 * wraps each object in its own reader and gives every number a default; writing nests from the
 * player's record through the ports to their runs. Ports and player records hold raw pointers in
 * their lists and delete them in their destructors.
 */
#include "games/baucua/BetRecords.h"

#include <utility>

#include "core/JsonRead.h"
#include "model/RoomConfig.h"

namespace {

// A list written as an array of its records' objects; a list without records stays null,
// as every parameter list the client sends.
template <class T>
Json::Value writeList(const std::vector<T*>& list) {
  Json::Value array;
  for (T* record : list) {
    Json::Value element;
    record->Serialize(element);
    array.append(element);
  }
  return array;
}

}  // namespace

void BetInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("i", orderId, 0);
  reader.read("m", moneyPrice, 0);
  reader.read("p", portId, 0);
  reader.read("playerId", playerId, 0);
  reader.read("curZubo", totalZubo, 0);
  reader.read("curChip", totalChip, 0);
}

namespace BauCua {

void BetRefund::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("i", orderId, 0);
  reader.read("playerId", playerId, 0);
  reader.read("curZubo", totalZubo, 0);
  reader.read("curChip", totalChip, 0);
}

void BettingPrice::Serialize(Json::Value& out) {
  out["price"] = price;
  out["counter"] = counter;
}

void BettingPrice::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("price", price, 0);
  reader.read("counter", counter, 0);
}

BettingPort::BettingPort(BAU_CUA_ITEM face, std::vector<PriceItem*> chips) : itemType(face) {
  for (const PriceItem* chip : chips) {
    if (chip != nullptr) addChip(chip->getPrice());
  }
}

BettingPort::BettingPort(BAU_CUA_ITEM face, const std::vector<int32_t>& chipPrices) : itemType(face) {
  for (int32_t price : chipPrices) addChip(price);
}

BettingPort::~BettingPort() {
  jsonread::deleteAll(listBettingPrices);
}

// Looks for a run first, so equal prices share one even when other chips lie between them: 100,
// 500, 100 gives 100 with counter 2, then 500 with counter 1.
void BettingPort::addChip(int32_t price) {
  BettingPrice* run = getBettingPrice(price);
  if (run == nullptr) {
    run = new BettingPrice(price);
    listBettingPrices.push_back(run);
  }
  // A new run starts at counter 0, so this step makes it 1; a run found above just grows.
  run->increaseCounter();
}

BettingPrice* BettingPort::getBettingPrice(int price) const {
  for (BettingPrice* run : listBettingPrices) {
    if (run->getPrice() == price) return run;
  }
  return nullptr;
}

void BettingPort::Serialize(Json::Value& out) {
  out["port"] = itemType;
  out["bettingPrices"] = writeList(listBettingPrices);
}

void BettingPort::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("port", itemType, 0);
  reader.readArray("bettingPrices", listBettingPrices);
}

// Only the vector is moved, the ports are not copied: the caller must neither delete them
// afterwards nor hand them to a second record.
BettingInfo::BettingInfo(unsigned long long player, int order, std::vector<BettingPort*> ports)
    : orderId(order), playerId(player), listPorts(std::move(ports)) {}

BettingInfo::~BettingInfo() {
  jsonread::deleteAll(listPorts);
}

void BettingInfo::Serialize(Json::Value& out) {
  out["i"] = orderId;
  // The cast names jsoncpp's own 64-bit type, since a bare uint64_t can be ambiguous among its
  // constructors where the two types differ.
  out["playerId"] = static_cast<Json::UInt64>(playerId);
  out["listPorts"] = writeList(listPorts);
}

void BettingInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("i", orderId, 0);
  reader.read("playerId", playerId, 0);
  reader.read("curZubo", totalZubo, 0);
  reader.read("curChip", totalChip, 0);
  reader.readArray("listPorts", listPorts);
}

}  // namespace BauCua
