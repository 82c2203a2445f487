#pragma once
// What the hand proposes when the player taps a card, and the smart order of the hand row.
// Pure functions over the held cards.
#include <vector>

#include "games/sam/SamRules.h"

namespace Sam {

struct SamHints {
  // Completes the tapped card into a set that beats the table's, or empty.
  static CardList getHintAttackCard(const CardList& held, const CardList& table, int tableType, Card* tapped,
                                    const StepLog& log = {});
  // Completes the selected cards into the strongest set through them on a free lead, or empty.
  static CardList getHintGreatestPowerGroup(const CardList& held, const CardList& selected,
                                            const StepLog& log = {});
  // The lowest four of a kind, runs, groups, then singles in power order.
  static CardList getBestOrderCardsByGroup(const CardList& cards, const StepLog& log = {});
  // The runs of the smart order: power-order runs, then raw-order runs of what is left;
  // longer first, then the higher top card first.
  static std::vector<CardList> getListSequenceCards(const CardList& cards);
  // The groups of two or more cards of one number, in the order found.
  static std::vector<CardList> buildTrippleDoubleCards(CardList cards);
};

}  // namespace Sam
