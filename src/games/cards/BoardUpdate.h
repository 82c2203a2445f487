#pragma once
// The start of every card room's board update, before the room shows the seats of a running
// game: a waiting board (state 0) shows the start status for the local player and removes the
// result banners; a running board (state 1) first runs onReconnect when it is a reconnect
// board, and the first one since the restart only marks the start (started set, the start
// widgets hidden).
#include <cstdint>
#include <functional>

#include "games/cards/RoomSkeleton.h"
#include "games/cards/RoomTable.h"

class PlayerManager;

namespace cards {

// True when the board's seats are to be shown (a running board after the start).
template <typename Board>
bool beginBoardUpdate(RoomSkeleton& skeleton, PlayerManager& players, int64_t myPlayerId, const Board& board,
                      bool& started, const std::function<void()>& onReconnect) {
  const int state = board.getState();
  if (state == 0) {
    showWaitingStatus(skeleton.start, skeleton.seats, players, myPlayerId, board.getCountDownTime());
    skeleton.seats.finishResults();
    return false;
  }
  if (state != 1) return false;
  if (board.isReconnect()) onReconnect();
  if (started) return true;
  started = true;
  skeleton.start.hide();
  return false;
}

}  // namespace cards
