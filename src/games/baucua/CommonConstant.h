#pragma once
// The static constants of the Bầu Cua room: the faces' pictures and the command names the
// room sends through constants.
#include "games/baucua/BauCuaTypes.h"

namespace BauCua {

class CommonConstant {
 public:
  // The picture of each face, indexed by BAU_CUA_ITEM: the betting squares, the dice and the
  // history squares all show it.
  static const char* const listBauCuaItemName[BAU_CUA_ITEM_COUNT];

  static const char* const GAME_CMD_DOUBLE;
  static const char* const GAME_CMD_REGISTER_TO_EXIT;
};

}  // namespace BauCua
