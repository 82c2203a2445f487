#pragma once
// The static constants of the Mậu Binh room: its rules (inherited, so the room and the
// overlay ask CommonConstant), the names of the row classes and of the special hands, the
// room commands and the card metrics.
#include "games/cards/CardMetrics.h"
#include "games/maubinh/MauBinhRules.h"

namespace MauBinh {

// The card metrics OPEN_CARD_SCALE, OPEN_CARD_SIZE and HIDDEN_CARD_SIZE are set by the room
// each time one is built.
class CommonConstant : public MauBinhRules, public cards::HandCardMetrics<CommonConstant> {
 public:
  static const char* const GAME_CMD_START_GAME;
  static const char* const GAME_CMD_REGISTER_TO_EXIT;

  // Seat widgets of a room.
  static constexpr int MAX_PLAYER = 4;

  // Indexed by CARD_SET_TYPE and by PERFECT_TYPE; the value 0 has the empty name.
  static constexpr int CARD_SET_TYPE_COUNT = 10;
  static constexpr int PERFECT_TYPE_COUNT = 7;
  static const char* const LIST_CARD_SET_TYPE_NAME[CARD_SET_TYPE_COUNT];
  static const char* const LIST_PERFECT_TYPE_NAME[PERFECT_TYPE_COUNT];
};

}  // namespace MauBinh
