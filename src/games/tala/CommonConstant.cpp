/*
 * Maps a seat's result to an effect and a card move to JSON text, beside the table's command names
 * and shared card metrics. Both functions depend only on their arguments.
 */
#include "games/tala/CommonConstant.h"

#include "core/JsonRead.h"
#include "games/tala/TaLaTypes.h"

namespace TaLa {

const char* const CommonConstant::GAME_CMD_PLAY_CARD = "tala.playCard";
const char* const CommonConstant::GAME_CMD_START_GAME = "tala.startGame";
const char* const CommonConstant::GAME_CMD_REGISTER_TO_EXIT = "tala.registerToExit";

float CommonConstant::OPEN_CARD_SCALE = 1.f;
engine::Size CommonConstant::OPEN_CARD_SIZE;
engine::Size CommonConstant::HIDDEN_CARD_SIZE;
float CommonConstant::SMALL_CARD_SCALE = 1.f;

EFFECT_TYPE CommonConstant::getEffectType(int rank, int cardAction) {
  // The action matters only for place 1, where an action not tested here gives EFFECT_NHAT. Places
  // 4 and 6 share an effect, and a value outside 1 to 7, such as 0, gives EFFECT_HOA.
  switch (rank) {
    case 1:
      if (cardAction == ACTION_PERFECT_ENDING) return EFFECT_U;
      if (cardAction == ACTION_PERFECT_ENDING_ROUND || cardAction == ACTION_PERFECT_ENDING_ROUND_2)
        return EFFECT_UTRON;
      if (cardAction == ACTION_PERFECT_ENDING_COMPENSATE) return EFFECT_UDEN;
      return EFFECT_NHAT;
    case 2:
      return EFFECT_NHI;
    case 3:
      return EFFECT_BA;
    case 4:
    case 6:
      return EFFECT_BET;
    case 5:
      return EFFECT_MOM;
    case 7:
      return EFFECT_DEN;
    default:
      return EFFECT_HOA;
  }
}

std::string CommonConstant::getCardActionJson(int cardAction, const std::vector<int>& cardIds) {
  Json::Value root;
  root["cardAction"] = cardAction;
  // Typed as an array up front, because a default value with nothing appended would be written as
  // null, not [].
  Json::Value list(Json::arrayValue);
  for (int id : cardIds) list.append(id);
  root["listCards"] = list;
  return jsonread::writeStyled(root);
}

}  // namespace TaLa
