#pragma once
// Small helpers of the Tài Xỉu overlay's widgets.
#include <string>

#include "engine/Sprite.h"
#include "games/cards/RoomNodes.h"
#include "games/taixiu/TaiXiuRecordEvents.h"

namespace taixiu {

// The picture of that name, or an empty sprite when the catalogue lacks it, as in the rooms.
using cards::spriteOrEmpty;

// `record` while it is still the record GameBaseLayer holds for every screen, else null.
// The widgets keep the record they were given between events; the log-out deletes it, so
// a kept pointer must read as no record rather than as freed memory.
inline TaiXiuGamePlay* stillHeld(TaiXiuGamePlay* record) {
  return record != nullptr && record == getHeldGamePlay() ? record : nullptr;
}

}  // namespace taixiu
