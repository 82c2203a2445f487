/*
 * Keeps one program-wide set of overlay callbacks, built on the first call to roomSharedWidgets().
 */
#include "games/tienlen/RoomSharedWidgets.h"

#include <utility>

namespace TienLenMienNam {

RoomSharedWidgets& roomSharedWidgets() {
  static RoomSharedWidgets widgets;
  return widgets;
}

// Replaces both slots, so an empty one clears what was there.
void setRoomSharedWidgets(RoomSharedWidgets widgets) { roomSharedWidgets() = std::move(widgets); }

}  // namespace TienLenMienNam
