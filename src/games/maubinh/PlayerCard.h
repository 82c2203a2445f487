#pragma once
// One seat of a Mậu Binh table. It holds no hand tally ("listDustCards", "isIgnoredTurn",
// "remainCard" and "compensationUserId" are not read) and keeps its "perfectType", the
// special hand it won with. The server judges the hands: no action ends a seat's game or
// is shown as a move.
#include "games/cards/SeatRecord.h"
#include "games/maubinh/MauBinhTypes.h"

namespace MauBinh {

class PlayerCard : public cards::SeatRecord {
 public:
  PlayerCard() : cards::SeatRecord(false) {}

  bool isPerfectEnding() const override { return getCardAction() == ACTION_PERFECT_WIN; }
  bool isEnding() const override { return false; }
  bool isReplayAction() const override { return false; }
};

}  // namespace MauBinh
