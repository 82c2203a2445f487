/*
 * Defines the picture names, which must stay in the order of BAU_CUA_ITEM, and two of the command
 * names.
 */
#include "games/baucua/CommonConstant.h"

namespace BauCua {

const char* const CommonConstant::listBauCuaItemName[BAU_CUA_ITEM_COUNT] = {
    "bc_ga.png", "bc_huou.png", "bc_bau.png", "bc_tom.png", "bc_cua.png", "bc_ca.png",
};

const char* const CommonConstant::GAME_CMD_DOUBLE = "baucua.double";
const char* const CommonConstant::GAME_CMD_REGISTER_TO_EXIT = "baucua.registerToExit";

}  // namespace BauCua
