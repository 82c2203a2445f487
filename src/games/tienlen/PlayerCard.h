#pragma once
// One seat of a Tiến Lên table.
#include "games/cards/SeatRecord.h"
#include "games/tienlen/TienLenTypes.h"

namespace TienLenMienNam {

class PlayerCard : public cards::SeatRecord {
 public:
  // 9, 10 and 17 end the seat's game.
  bool isEnding() const override;
  // Every other action is shown as a move.
  bool isReplayAction() const override { return !isEnding(); }
  bool isPerfectEnding() const override { return getCardAction() == ACTION_PERFECT_WIN; }
};

}  // namespace TienLenMienNam
