/*
 * Recognises the three action codes that finish a seat's game; isReplayAction negates the answer.
 */
#include "games/tienlen/PlayerCard.h"

namespace TienLenMienNam {

bool PlayerCard::isEnding() const {
  const int action = getCardAction();
  return action == ACTION_GAME_OVER || action == ACTION_PERFECT_WIN || action == ACTION_GAME_CLOSED;
}

}  // namespace TienLenMienNam
