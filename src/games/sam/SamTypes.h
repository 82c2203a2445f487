#pragma once
// The enumerations of Sâm: set types, run orders, seat actions and instant-win kinds, and the
// size of a table.

namespace Sam {

// Seats of a room and cards of a hand (the slots of the local hand row).
constexpr int SEAT_COUNT = 5;
constexpr int HAND_SIZE = 10;

// The type of a set; sent as "cardSetType", received as "latestCardSetType".
enum CARD_SET_TYPE {
  CARD_SET_NONE = 0,  // no valid set, or nothing on the table
  CARD_SET_SINGLE = 1,
  CARD_SET_PAIR = 2,
  CARD_SET_TRIPLE = 3,
  CARD_SET_SEQUENCE = 4,  // a run of three or more, in power order or in raw order
  CARD_SET_FOUR_OF_A_KIND = 5,
};

// The order a run is read in. Any other value reads no run at all.
enum SORT_TYPE : int {
  SORT_BY_ID = 0,     // raw order: A, 2, 3, ..., K (A-2-3 and 2-3-4 are runs)
  SORT_BY_POWER = 1,  // power order: 3, ..., K, A, 2 (a run ends at the ace at most)
};

// A seat's "cardAction"; the client itself sends 2, 3, 8 and 10.
enum PLAY_CARD_ACTION {
  ACTION_NONE = 0,
  ACTION_ANNOUNCE_TURN = 1,  // must announce Sâm or decline now
  ACTION_ANNOUNCE_SAM = 2,
  ACTION_DECLINE_SAM = 3,
  ACTION_SAM_SUCCESS = 4,
  ACTION_SAM_FAILED = 5,
  ACTION_SAM_BLOCKED = 6,
  ACTION_LEAD_TURN = 7,
  ACTION_PLAY_CARDS = 8,
  ACTION_FOLLOW_TURN = 9,
  ACTION_PASS = 10,
  ACTION_PERFECT_WIN = 11,  // tới trắng
  ACTION_THOIHAI = 12,      // thối hai: neither an ending nor a move
  ACTION_COMPENSATE = 13,   // đền
  // 14, 15 and 17 end the seat's game too; 16 is a move the room shows nothing for.
};

// A seat's "perfectType": only the dragon is told apart from the other instant wins.
enum PERFECT_TYPE {
  PERFECT_TYPE_SANH_RONG = 5,
};

}  // namespace Sam
