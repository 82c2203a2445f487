#pragma once
// One seat of the Tiến Lên table: the card rooms' seat widget with Tiến Lên's playing
// title (lead and follow) and result effects.
#include "games/cards/SeatRecord.h"
#include "games/cards/SeatWidget.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/TienLenTypes.h"

namespace TienLenMienNam {

class PlayerInfoSprite : public cards::SeatWidget {
 public:
  static PlayerInfoSprite* create(const cards::RoomValues& room, int seatIndex) {
    return cards::SeatWidget::create<PlayerInfoSprite>(room, seatIndex);
  }
  const char* typeName() const override { return "PlayerInfoSprite"; }

 protected:
  bool showsPlayingTitle(int cardAction) const override {
    return cardAction == ACTION_LEAD_TURN || cardAction == ACTION_FOLLOW_TURN;
  }
  EFFECT_TYPE resultEffect(const cards::SeatRecord& seat) const override {
    return CommonConstant::getEffectType(seat.getRank(), seat.getCardAction(), seat.getPerfectType());
  }
};

}  // namespace TienLenMienNam
