#pragma once
// The static constants of the Sâm room.
#include "core/Effects.h"
#include "engine/Types.h"
#include "games/sam/SamTypes.h"

namespace Sam {

class CommonConstant {
 public:
  static const char* const GAME_CMD_PLAY_CARD;
  static const char* const GAME_CMD_START_GAME;
  static const char* const GAME_CMD_REGISTER_TO_EXIT;

  // Seats of a room; cards of a hand and slots of the local hand row.
  static constexpr int MAX_PLAYER = SEAT_COUNT;
  static constexpr int MAX_PLAY_CARD = HAND_SIZE;

  // Card metrics, set once by the room when it is created.
  static float OPEN_CARD_SCALE;
  static engine::Size OPEN_CARD_SIZE;
  static engine::Size HIDDEN_CARD_SIZE;
  static float SMALL_CARD_SCALE;
  static engine::Size DUST_CARD_SIZE;
  static float DUST_CARD_SCALE;

  // The result effect of a seat from its final place, action and instant-win kind.
  static EFFECT_TYPE getEffectType(int rank, int cardAction, int perfectType);
};

}  // namespace Sam
