#pragma once
// The static constants of the Tiến Lên room.
#include "core/Effects.h"
#include "games/cards/CardMetrics.h"

namespace TienLenMienNam {

// The card metrics (OPEN_CARD_SCALE, OPEN_CARD_SIZE, HIDDEN_CARD_SIZE, SMALL_CARD_SCALE,
// DUST_CARD_SIZE, DUST_CARD_SCALE) are set once by the room when it is created.
class CommonConstant : public cards::HandCardMetrics<CommonConstant>,
                       public cards::TableCardMetrics<CommonConstant> {
 public:
  static const char* const GAME_CMD_PLAY_CARD;
  static const char* const GAME_CMD_START_GAME;
  static const char* const GAME_CMD_REGISTER_TO_EXIT;

  // Seat widgets of a room.
  static constexpr int MAX_PLAYER = 4;

  // The result effect of a seat from its final place, action and instant-win kind.
  static EFFECT_TYPE getEffectType(int rank, int cardAction, int perfectType);
};

}  // namespace TienLenMienNam
