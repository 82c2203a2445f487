#pragma once
// What the hand proposes when the player taps a card, and the smart order of the hand row.
// Pure functions over the held cards. The follow hint is this game's own (its chops); the
// free-lead hint and the smart order are the shared power-order ones of games/cards/.
#include <vector>

#include "games/cards/PowerOrderHints.h"
#include "games/tienlen/TienLenRules.h"

namespace TienLenMienNam {

using cards::StepLog;

struct TienLenHints {
  // Completes the tapped card into a set that beats the table, or empty.
  static CardList getHintAttackCard(const CardList& held, const CardList& table, int tableType, Card* tapped);
  // Completes two tapped cards into the strongest set through them on a free lead, or empty.
  static CardList getHintGreatestPowerGroup(const CardList& held, const CardList& tapped,
                                            const StepLog& log = {}) {
    return cards::getHintGreatestPowerGroup(held, tapped, log);
  }
  // Special sets, runs, groups, then singles.
  static CardList getBestOrderCardsByGroup(const CardList& list, const StepLog& log = {}) {
    return cards::getBestOrderCardsByGroup(list, log);
  }
  // The groups of two or more cards of one number: larger first, then lower raw number.
  static std::vector<CardList> buildTrippleDoubleCards(const CardList& list) {
    return cards::buildTrippleDoubleCards(list);
  }
};

}  // namespace TienLenMienNam
