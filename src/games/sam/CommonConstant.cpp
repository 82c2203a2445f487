/*
 * Defines the Sâm room's command names and maps a seat's final place and action to its result
 * effect.
 */
#include "games/sam/CommonConstant.h"

namespace Sam {

const char* const CommonConstant::GAME_CMD_PLAY_CARD = "sam.playCard";
const char* const CommonConstant::GAME_CMD_START_GAME = "sam.startGame";
const char* const CommonConstant::GAME_CMD_REGISTER_TO_EXIT = "sam.registerToExit";

// The place decides first and the action only refines it: rank 1 with ACTION_SAM_FAILED still
// gives EFFECT_THANG, and rank 5 gives EFFECT_CONG whatever the action.
EFFECT_TYPE CommonConstant::getEffectType(int rank, int cardAction, int perfectType) {
  switch (rank) {
    case 1:
      if (cardAction == ACTION_SAM_SUCCESS) return EFFECT_SAMTHANHCONG;
      if (cardAction == ACTION_SAM_BLOCKED) return EFFECT_CHANSAMTHANHCONG;
      if (cardAction == ACTION_PERFECT_WIN)
        return perfectType == PERFECT_TYPE_SANH_RONG ? EFFECT_SANHRONG : EFFECT_TOITRANG;
      return EFFECT_THANG;
    case 2:
    case 3:
    case 4:
      if (cardAction == ACTION_SAM_FAILED) return EFFECT_SAMTHATBAI;
      if (cardAction == ACTION_THOIHAI) return EFFECT_THOIHAI;
      if (cardAction == ACTION_COMPENSATE) return EFFECT_DEN;
      return EFFECT_THUA;
    case 5:
      return EFFECT_CONG;
    default:
      // Takes in every rank outside 1 to 5, such as 0.
      return EFFECT_HOA;
  }
}

}  // namespace Sam
