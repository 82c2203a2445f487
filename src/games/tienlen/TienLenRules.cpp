/*
 * Classifies sets, decides which beats which, and searches a hand for an answer. Most functions
 * take the last card of a list as its strongest, so lists must arrive in ascending power order
 * unless the function sorts them itself. The beat test judges one chosen set, while the hand-level
 * tests ask whether some set in the hand could win, by comparing the best of each kind. The run
 * searches return the actual cards and prefer the lowest answer that wins.
 */
#include "games/tienlen/TienLenRules.h"

#include <algorithm>

namespace TienLenMienNam {

namespace {

// Position of a number in a run: 3 is 0, K is 10, A is 11; a 2 never joins a run (-1).
int runPosition(int number) {
  if (number == 2) return -1;
  if (number == 1) return 11;
  return number - 3;
}

}  // namespace

// --- Sets --------------------------------------------------------------------------------

CARD_SET_TYPE TienLenRules::getCardSetType(CardList cards) {
  static constexpr cards::BasicSetTypes basicTypes{CARD_SET_NONE, CARD_SET_SINGLE, CARD_SET_PAIR,
                                                   CARD_SET_TRIPLE, CARD_SET_FOUR_OF_A_KIND};
  // The run and pair tests below read neighbouring cards, so the order in which the cards were
  // picked must be removed first.
  cards = sortByPower(cards);
  if (const std::optional<int> basic = cards::basicSetType(cards, basicTypes))
    return static_cast<CARD_SET_TYPE>(*basic);
  if (checkListIsASequence(cards)) return CARD_SET_SEQUENCE;
  // Size and result must both be 6, so no card is left over: 3-3-4-4-5-5 passes, 3-3-3-4-4-5 has
  // only two pairs and fails.
  if (cards.size() == 6 && getNextSequencePair(cards, 3).size() == 6) return CARD_SET_THREE_PAIR_SEQUENCE;
  if (cards.size() == 8 && getNextSequencePair(cards, 4).size() == 8) return CARD_SET_FOUR_PAIR_SEQUENCE;
  return CARD_SET_NONE;
}

bool TienLenRules::comparePowerWithSameSizeListCard(const CardList& a, const CardList& b) {
  // Asks whether a is the weaker one, strictly: equal tops give false. Kinds are not compared, so
  // the caller must know they match.
  if (a.empty() || a.size() != b.size()) return false;
  return shortByPowerCardPriority(a.back(), b.back());
}

bool TienLenRules::checkCanAttackListCards(CardList table, int tableType, CardList mine, int myType) {
  const auto sameKind = [](const CardList& sortedTable, const CardList& sortedMine) {
    return isStronger(sortedMine.back(), sortedTable.back());
  };
  // The chops: the sets that beat a set of another kind.
  const auto otherKind = [&](const CardList& sortedTable, const CardList&) {
    // A single or a pair has one number throughout, so the first card tells whether it is made of
    // twos.
    const bool tableIsTwo = isTwo(sortedTable.front());
    const bool singleTwo = tableType == CARD_SET_SINGLE && tableIsTwo;
    const bool pairOfTwos = tableType == CARD_SET_PAIR && tableIsTwo;
    switch (myType) {
      // Each chop beats what the one before it beats and more: three pairs take a single two, four
      // of a kind adds a pair of twos and three pairs, four pairs add four of a kind. A triple of
      // twos is in no case, so nothing chops it.
      case CARD_SET_THREE_PAIR_SEQUENCE:
        return singleTwo;
      case CARD_SET_FOUR_OF_A_KIND:
        return singleTwo || pairOfTwos || tableType == CARD_SET_THREE_PAIR_SEQUENCE;
      case CARD_SET_FOUR_PAIR_SEQUENCE:
        return singleTwo || pairOfTwos || tableType == CARD_SET_THREE_PAIR_SEQUENCE ||
               tableType == CARD_SET_FOUR_OF_A_KIND;
      default:
        return false;
    }
  };
  return cards::judgeBeat(std::move(table), tableType, std::move(mine), myType, sameKind, otherKind);
}

CARD_SET_TYPE TienLenRules::buildMaxPowerCardType(const CardList& sorted) {
  // Tested from the strongest chop down, so a hand holding both four pairs and four of a kind
  // reports the four pairs. Plain sets are not reported: CARD_SET_NONE only means that there is no
  // chop.
  if (sorted.size() >= 8 && getNextSequencePair(sorted, 4).size() == 8) return CARD_SET_FOUR_PAIR_SEQUENCE;
  if (sorted.size() >= 4 && !getPokerCards(sorted).empty()) return CARD_SET_FOUR_OF_A_KIND;
  if (sorted.size() >= 6 && getNextSequencePair(sorted, 3).size() == 6) return CARD_SET_THREE_PAIR_SEQUENCE;
  return CARD_SET_NONE;
}

// --- Searches over a list ----------------------------------------------------------------

Card* TienLenRules::getMinAttackCard(const Card* card, const CardList& cards) {
  // The first hit is the weakest winning card only if the list is in ascending power order.
  for (Card* candidate : cards)
    if (isStronger(candidate, card)) return candidate;
  return nullptr;
}

CardList TienLenRules::getMinAttackSequenceCards(const CardList& table, CardList sortedHand) {
  if (table.empty()) return {};
  const size_t n = table.size();
  const int firstNumber = table.front()->getCardNumber();
  // A and 2 have the raw numbers 1 and 2 but sort last, so they are reached only once all other
  // cards are gone, when no run is possible anyway.
  while (!sortedHand.empty() && sortedHand.front()->getCardNumber() < firstNumber)
    sortedHand.erase(sortedHand.begin());

  std::vector<CardList> runs = getBesListSequenceCards(sortedHand);
  // Lowest run first, so that the first answer found spends low cards.
  std::stable_sort(runs.begin(), runs.end(), [](const CardList& a, const CardList& b) {
    return shortByPowerCardPriority(a.front(), b.front());
  });
  for (const CardList& run : runs) {
    // The table is not empty, so n is at least 1 and the unsigned subtraction stops at n - 1
    // without wrapping.
    for (size_t start = 0; run.size() - start >= n; ++start) {
      const int topNumber = run[start + n - 1]->getCardNumber();
      // A run holds one card per number, perhaps not the suit that wins, so every held card of the
      // top number is tried. Against 5-6-7 with 5-6-7-8 in hand, a stronger 7 is looked for first,
      // and only then does the window move to 6-7-8.
      for (Card* card : sortedHand) {
        if (card->getCardNumber() == topNumber && isStronger(card, table.back())) {
          CardList answer(run.begin() + static_cast<long>(start),
                          run.begin() + static_cast<long>(start + n - 1));
          answer.push_back(card);
          return answer;
        }
      }
    }
  }
  return {};
}

// --- The strongest set of a kind -----------------------------------------------------------

Card* TienLenRules::getStrongestPairSequenceTop(const CardList& sorted, int count) {
  // Without this test a count of 0 would accept every position, even one with no cards.
  if (count <= 0) return nullptr;
  // Per run position: how many cards, and the strongest of them.
  int counts[12] = {};
  Card* strongest[12] = {};
  for (Card* card : sorted) {
    const int position = runPosition(card->getCardNumber());
    // Twos are left out here, so a pair of twos never extends a chain past the aces.
    if (position < 0 || position > 11) continue;
    ++counts[position];
    if (!strongest[position] || isStronger(card, strongest[position])) strongest[position] = card;
  }
  int stretch = 0;
  Card* best = nullptr;
  for (int position = 0; position < 12; ++position) {
    // Counts consecutive numbers held at least twice; a gap resets it. With pairs of 5, 6, 7 and 8
    // and count 3, it reaches 3 at 7 and 4 at 8, so the later 8 replaces the 7 as best.
    stretch = counts[position] >= 2 ? stretch + 1 : 0;
    if (stretch >= count) best = strongest[position];
  }
  return best;
}

// --- Hand-level tests --------------------------------------------------------------------------

bool TienLenRules::canCardsAttack(const CardList& held, const CardList& table, int tableType) {
  if (table.empty()) return false;
  const CardList hand = sortByPower(held);
  if (hand.empty()) return false;
  const CARD_SET_TYPE chop = buildMaxPowerCardType(hand);
  switch (tableType) {
    case CARD_SET_SINGLE:
      if (isStronger(hand.back(), table.front())) return true;
      return isTwo(table.front()) && chop != CARD_SET_NONE;
    case CARD_SET_PAIR: {
      CardList pair = getGreatestPair(hand, 2);
      // Every chop contains a pair, so a hand without one cannot beat a pair of twos either.
      if (pair.empty()) return false;
      if (isStronger(pair.back(), table.back())) return true;
      return isTwo(table.front()) && (chop == CARD_SET_FOUR_OF_A_KIND || chop == CARD_SET_FOUR_PAIR_SEQUENCE);
    }
    case CARD_SET_TRIPLE: {
      CardList triple = getGreatestPair(hand, 3);
      return !triple.empty() && isStronger(triple.back(), table.back());
    }
    case CARD_SET_SEQUENCE:
      return getMinAttackSequenceCards(table, hand).size() == table.size();
    case CARD_SET_THREE_PAIR_SEQUENCE: {
      // These two beat three pairs whatever their numbers, so no top card is compared.
      if (chop == CARD_SET_FOUR_OF_A_KIND || chop == CARD_SET_FOUR_PAIR_SEQUENCE) return true;
      if (chop != CARD_SET_THREE_PAIR_SEQUENCE) return false;
      // The strongest stretch is compared: a lower one losing says nothing about a higher.
      Card* top = getStrongestPairSequenceTop(hand, 3);
      return top && isStronger(top, table.back());
    }
    case CARD_SET_FOUR_OF_A_KIND: {
      if (chop == CARD_SET_FOUR_PAIR_SEQUENCE) return true;
      if (chop != CARD_SET_FOUR_OF_A_KIND) return false;
      // The strongest four of a kind is compared, not the lowest.
      CardList four = getStrongestPokerCards(hand);
      return !four.empty() && isStronger(four.back(), table.back());
    }
    case CARD_SET_FOUR_PAIR_SEQUENCE: {
      Card* top = getStrongestPairSequenceTop(hand, 4);
      return top && isStronger(top, table.back());
    }
    default:
      return false;
  }
}

bool TienLenRules::hasPokerNextSequence(const CardList& held) {
  return getNextSequencePair(sortByPower(held), 4).size() == 8;
}

// Except against another four pairs, the answer depends on the table alone and held is not looked
// at; whether the hand has the chain is what hasPokerNextSequence tells.
bool TienLenRules::canPokerNextSequenceAttack(const CardList& held, const CardList& table, int tableType) {
  if (table.empty()) return false;
  switch (tableType) {
    case CARD_SET_SINGLE:
    case CARD_SET_PAIR:
      return isTwo(table.front());
    case CARD_SET_THREE_PAIR_SEQUENCE:
    case CARD_SET_FOUR_OF_A_KIND:
      return true;
    case CARD_SET_FOUR_PAIR_SEQUENCE: {
      Card* top = getStrongestPairSequenceTop(sortByPower(held), 4);
      return top && isStronger(top, table.back());
    }
    default:
      return false;
  }
}

// --- Searches with required cards ---------------------------------------------------------------

CardList TienLenRules::getMinAttackSequenceCards(const CardList& table, const CardList& sortedHand,
                                                 const CardList& required) {
  if (table.empty()) return {};
  const size_t n = table.size();
  // Only the run through the required cards is searched, unlike the overload above, which goes
  // through all runs of the hand.
  CardList run = buildLongestSequence(sortedHand, required);
  const int firstNumber = table.front()->getCardNumber();
  while (!run.empty() && run.front()->getCardNumber() < firstNumber) run.erase(run.begin());

  for (size_t start = 0; run.size() >= n && run.size() - start >= n; ++start) {
    CardList window(run.begin() + static_cast<long>(start), run.begin() + static_cast<long>(start + n));
    if (!containsAll(window, required)) continue;
    if (isStronger(window.back(), table.back())) return window;
    // The top card was tapped by the player, so it may not be swapped for another suit; a higher
    // window may still win.
    if (containsCard(required, window.back())) continue;
    // Lower cards were cut off, so a window that does not win outright ends on the table's own top
    // number. Against 5-6-7, the window 5-6-7 can win only with a stronger 7.
    for (Card* card : getListSameCards(table.back()->getCardNumber(), sortedHand)) {
      if (isStronger(card, table.back())) {
        window.back() = card;
        return window;
      }
    }
  }
  return {};
}

}  // namespace TienLenMienNam
