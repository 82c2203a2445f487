#pragma once
// The free-lead hint and the smart order of a hand searched in the power order with runs and
// consecutive pairs: the Tiến Lên hand, and the Mậu Binh hand row, which orders and hints as
// Tiến Lên does. Pure functions over the held cards.
#include <vector>

#include "games/cards/CardSearch.h"

namespace cards {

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
