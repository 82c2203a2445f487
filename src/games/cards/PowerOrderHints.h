#pragma once
// Hints and the smart order of a hand sorted in the power order. The triple follow hint is the
// same in Tiến Lên and Sâm; the free-lead hint and the smart order, searched with power-order
// runs and consecutive pairs, are the Tiến Lên hand's and the Mậu Binh hand row's, which
// orders and hints as Tiến Lên does. Pure functions over the held cards.
#include <vector>

#include "games/cards/CardSearch.h"

namespace cards {

// Following a triple: when the table's first card is weaker than the tapped card, the hand's
// three cards of the tapped number, or the tapped card and the two weakest others of four;
// otherwise empty. The hand is in power order.
CardList getHintTriple(const CardList& sortedHand, const CardList& table, Card* tapped);

// Completes the tapped cards into the strongest set through them: four consecutive pairs, a
// four of a kind, three consecutive pairs, the longest run (its top raised unless tapped),
// or all three or four cards of the tapped pair's number; empty when none holds them.
CardList getHintGreatestPowerGroup(const CardList& held, const CardList& tapped, const StepLog& log = {});
// Four consecutive pairs, a four of a kind, three consecutive pairs (one of each at most),
// the runs, the groups, then the single cards.
CardList getBestOrderCardsByGroup(const CardList& cards, const StepLog& log = {});
// The groups of two or more cards of one number: larger first, then the lower raw number.
std::vector<CardList> buildTrippleDoubleCards(const CardList& cards);

}  // namespace cards
