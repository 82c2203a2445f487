#pragma once
// The Tài Xỉu overlay the Tiến Lên room opens but does not own. The application fills these
// slots once the overlay exists; a slot left empty means the room goes on without it.
#include <functional>

class GameBaseLayer;

namespace TienLenMienNam {

struct RoomSharedWidgets {
  // Opens the Tài Xỉu overlay on the room with a preset bet.
  std::function<void(GameBaseLayer* room, int price)> showTaiXiuGameLayer;
  // Refreshes the open Tài Xỉu overlay's money.
  std::function<void(GameBaseLayer* room)> updateMyMoneyForTaiXiuGame;
};

RoomSharedWidgets& roomSharedWidgets();
void setRoomSharedWidgets(RoomSharedWidgets widgets);

}  // namespace TienLenMienNam
