#pragma once
// The enumerations of Tiến Lên Miền Nam: set types, seat actions and instant-win kinds.

namespace TienLenMienNam {

// The type of a set; sent as "cardSetType", received as "latestCardSetType".
enum CARD_SET_TYPE {
  CARD_SET_NONE = 0,  // no valid set, or nothing on the table
  CARD_SET_SINGLE = 1,
  CARD_SET_PAIR = 2,
  CARD_SET_TRIPLE = 3,
  CARD_SET_SEQUENCE = 4,             // a run of three or more
  CARD_SET_THREE_PAIR_SEQUENCE = 5,  // exactly three consecutive pairs
  CARD_SET_FOUR_OF_A_KIND = 6,
  CARD_SET_FOUR_PAIR_SEQUENCE = 7,  // exactly four consecutive pairs
};

// A seat's "cardAction"; the client itself sends 2 and 4.
enum PLAY_CARD_ACTION {
  ACTION_NONE = 0,
  ACTION_LEAD_TURN = 1,
  ACTION_PLAY_CARDS = 2,
  ACTION_FOLLOW_TURN = 3,
  ACTION_PASS = 4,
  ACTION_GAME_OVER = 9,
  ACTION_PERFECT_WIN = 10,
  ACTION_GAME_CLOSED = 17,
};

// A seat's "perfectType": only the dragon run is told apart from the other instant wins.
enum PERFECT_TYPE {
  PERFECT_TYPE_SANH_RONG = 7,
};

}  // namespace TienLenMienNam
