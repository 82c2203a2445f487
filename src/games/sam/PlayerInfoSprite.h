#pragma once
// One seat of the Sâm table: the card rooms' seat widget with Sâm's playing title (lead and
// follow), result effects and five places around the table, and what Sâm adds to a seat: the
// announcement marker (a dimmed "Báo Sâm" banner between two bobbing arrows), the pass
// overlay that reads "Huỷ\nbáo" for a declined announcement and "Bỏ\nlượt" for a pass, and
// the thối hai banner of a hand that ended with a 2.
#include "engine/LayerColor.h"
#include "games/cards/SeatRecord.h"
#include "games/cards/SeatWidget.h"
#include "games/sam/PlayerCard.h"

namespace Sam {

class PlayerInfoSprite : public cards::SeatWidget {
 public:
  static PlayerInfoSprite* create(const cards::RoomValues& room, int seatIndex);
  const char* typeName() const override { return "PlayerInfoSprite"; }

  // The thối hai banner, kept until the result or a reset; a second call changes nothing.
  void showEndWith2(const PlayerCard* seat);

  engine::LayerColor* getAnnouncementMarker() const { return announcementMarker; }
  engine::Label* getPassOverlayText() const { return getPassText(); }

 protected:
  bool showsPlayingTitle(int cardAction) const override;
  EFFECT_TYPE resultEffect(const cards::SeatRecord& seat) const override;
  engine::Vec2 watchingTitlePosition(const engine::Size& title) const override;
  BubblePlace chatBubblePlace() const override;
  void onShowSeat(const cards::SeatRecord& seat) override;
  void onResetPlayerState() override;

 private:
  void buildAnnouncementMarker();

  engine::LayerColor* announcementMarker = nullptr;  // a child of the widget
};

}  // namespace Sam
