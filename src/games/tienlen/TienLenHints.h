#pragma once
// What the hand proposes when the player taps a card, and the smart order of the hand row.
// Pure functions over the held cards.
#include <functional>
#include <string>
#include <vector>

#include "games/tienlen/TienLenRules.h"

namespace TienLenMienNam {

// Receives one line per step of a search: the step's label and the cards it found.
using StepLog = std::function<void(const char* label, const CardList& cards)>;

struct TienLenHints {
  // Completes the tapped card into a set that beats the table, or empty.
  static CardList getHintAttackCard(const CardList& held, const CardList& table, int tableType, Card* tapped);
  // Completes two tapped cards into the strongest set through them on a free lead, or empty.
  static CardList getHintGreatestPowerGroup(const CardList& held, const CardList& tapped,
                                            const StepLog& log = {});
  // Special sets, runs, groups, then singles.
  static CardList getBestOrderCardsByGroup(const CardList& cards, const StepLog& log = {});
  // The groups of two or more cards of one number: larger first, then lower raw number.
  static std::vector<CardList> buildTrippleDoubleCards(CardList cards);
};

}  // namespace TienLenMienNam
