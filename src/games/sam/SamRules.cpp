/*
 * Classifies card sets, tests whether one beats another, and searches a hand for sets that can
 * win. Lists are sorted first, by power or by raw id, and a step test then decides whether
 * neighbours form a run. Since a run may read in just one of the two orders, the run checks and
 * searches try both. Beating is decided by card number alone, so suits never break a tie. The
 * hand-level test brings these searches together and picks one by the type of set on the table.
 */
#include "games/sam/SamRules.h"

#include <algorithm>

#include "games/cards/PowerRuns.h"

namespace Sam {

namespace {

bool followsInOrder(const CardList& cards, int order) {
  // An empty or one-card list passes, so a caller that needs a real run must check the length
  // itself.
  for (size_t i = 1; i < cards.size(); ++i)
    if (!SamRules::isNextSequenceCard(cards[i - 1], cards[i], order)) return false;
  return true;
}

// Sorts for reading runs in an order; any other order leaves the list as it is.
CardList sortedFor(CardList cards, int order) {
  if (order == SORT_BY_POWER) return SamRules::sortByPower(std::move(cards));
  if (order == SORT_BY_ID) return SamRules::sortById(std::move(cards));
  return cards;
}

}  // namespace

// --- Runs --------------------------------------------------------------------------------------

bool SamRules::isNextSequenceCard(const Card* a, const Card* b, int order) {
  if (a->getCardNumber() == b->getCardNumber()) return false;
  switch (order) {
    case SORT_BY_POWER:
      return cards::followsInPowerRun(a, b);
    case SORT_BY_ID:
      // Raw numbers do not wrap: A-2 passes because 2 is 1 + 1, but K-A fails because the ace is
      // 1. Only the power order can end a run at the ace.
      return b->getCardNumber() == a->getCardNumber() + 1;
    default:
      return false;
  }
}

bool SamRules::checkListIsASequence(CardList cards, int order) {
  // Without this, one or two cards would count as a run, because the step test has too few
  // neighbours to reject them.
  if (cards.size() < 3) return false;
  return followsInOrder(sortedFor(std::move(cards), order), order);
}

bool SamRules::checkListIsASequence(const CardList& cards) {
  return checkListIsASequence(cards, SORT_BY_POWER) || checkListIsASequence(cards, SORT_BY_ID);
}

// Expects cards that already form a run; others are simply left in id order. Q-K-A reads by power
// and stays so, while A-2-3 sorts by power to 3-A-2, fails the step test and is put back as A, 2,
// 3.
void SamRules::orderSequence(CardList& cards) {
  cards = sortByPower(cards);
  if (!followsInOrder(cards, SORT_BY_POWER)) cards = sortById(cards);
}

// --- Sets ----------------------------------------------------------------------------------------

CARD_SET_TYPE SamRules::getCardSetType(CardList cards) {
  static constexpr cards::BasicSetTypes basicTypes{CARD_SET_NONE, CARD_SET_SINGLE, CARD_SET_PAIR,
                                                   CARD_SET_TRIPLE, CARD_SET_FOUR_OF_A_KIND};
  cards = sortByPower(cards);
  if (const std::optional<int> basic = cards::basicSetType(cards, basicTypes))
    return static_cast<CARD_SET_TYPE>(*basic);
  if (checkListIsASequence(cards)) return CARD_SET_SEQUENCE;
  return CARD_SET_NONE;
}

bool SamRules::comparePowerWithSameSizeListCardIgnoreType(CardList a, CardList b) {
  if (a.empty() || a.size() != b.size()) return false;
  // Both runs need their natural order so that the last card is the top one. For A-2-3 against
  // 2-3-4 the tops are 3 and 4, so b wins; left in power order, both lists would end in the 2 and
  // tie.
  if (checkListIsASequence(a)) {
    orderSequence(a);
    orderSequence(b);
  }
  return shortByPowerCardPriorityIgnoreType(a.back(), b.back());
}

bool SamRules::checkCanAttackListCards(CardList table, int tableType, CardList mine, int myType) {
  return cards::judgeBeat(
      std::move(table), tableType, std::move(mine), myType,
      [](const CardList& sortedTable, const CardList& sortedMine) {
        return comparePowerWithSameSizeListCardIgnoreType(sortedTable, sortedMine);
      },
      [&](const CardList& sortedTable, const CardList&) {
        // The only set that beats a set of another kind.
        return myType == CARD_SET_FOUR_OF_A_KIND && tableType == CARD_SET_SINGLE &&
               isTwo(sortedTable.front());
      });
}

CARD_SET_TYPE SamRules::buildMaxPowerCardType(const CardList& cards) {
  return getPokerCards(cards).empty() ? CARD_SET_NONE : CARD_SET_FOUR_OF_A_KIND;
}

// --- Searches over a list -----------------------------------------------------------------------

CardList SamRules::getGreatestPair(CardList sorted, int count) {
  CardList group = cards::getGreatestGroup(std::move(sorted), count);
  std::reverse(group.begin(), group.end());
  return group;
}

// An order other than power is sorted by id here, whereas sortedFor leaves such a list untouched.
std::vector<CardList> SamRules::getListSequenceCards(CardList cards, int order) {
  cards = order == SORT_BY_POWER ? sortByPower(cards) : sortById(cards);
  return cards::collectRuns(
      std::move(cards), [order](const Card* a, const Card* b) { return isNextSequenceCard(a, b, order); });
}

CardList SamRules::buildLongestSequence(CardList cards, Card* anchor, int order) {
  return cards::buildLongestRun(
      sortedFor(std::move(cards), order), anchor,
      [order](const Card* a, const Card* b) { return isNextSequenceCard(a, b, order); });
}

CardList SamRules::buildLongestSequence(const CardList& cards, const CardList& required, int order) {
  return cards::buildLongestRun(sortedFor(cards, order), required, [order](const Card* a, const Card* b) {
    return isNextSequenceCard(a, b, order);
  });
}

// Runs such as 5-6-7 read in both orders, so the same cards can appear twice in the result.
std::vector<CardList> SamRules::getListSequenceCards(const CardList& cards, const CardList& required) {
  std::vector<CardList> runs;
  for (int order : {SORT_BY_POWER, SORT_BY_ID}) {
    CardList run = buildLongestSequence(cards, required, order);
    if (!run.empty()) runs.push_back(run);
  }
  return runs;
}

// Slides a window of the table's length along each run and returns the first that holds the
// required cards and has a higher top. With 4-5-6 on the table and a run 3 to 8, the 3 is dropped,
// 4-5-6 only ties, and 5-6-7 is returned; if the 8 is required, the answer is 6-7-8. The table
// must be in natural order, since its first and last cards are read as its bottom and top.
CardList SamRules::getMinAttackSequenceCards(const CardList& table, const CardList& cards,
                                             const CardList& required, const StepLog& log) {
  if (table.empty()) return {};
  const size_t n = table.size();
  const int firstNumber = table.front()->getCardNumber();
  std::vector<CardList> runs = getListSequenceCards(cards, required);
  std::reverse(runs.begin(), runs.end());  // the raw-order run first
  for (CardList& run : runs) {
    // Windows starting below the table's first number cannot top its run.
    while (!run.empty() && run.front()->getCardNumber() < firstNumber) run.erase(run.begin());
    for (size_t start = 0; run.size() >= n && start + n <= run.size(); ++start) {
      const CardList window(run.begin() + static_cast<long>(start),
                            run.begin() + static_cast<long>(start + n));
      if (log) log("listSameSizeSequence", window);
      if (containsAll(window, required) && isStrongerByNumber(window.back(), table.back())) return window;
    }
  }
  return {};
}

// Comparing the tops is enough: the last cards of a longer run, cut to the table's length, are a
// run with the same top. Against 4-5-6, a held 4-5-6-7 wins through 5-6-7.
bool SamRules::isExistAttackSequenceCards(const CardList& table, const CardList& cards) {
  if (table.empty()) return false;
  for (int order : {SORT_BY_POWER, SORT_BY_ID})
    for (const CardList& run : getListSequenceCards(cards, order))
      if (run.size() >= table.size() && isStrongerByNumber(run.back(), table.back())) return true;
  return false;
}

// --- Hand-level test -----------------------------------------------------------------------------

bool SamRules::canCardsAttack(const CardList& held, const CardList& table, int tableType) {
  // An empty table gives false, so a free lead has to be handled by the caller.
  if (table.empty()) return false;
  const CardList hand = sortByPower(held);
  if (hand.empty()) return false;
  switch (tableType) {
    case CARD_SET_SINGLE:
      // The hand is in power order, so its last card is the strongest; if that one fails, no other
      // single can win. A 2 on the table is topped by no number, which leaves only the four of a
      // kind below.
      if (isStrongerByNumber(hand.back(), table.front())) return true;
      return isTwo(table.front()) && buildMaxPowerCardType(hand) == CARD_SET_FOUR_OF_A_KIND;
    case CARD_SET_PAIR:
    case CARD_SET_TRIPLE: {
      const CardList group = getGreatestPair(hand, tableType == CARD_SET_PAIR ? 2 : 3);
      // Only the highest group needs testing, and an equal number is not enough: a pair of kings
      // does not beat a pair of kings.
      return !group.empty() && isStrongerByNumber(group.front(), table.back());
    }
    case CARD_SET_SEQUENCE:
      return isExistAttackSequenceCards(table, hand);
    case CARD_SET_FOUR_OF_A_KIND: {
      // The strongest four of a kind is compared: a lower one losing says nothing of a higher.
      const CardList four = getStrongestPokerCards(hand);
      return !four.empty() && isStrongerByNumber(four.front(), table.front());
    }
    default:
      return false;
  }
}

}  // namespace Sam
