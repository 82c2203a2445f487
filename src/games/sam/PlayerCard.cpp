/*
 * Sorts a seat's action into game-ending or replayable and reads the two Sâm fields of its record.
 */
#include "games/sam/PlayerCard.h"

namespace Sam {

bool PlayerCard::isEnding() const {
  switch (getCardAction()) {
    case ACTION_SAM_SUCCESS:
    case ACTION_SAM_FAILED:
    case ACTION_SAM_BLOCKED:
    case ACTION_PERFECT_WIN:
    case ACTION_COMPENSATE:
    case 14:
    case 15:
    case 17:
      return true;
    default:
      return false;
  }
}

bool PlayerCard::isReplayAction() const {
  const int action = getCardAction();
  // 17 lies between the replayed 16 and 18 but ends the game, so the range can't start at 16.
  return action == ACTION_PLAY_CARDS || action == 16 || action >= 18;
}

bool PlayerCard::readExtra(jsonread::Reader& reader) {
  reader.read("isSamAnnouncement", samAnnouncement, false);
  reader.read("is2Ending", twoEnding, false);
  return reader.ok();
}

}  // namespace Sam
