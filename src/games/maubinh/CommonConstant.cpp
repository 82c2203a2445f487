/*
 * Defines the command strings and display names declared in the class; the position of a name in
 * its table is the enum value it stands for.
 */
#include "games/maubinh/CommonConstant.h"

namespace MauBinh {

const char* const CommonConstant::GAME_CMD_START_GAME = "mb.startGame";
const char* const CommonConstant::GAME_CMD_REGISTER_TO_EXIT = "mb.registerToExit";

// A new or moved enum value needs the same change here, or rows get a wrong name.
const char* const CommonConstant::LIST_CARD_SET_TYPE_NAME[CARD_SET_TYPE_COUNT] = {
    "", "Mậu Thầu", "Đôi", "Thú", "Sám Cô", "Sảnh", "Thùng", "Cù lũ", "Tứ Quý", "Thùng Phá Sảnh"};

const char* const CommonConstant::LIST_PERFECT_TYPE_NAME[PERFECT_TYPE_COUNT] = {
    "", "Lục Phé Bôn", "Ba Cái Sảnh", "Ba Cái Thùng", "Đồng Hoa", "Sảnh Rồng", "Sảnh Rồng Cuốn"};

}  // namespace MauBinh
