#pragma once
// The enumerations of Mậu Binh: the class of a row, the special whole hands, the rows of an
// arrangement, the two run orders and the one seat action the client tells apart.

namespace MauBinh {

// The class of a five-card or three-card row; a higher value is a stronger class. Received
// as "latestCardSetType". A three-card row can only be HIGH_CARD, PAIR or TRIPLE.
enum CARD_SET_TYPE {
  CARD_SET_NONE = 0,
  CARD_SET_HIGH_CARD = 1,
  CARD_SET_PAIR = 2,
  CARD_SET_TWO_PAIRS = 3,
  CARD_SET_TRIPLE = 4,
  CARD_SET_SEQUENCE = 5,  // five consecutive numbers, not all of one suit
  CARD_SET_FLUSH = 6,     // five of one suit, not consecutive
  CARD_SET_FULL_HOUSE = 7,
  CARD_SET_FOUR_OF_A_KIND = 8,
  CARD_SET_STRAIGHT_FLUSH = 9,
};

// A special hand of all thirteen cards; a seat's "perfectType".
enum PERFECT_TYPE {
  PERFECT_NONE = 0,
  PERFECT_SIX_PAIRS = 1,
  PERFECT_THREE_SEQUENCES = 2,
  PERFECT_THREE_FLUSHES = 3,
  PERFECT_SAME_COLOR = 4,
  PERFECT_DRAGON = 5,
  PERFECT_SAME_SUIT_DRAGON = 6,
};

// The rows of a thirteen-card arrangement: the bottom must be the strongest, the top the
// weakest.
enum HANDS {
  HAND_BOTTOM = 0,  // cards 0-4
  HAND_MIDDLE = 1,  // cards 5-9
  HAND_TOP = 2,     // cards 10-12
};

// The order in which a run is looked for.
enum SORT_TYPE {
  SORT_BY_ID = 0,     // Ace lowest: A, 2, ..., K
  SORT_BY_POWER = 1,  // Ace highest: 2, ..., K, A
};

// A seat's "cardAction": the client tells apart only the instant win with a special hand;
// every other value is held as it came.
enum PLAY_CARD_ACTION {
  ACTION_PERFECT_WIN = 7,
};

}  // namespace MauBinh
