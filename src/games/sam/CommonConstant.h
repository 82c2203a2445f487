#pragma once
// The static constants of the Sâm room.
#include "core/Effects.h"
#include "games/cards/CardMetrics.h"
#include "games/sam/SamTypes.h"

namespace Sam {

// The card metrics (OPEN_CARD_SCALE, OPEN_CARD_SIZE, HIDDEN_CARD_SIZE, SMALL_CARD_SCALE,
// DUST_CARD_SIZE, DUST_CARD_SCALE) are set once by the room when it is created.
class CommonConstant : public cards::HandCardMetrics<CommonConstant>,
                       public cards::TableCardMetrics<CommonConstant> {
 public:
  static const char* const GAME_CMD_PLAY_CARD;
  static const char* const GAME_CMD_START_GAME;
  static const char* const GAME_CMD_REGISTER_TO_EXIT;

  // Seats of a room; cards of a hand and slots of the local hand row.
  static constexpr int MAX_PLAYER = SEAT_COUNT;
  static constexpr int MAX_PLAY_CARD = HAND_SIZE;

  // The result effect of a seat from its final place, action and instant-win kind.
  static EFFECT_TYPE getEffectType(int rank, int cardAction, int perfectType);
};

}  // namespace Sam
