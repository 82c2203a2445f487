/*
 * Searches a hand for sets to play or to lay side by side, using the pair chains and runs of the
 * power order. The free-lead hint and the smart order try the same kinds of set in the same
 * sequence; the hint returns the first that fits the tapped cards, while the smart order passes
 * every search to one GroupedOrder.
 */
#include "games/cards/PowerOrderHints.h"

#include "games/cards/GroupedOrder.h"
#include "games/cards/PowerOrder.h"
#include "games/cards/PowerRuns.h"

namespace cards {

CardList getHintTriple(const CardList& sortedHand, const CardList& table, Card* tapped) {
  if (table.empty() || !isWeakerInPower(table.front(), tapped)) return {};
  const CardList same = getListSameCards(tapped->getCardNumber(), sortedHand);
  if (same.size() == 3) return same;
  if (same.size() == 4) return tappedWithOthers(same, tapped, 2);
  return {};
}

CardList getHintGreatestPowerGroup(const CardList& held, const CardList& tapped, const StepLog& log) {
  if (tapped.empty()) return {};
  CardList hand = sortByPower(held);
  if (!containsAll(hand, tapped)) return {};
  noteStep(log, "sort by power priority", hand);

  // Two cards per pair: four consecutive pairs count as found only at 8 cards, three at 6.
  CardList found = getNextSequencePair(hand, tapped, 4);
  noteStep(log, "Tìm 4 đôi thông", found);
  if (found.size() == 8) return found;

  found = getPokerCards(hand, tapped);
  noteStep(log, "Tìm Tứ quý", found);
  if (found.size() == 4) return found;

  found = getNextSequencePair(hand, tapped, 3);
  noteStep(log, "Tìm 3 đôi thông", found);
  if (found.size() == 6) return found;

  CardList run = buildLongestSequence(hand, tapped);
  if (run.size() >= 3 && containsAll(run, tapped)) {
    // The run leaves the hand first, so the top can only be exchanged for a card outside the run.
    // The fallback below still sees the whole hand, as this branch returns.
    removeCards(hand, run);
    // A tapped top card stays: the player chose it.
    updateMaxCardWithBestCards(run, hand, tapped);
    return run;
  }

  return getAllOfTappedPairNumber(hand, tapped);
}

CardList getBestOrderCardsByGroup(const CardList& cards, const StepLog& log) {
  GroupedOrder order(cards, log);
  // Each search asks for the remaining cards anew, after the previous step was handed over.
  CardList found = getNextSequencePair(order.remaining(), 4);
  order.step("Tìm 4 đôi thông", found, found.size() == 8);
  found = getPokerCards(order.remaining());
  order.step("Tìm Tứ quý", found, found.size() == 4);
  found = getNextSequencePair(order.remaining(), 3);
  order.step("Tìm 3 đôi thông", found, found.size() == 6);
  order.step("Tìm các dọc:", flattenSets(getBesListSequenceCards(order.remaining())));
  return order.finish();
}

std::vector<CardList> buildTrippleDoubleCards(const CardList& cards) {
  std::vector<CardList> groups = groupsByNumber(cards);
  sortGroupsLargerFirst(groups);
  return groups;
}

}  // namespace cards
