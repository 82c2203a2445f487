#pragma once
// The Sâm table: the board-data document with the seats rotated so the local player is
// seat 0. The table's set lists a run in its natural order, as plays are sent.
#include "games/cards/CardBoard.h"
#include "games/sam/PlayerCard.h"
#include "games/sam/SamTypes.h"

namespace Sam {

class CardManager : public cards::CardBoard<PlayerCard> {
 public:
  CardManager() : cards::CardBoard<PlayerCard>(SEAT_COUNT) {}
};

}  // namespace Sam
