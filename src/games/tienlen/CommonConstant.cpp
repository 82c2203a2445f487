/*
 * Holds the room's command strings and maps a seat's result to its effect, with the rank checked
 * first.
 */
#include "games/tienlen/CommonConstant.h"

#include "games/tienlen/TienLenTypes.h"

namespace TienLenMienNam {

const char* const CommonConstant::GAME_CMD_PLAY_CARD = "tlmn.playCard";
const char* const CommonConstant::GAME_CMD_START_GAME = "tlmn.startGame";
const char* const CommonConstant::GAME_CMD_REGISTER_TO_EXIT = "tlmn.registerToExit";

EFFECT_TYPE CommonConstant::getEffectType(int rank, int cardAction, int perfectType) {
  switch (rank) {
    case 1:
      // The action and perfectType count only for rank 1.
      if (cardAction == ACTION_PERFECT_WIN)
        return perfectType == PERFECT_TYPE_SANH_RONG ? EFFECT_SANHRONG : EFFECT_TOITRANG;
      return EFFECT_THANG;
    case 2:
    case 3:
    case 4:
      return EFFECT_THUA;
    case 5:
      return EFFECT_CONG;
    // A rank outside 1 to 5, such as 0, ends up here.
    default:
      return EFFECT_HOA;
  }
}

}  // namespace TienLenMienNam
