#pragma once
// The Tiến Lên table: the board-data document with the seats rotated so the local player
// is seat 0.
#include "games/cards/CardBoard.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/PlayerCard.h"

namespace TienLenMienNam {

class CardManager : public cards::CardBoard<PlayerCard> {
 public:
  CardManager() : cards::CardBoard<PlayerCard>(CommonConstant::MAX_PLAYER) {}
};

}  // namespace TienLenMienNam
