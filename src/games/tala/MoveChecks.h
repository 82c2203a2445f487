#pragma once
// The checks the room makes against the local hand before it sends an eat, a throw or a
// lay-down, so that an illegal move is refused with a toast instead of a server error. The
// hand is the local player's cards in slot order; eaten cards carry the score-card flag.
#include "games/cards/CardList.h"

namespace TaLa {

using cards::CardList;

struct MoveChecks {
  // Eating the discard is allowed when some combination of phỏm, each with at most one eaten
  // card, holds every eaten card and the discard. The discard's eaten flag is restored.
  static bool checkCanScoreCard(const CardList& hand, Card* discard);
  // An eaten card is never thrown; with eaten cards in the hand, the rest must still hold
  // phỏm that contain them all.
  static bool checkCanThrowCard(const CardList& hand, Card* card);
  // The selection holds every eaten card of the hand and lies wholly in chosen phỏm.
  static bool checkCanShowCard(const CardList& hand, const CardList& selected);
};

}  // namespace TaLa
