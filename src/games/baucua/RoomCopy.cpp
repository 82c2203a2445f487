/*
 * Copies a room's settings and price list by value, then answers price lookups from that copy
 * alone.
 */
#include "games/baucua/RoomCopy.h"

#include "framework/widgets/PriceItemCopy.h"
#include "games/baucua/BauCuaRoomInfo.h"

namespace BauCua {

RoomCopy RoomCopy::copyOf(const BauCuaRoomInfo* room) {
  RoomCopy copy;
  const RoomConfig* config = room ? room->getRoomConfig() : nullptr;
  // A null room and a room without a config both give the defaults, with found still false.
  if (!config) return copy;
  copy.found = true;
  copy.id = config->getId();
  copy.moneyType = config->getMoneyType();
  copy.displayName = config->getDisplayName();
  copy.price = config->getPrice();
  copy.minZuboRequire = room->getMinZuboRequire();
  copy.maxBetOnAnItem = room->getMaxBetOnAnItem();
  copy.maxPlayer = room->getMaxPlayer();
  // Null entries are skipped, so the copied list can be shorter than the room's.
  for (const PriceItem* item : config->getListPrices())
    if (item) copy.prices.push_back(std::shared_ptr<PriceItem>(widgets::copyPriceItem(item)));
  return copy;
}

const PriceItem* RoomCopy::getPriceItem(int32_t price) const {
  for (const auto& item : prices)
    if (item->getPrice() == price) return item.get();
  return nullptr;
}

}  // namespace BauCua
