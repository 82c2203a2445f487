#pragma once
// One seat of a Sâm table: the shared seat fields, the Sâm announcement and the 2 ending.
#include "games/cards/SeatRecord.h"
#include "games/sam/SamTypes.h"

namespace Sam {

class PlayerCard : public cards::SeatRecord {
 public:
  // 4, 5, 6, 11, 13, 14, 15 and 17 end the seat's game.
  bool isEnding() const override;
  // 8, 16 and every action from 18 up are shown as a move of the seat.
  bool isReplayAction() const override;
  bool isPerfectEnding() const override { return getCardAction() == ACTION_PERFECT_WIN; }

  // The seat has announced Sâm.
  bool isSamAnnoucement() const { return samAnnouncement; }
  // The seat's hand ended with a 2 (thối hai).
  bool is2Ending() const { return twoEnding; }

 protected:
  bool readExtra(jsonread::Reader& reader) override;

 private:
  bool samAnnouncement = false;
  bool twoEnding = false;
};

}  // namespace Sam
