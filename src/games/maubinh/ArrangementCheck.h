#pragma once
// What the arrangement overlay shows for an order of the thirteen cards: the name of each
// row's set, which rows are weaker than the row above them, whether the hand is broken
// ("Binh Lủng") and the special hand it holds. A pure function of the order, so each update
// reads the arrangement as it now stands and nothing is kept from the one before.
#include "games/cards/CardList.h"
#include "games/maubinh/MauBinhTypes.h"

namespace MauBinh {

struct ArrangementState {
  // The set each row's plate names, by HANDS. A hand of three flushes or three straights
  // names its top row as a flush or a straight too.
  CARD_SET_TYPE titles[3] = {CARD_SET_NONE, CARD_SET_NONE, CARD_SET_NONE};
  PERFECT_TYPE perfect = PERFECT_NONE;
  // The bottom row is weaker than the middle row; the middle row is weaker than the top row.
  // Rows of equal strength are in order. A special hand wins whatever its rows, so it never
  // has a row out of order.
  bool bottomWrong = false;
  bool middleWrong = false;

  bool isBroken() const { return bottomWrong || middleWrong; }
};

// An order of other than thirteen cards has no rows: no titles, nothing wrong.
ArrangementState checkArrangement(const cards::CardList& arrangement);

}  // namespace MauBinh
