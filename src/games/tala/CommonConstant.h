#pragma once
// The constants of the Tá Lả table and the result picture of a seat.
#include <string>
#include <vector>

#include "core/Effects.h"
#include "engine/Types.h"

namespace TaLa {

class CommonConstant {
 public:
  static const char* const GAME_CMD_PLAY_CARD;
  static const char* const GAME_CMD_START_GAME;
  static const char* const GAME_CMD_REGISTER_TO_EXIT;

  // Card metrics, set by the room when it is created: the hand's card scale and size, the
  // size of a card back on the table, and the scale of face-up cards on the table.
  static float OPEN_CARD_SCALE;
  static engine::Size OPEN_CARD_SIZE;
  static engine::Size HIDDEN_CARD_SIZE;
  static float SMALL_CARD_SCALE;

  // Seats at a table.
  static constexpr int MAX_PLAYER = 4;
  // The grid of laid phỏm beside each seat: a row per phỏm, a column per card.
  static constexpr int WIN_SET_ROWS = 3;
  static constexpr int WIN_SET_COLUMNS = 13;

  // The result effect of a seat from its final place (1..4, 5 móm, 6 last, 7 pays for the
  // others) and its last action.
  static EFFECT_TYPE getEffectType(int rank, int cardAction);

  // The parameters of a card move: {"cardAction": action, "listCards": [ids]}. The list is
  // always an array, empty for a draw.
  static std::string getCardActionJson(int cardAction, const std::vector<int>& cardIds);
};

}  // namespace TaLa
