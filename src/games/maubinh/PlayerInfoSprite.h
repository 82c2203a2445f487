#pragma once
// One seat of the Mậu Binh table: the card rooms' seat widget. A Mậu Binh seat never plays
// in turns of its own, so the name label never reads "Đang đánh"; it holds no skipped turn,
// so the pass marker never rises; and the room shows no results on it.
#include "games/cards/SeatRecord.h"
#include "games/cards/SeatWidget.h"

namespace MauBinh {

class PlayerInfoSprite : public cards::SeatWidget {
 public:
  static PlayerInfoSprite* create(const cards::RoomValues& room, int seatIndex) {
    return cards::SeatWidget::create<PlayerInfoSprite>(room, seatIndex);
  }
  const char* typeName() const override { return "PlayerInfoSprite"; }

 protected:
  bool showsPlayingTitle(int) const override { return false; }
  // The room never asks a Mậu Binh seat for its result banner; the server judges the hands.
  EFFECT_TYPE resultEffect(const cards::SeatRecord&) const override { return EFFECT_NHAT; }
};

}  // namespace MauBinh
