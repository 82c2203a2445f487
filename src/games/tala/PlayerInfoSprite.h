#pragma once
// One seat of the Tá Lả table: the card rooms' seat widget with the titles of the steps of a
// turn, the extra-turn banner and the results of Tá Lả.
#include "games/cards/SeatRecord.h"
#include "games/cards/SeatWidget.h"
#include "games/tala/CommonConstant.h"
#include "games/tala/TaLaTypes.h"

namespace TaLa {

class PlayerInfoSprite : public cards::SeatWidget {
 public:
  static PlayerInfoSprite* create(const cards::RoomValues& room, int seatIndex) {
    return cards::SeatWidget::create<PlayerInfoSprite>(room, seatIndex);
  }
  const char* typeName() const override { return "TaLa::PlayerInfoSprite"; }

  // The extra-turn banner (tái lượt) over the widget for 1 s.
  void showAdditionTurn();

  static const char* titleOf(int cardAction);

 protected:
  bool showsPlayingTitle(int cardAction) const override { return cardAction == ACTION_NEED_TO_THROW_CARD; }
  const char* stepTitle(int cardAction) const override { return titleOf(cardAction); }
  EFFECT_TYPE resultEffect(const cards::SeatRecord& seat) const override {
    return CommonConstant::getEffectType(seat.getRank(), seat.getCardAction());
  }
  float resultSeconds(const cards::SeatRecord& seat) const override;
};

}  // namespace TaLa
