/*
 * Completes tapped cards into sets and builds the smart order of the hand. The attack hint chooses
 * its search by the table's set type; the free hint tries four of a kind, then the longest run,
 * then the tapped number's group. The searches work on sorted or copied lists, so the caller's
 * cards keep their order, and an empty result means no hint.
 */
#include "games/sam/SamHints.h"

#include <algorithm>

#include "games/cards/GroupedOrder.h"
#include "games/cards/PowerOrderHints.h"

namespace Sam {

namespace {

using R = SamRules;

}  // namespace

CardList SamHints::getHintAttackCard(const CardList& held, const CardList& table, int tableType, Card* tapped,
                                     const StepLog& log) {
  if (tapped == nullptr || table.empty()) return {};
  const CardList hand = R::sortByPower(held);
  if (!containsCard(hand, tapped)) return {};
  const CardList required{tapped};

  switch (tableType) {
    case CARD_SET_SINGLE:
      // Any other single is beaten by the tapped card alone: nothing to complete.
      if (!R::isTwo(table.front())) return {};
      // Against a 2 the answer looked for is a four of a kind through the tapped card.
      return R::getPokerCards(hand, required);

    case CARD_SET_PAIR: {
      const CardList same = R::getListSameCards(tapped->getCardNumber(), hand);
      if (same.size() < 2 || table.size() < 2) return {};
      if (!R::isStrongerByNumber(same[1], table[1])) return {};
      if (same.size() == 2) return same;
      // With three or more of the number held, the pair must still contain the tapped card: from
      // 9-9-9 it is the tapped 9 and one other.
      return cards::tappedWithOthers(same, tapped, 1);
    }

    case CARD_SET_TRIPLE:
      return cards::getHintTriple(hand, table, tapped);

    case CARD_SET_SEQUENCE: {
      CardList run = R::getMinAttackSequenceCards(table, hand, required, log);
      // A result of another length is dropped: a four-card run is no hint against a three-card
      // one.
      return run.size() == table.size() ? run : CardList{};
    }

    case CARD_SET_FOUR_OF_A_KIND: {
      CardList four = R::getPokerCards(hand, required);
      // The empty test must come first, since front() of an empty list is undefined.
      if (four.empty() || !R::isStrongerByNumber(four.front(), table.front())) return {};
      return four;
    }

    default:
      return {};
  }
}

CardList SamHints::getHintGreatestPowerGroup(const CardList& held, const CardList& selected,
                                             const StepLog& log) {
  if (selected.empty()) return {};
  const CardList hand = R::sortByPower(held);
  if (!containsAll(hand, selected)) return {};
  cards::noteStep(log, "sort by power priority", hand);

  CardList four = R::getPokerCards(hand, selected);
  cards::noteStep(log, "Tìm Tứ quý", four);
  if (!four.empty()) return four;

  // The power-order run comes first, so it wins a tie in length.
  const std::vector<CardList> runs = R::getListSequenceCards(hand, selected);
  if (!runs.empty()) {
    // The strict comparison keeps the first of equals: lengths 4, 5 and 5 give the second run.
    const CardList* longest = &runs.front();
    for (const CardList& run : runs)
      if (run.size() > longest->size()) longest = &run;
    return *longest;
  }

  return cards::getAllOfTappedPairNumber(hand, selected);
}

std::vector<CardList> SamHints::getListSequenceCards(const CardList& cards) {
  CardList rest = cards;
  std::vector<CardList> runs = R::getListSequenceCards(rest, SORT_BY_POWER);
  // Cards used by the power-order runs leave the list before the search by id, so no card lands in
  // two runs.
  removeCards(rest, cards::flattenSets(runs));
  for (const CardList& run : R::getListSequenceCards(rest, SORT_BY_ID)) runs.push_back(run);
  // Longer runs come first. Between equal lengths the arguments are swapped, which reverses the
  // rule's own order, and full ties keep the order in which the runs were found.
  std::stable_sort(runs.begin(), runs.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return R::comparePowerWithSameSizeListCardIgnoreType(b, a);
  });
  return runs;
}

std::vector<CardList> SamHints::buildTrippleDoubleCards(CardList cards) {
  return cards::groupsByNumber(std::move(cards));
}

CardList SamHints::getBestOrderCardsByGroup(const CardList& cards, const StepLog& log) {
  cards::GroupedOrder order(cards, log);
  // Fours are taken before runs so that a run can't break them: with 5-5-5-5-6-7 the four 5s go
  // first and none is left for 5-6-7.
  order.step("Tìm Tứ quý", R::getPokerCards(order.remaining()));
  order.step("Tìm các dọc:", cards::flattenSets(getListSequenceCards(order.remaining())));
  return order.finish();
}

}  // namespace Sam
