#pragma once
// The six faces of the Bầu Cua dice. A face is also the value of "p" and "port" on the wire
// and the index of every per-face array of the room.
namespace BauCua {

enum BAU_CUA_ITEM {
  BAU_CUA_GA = 0,    // rooster
  BAU_CUA_HUOU = 1,  // deer
  BAU_CUA_BAU = 2,   // gourd
  BAU_CUA_TOM = 3,   // shrimp
  BAU_CUA_CUA = 4,   // crab
  BAU_CUA_CA = 5,    // fish
};

constexpr int BAU_CUA_ITEM_COUNT = 6;

// The phase of a round, the board's "logicState". Waiting and the count-down to the start
// come with "state" 0, the others with "state" 1.
enum BAU_CUA_LOGIC_STATE {
  LOGIC_WAITING = 0,
  LOGIC_START_COUNTDOWN = 1,
  LOGIC_SHAKE_BOWL = 2,
  LOGIC_BETTING = 3,
  LOGIC_STOP_BETTING = 4,
  LOGIC_NO_DISPLAY = 5,
  LOGIC_SHOW_RESULT = 6,
};

// Whether a number read from the server names one of the six faces.
constexpr bool isBauCuaItem(int face) {
  return face >= 0 && face < BAU_CUA_ITEM_COUNT;
}

}  // namespace BauCua
