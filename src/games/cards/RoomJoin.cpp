/*
 * Turns a room-join text into plain values in two steps: read takes the keys, then lookUp uses the
 * money type and room type found there to copy the matching configuration. Calling lookUp first
 * would search with the defaults 0 and 0.
 */
#include "games/cards/RoomJoin.h"

#include <json/json.h>

#include "core/GameTypes.h"
#include "core/JsonRead.h"
#include "games/cards/RecordReading.h"
#include "model/GameSetting.h"
#include "model/RoomConfig.h"

namespace cards {

RoomValues RoomValues::copyOf(const RoomConfig* config) {
  RoomValues values;
  if (!config) return values;
  values.found = true;
  values.id = config->getId();
  values.displayName = config->getDisplayName();
  values.price = config->getPrice();
  values.minRequire = config->getMinRequire();
  values.moneyType = config->getMoneyType();
  return values;
}

bool RoomJoin::read(const std::string& text) {
  Json::Value root;
  if (!parseObject(text, root)) return false;
  // Filled aside and assigned only after the reader's check, so one bad key changes nothing here.
  // A successful read also resets room, so lookUp has to follow again.
  RoomJoin fresh;
  jsonread::Reader reader(root);
  reader.read("roomName", fresh.roomName, "");
  reader.read("isGame", fresh.isGame, false);
  reader.read("roomTypeId", fresh.roomTypeId, 0);
  reader.read("moneyType", fresh.moneyType, 0);
  if (!reader.ok()) return false;
  *this = fresh;
  return true;
}

void RoomJoin::lookUp(const GameSetting* settings) {
  room = RoomValues::copyOf(
      settings ? settings->getRoomConfig(GAME_TYPE_TALA, static_cast<MONEY_TYPE>(moneyType), roomTypeId)
               : nullptr);
}

}  // namespace cards
