/*
 * Reads a lobby table, its bet options and single-room state updates from JSON, and writes the
 * request that names a table. RoomConfig owns its options and deletes them. Its own room state is
 * not among the keys it reads and has to be set through setRoomState.
 */
#include "model/RoomConfig.h"

#include "core/JsonRead.h"

void PriceItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, -1);
  reader.read("status", status, -1);
  reader.read("price", price, -1);
  reader.read("display", display, "-1");
}

void RoomState::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, -1);
  reader.read("state", state, -1);
}

RoomConfig::~RoomConfig() {
  jsonread::deleteAll(listPrices);
}

void RoomConfig::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, -1);
  reader.read("displayName", displayName, "");
  reader.read("price", price, 0);
  reader.read("minRequire", minRequire, 0);
  reader.read("moneyType", moneyType, 0);
  reader.readArray("listPriceItems", listPrices);
}

// Matches the option's price, not its id; the first match wins and an unknown price gives null.
// The status is not looked at, so an option that is not offered can be returned too.
PriceItem* RoomConfig::getPriceItem(int32_t value) const {
  for (PriceItem* item : listPrices) {
    if (item->getPrice() == value) return item;
  }
  return nullptr;
}

std::string RoomConfig::getRequestRoomJson() const {
  Json::Value request;
  request["id"] = id;
  request["moneyType"] = moneyType;
  return jsonread::writeStyled(request);
}
