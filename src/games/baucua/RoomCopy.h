#pragma once
// What the Bầu Cua room keeps of its banker room, copied when it enters: the room list is
// rebuilt by every room-states event and emptied at log-out, so the room never points into
// it. The price items are the room's own copies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/RoomConfig.h"

class BauCuaRoomInfo;

namespace BauCua {

struct RoomCopy {
  bool found = false;  // the list held the room with its room type
  int id = -1;
  int moneyType = 0;
  std::string displayName;
  int32_t price = 0;
  uint64_t minZuboRequire = 0;
  int64_t maxBetOnAnItem = 0;
  int maxPlayer = 0;
  std::vector<std::shared_ptr<PriceItem>> prices;  // the whole price list, in its order

  static RoomCopy copyOf(const BauCuaRoomInfo* room);
  // The first price item of that price, or null.
  const PriceItem* getPriceItem(int32_t price) const;
};

}  // namespace BauCua
