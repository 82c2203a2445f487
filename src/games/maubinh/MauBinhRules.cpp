/*
 * Classifies Mậu Binh hands, detects special thirteen-card arrangements and compares hands,
 * working on card numbers and suits without changing the caller's lists. An arrangement is ordered
 * bottom five, middle five, top three, and both the hand split and the grid places depend on that
 * order. Classification counts groups of equal numbers first and tests runs and suits only
 * afterwards. Comparisons return -1 when the first side is stronger, 1 when the second is and 0
 * for a tie. The Ace ranks highest there, though it may also open a low run.
 */
#include "games/maubinh/MauBinhRules.h"

#include <algorithm>
#include <array>
#include <functional>

namespace MauBinh {

namespace {

bool isAce(const Card* card) {
  return card->getCardNumber() == 1;
}

// The first card of group `which`, or null when the list has fewer groups.
const Card* groupCard(const GroupList& groups, size_t which) {
  return which < groups.size() && !groups[which].empty() ? groups[which].front() : nullptr;
}

// The numbers of two groups by compareTwoCards; `missing` when either list lacks the group
// (a list that does not hold the groups of the class it was given).
int compareGroups(const GroupList& first, const GroupList& second, size_t which, int missing) {
  const Card* a = groupCard(first, which);
  const Card* b = groupCard(second, which);
  if (a == nullptr || b == nullptr) return missing;
  return MauBinhRules::compareTwoCards(a, b);
}

// The sizes of a list's same-number groups, larger first: the shape getListSameCardValues
// gives, tallied by number without building the groups (the classes need only the sizes).
// Only the first sizes are kept; a list of deck cards has at most 13 groups.
struct GroupSizes {
  std::array<size_t, 13> sizes{};
  size_t count = 0;
  void add(size_t size) {
    // Sizes past the thirteenth are counted but not stored, so loops over sizes have to stop at
    // kept().
    if (count < sizes.size()) sizes[count] = size;
    ++count;
  }
  size_t kept() const { return std::min(count, sizes.size()); }
};

// Tallies per number, then sorts the sizes downwards. For K K K 4 4 the tally yields 2 and then 3,
// which the sort turns into 3, 2. Single cards leave no entry.
GroupSizes groupSizes(const CardList& cards) {
  GroupSizes groups;
  std::array<size_t, 14> perNumber{};
  for (const Card* card : cards) {
    const int number = card->getCardNumber();
    if (number < 1 || number > 13) {
      // Not a card of the deck: group it the long way.
      for (const CardList& group : MauBinhRules::getListSameCardValues(cards)) groups.add(group.size());
      return groups;
    }
    ++perNumber[static_cast<size_t>(number)];
  }
  for (size_t size : perNumber)
    if (size >= 2) groups.add(size);
  std::sort(groups.sizes.begin(), groups.sizes.begin() + static_cast<long>(groups.kept()),
            std::greater<size_t>());
  return groups;
}

}  // namespace

// --- Card order -----------------------------------------------------------------------------

bool MauBinhRules::shortByCardId(const Card* a, const Card* b) {
  return a->getCardId() < b->getCardId();
}

// Orders from 2 up to King, with the Ace last. Equal numbers and an Ace on the left give false,
// which keeps this the strict ordering that the standard sorts require.
bool MauBinhRules::shortByPowerCardPriority(const Card* a, const Card* b) {
  if (a->getCardNumber() == b->getCardNumber() || isAce(a)) return false;
  if (isAce(b)) return true;
  return a->getCardNumber() < b->getCardNumber();
}

// The sign runs opposite to the usual: -1 means a is the stronger card. King against 9 gives -1,
// King against Ace gives 1.
int MauBinhRules::compareTwoCards(const Card* a, const Card* b) {
  if (a->getCardNumber() == b->getCardNumber()) return 0;
  if (isAce(a)) return -1;
  if (isAce(b)) return 1;
  return b->getCardNumber() > a->getCardNumber() ? 1 : -1;
}

bool MauBinhRules::isNextSequenceCard(const Card* a, const Card* b, int order) {
  if (a->getCardNumber() == b->getCardNumber()) return false;
  if (order == SORT_BY_POWER) {
    // The Ace is high: it follows the King and nothing follows it.
    if (isAce(a)) return false;
    if (isAce(b)) return a->getCardNumber() == 13;
    return b->getCardNumber() == a->getCardNumber() + 1;
  }
  // Here the Ace is plain number 1, so 2 follows it and nothing follows the King.
  if (order == SORT_BY_ID) return b->getCardNumber() == a->getCardNumber() + 1;
  return false;
}

// --- Set tests ------------------------------------------------------------------------------

bool MauBinhRules::checkAllCardIsSameSuit(const CardList& cards) {
  // An empty list is refused before front() is read, and so does not count as one suit.
  if (cards.empty()) return false;
  const Card* first = cards.front();
  return std::all_of(cards.begin(), cards.end(), [&](const Card* card) { return card->isSameSuit(first); });
}

bool MauBinhRules::checkAllCardIsSameColor(const CardList& cards) {
  if (cards.empty()) return false;
  const Card* first = cards.front();
  return std::all_of(cards.begin(), cards.end(), [&](const Card* card) { return card->isSameColor(first); });
}

// The list is taken by value because it is sorted here. A single card passes as a run, while a
// repeated number fails. Sorting by id finds a run only where ids rise with the card numbers,
// since the neighbours are then compared by number.
bool MauBinhRules::checkIsSequence(CardList cards, int order) {
  if (cards.empty()) return false;
  // Cards of one number never follow each other, so their relative order does not matter.
  std::sort(cards.begin(), cards.end(), order == SORT_BY_POWER ? shortByPowerCardPriority : shortByCardId);
  for (size_t i = 1; i < cards.size(); ++i)
    if (!isNextSequenceCard(cards[i - 1], cards[i], order)) return false;
  return true;
}

// Trying both orders accepts the Ace at either end: A-2-3-4-5 passes by id and 10-J-Q-K-A by
// power. Q-K-A-2-3 fails both, as a run can't pass through the Ace.
bool MauBinhRules::checkIsSequence(const CardList& cards) {
  return checkIsSequence(cards, SORT_BY_ID) || checkIsSequence(cards, SORT_BY_POWER);
}

// Works on its own copy: each round takes the front card's number and removes every card with it,
// so the loop is sure to end. Groups of one are dropped.
GroupList MauBinhRules::getListSameCardValues(CardList cards) {
  GroupList groups;
  while (!cards.empty()) {
    const int number = cards.front()->getCardNumber();
    CardList group;
    for (Card* card : cards)
      if (card->getCardNumber() == number) group.push_back(card);
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [&](const Card* card) { return card->getCardNumber() == number; }),
                cards.end());
    if (group.size() >= 2) groups.push_back(group);
  }
  // Larger groups come first, and those of equal size rise by power. From 9 9 K K K 4 4 the result
  // is the Kings, then the 4s, then the 9s, so index 0 is the triple in a full house but the lower
  // pair in two pairs.
  std::stable_sort(groups.begin(), groups.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return shortByPowerCardPriority(a.front(), b.front());
  });
  return groups;
}

CardList MauBinhRules::getListCardsOnHands(const CardList& arrangement, int hand) {
  // The size check keeps the iterator offsets below in range; a list of another length gives an
  // empty hand.
  if (arrangement.size() != ARRANGEMENT_SIZE) return {};
  switch (hand) {
    case HAND_BOTTOM:
      return CardList(arrangement.begin(), arrangement.begin() + 5);
    case HAND_MIDDLE:
      return CardList(arrangement.begin() + 5, arrangement.begin() + 10);
    case HAND_TOP:
      return CardList(arrangement.begin() + 10, arrangement.end());
    default:
      return {};
  }
}

// --- Classification and comparison ----------------------------------------------------------

CARD_SET_TYPE MauBinhRules::getCardSetType(const CardList& cards) {
  const GroupSizes groups = groupSizes(cards);
  if (groups.count == 1) {
    switch (groups.sizes[0]) {
      case 4:
        return CARD_SET_FOUR_OF_A_KIND;
      case 3:
        return CARD_SET_TRIPLE;
      case 2:
        return CARD_SET_PAIR;
      default:
        break;
    }
  } else if (groups.count == 2) {
    const size_t first = groups.sizes[0];
    const size_t second = groups.sizes[1];
    if (first == 2 && second == 2) return CARD_SET_TWO_PAIRS;
    if ((first == 2 && second == 3) || (first == 3 && second == 2)) return CARD_SET_FULL_HOUSE;
  }
  if (cards.size() != 5) return CARD_SET_HIGH_CARD;
  const bool oneSuit = checkAllCardIsSameSuit(cards);
  if (checkIsSequence(cards)) return oneSuit ? CARD_SET_STRAIGHT_FLUSH : CARD_SET_SEQUENCE;
  return oneSuit ? CARD_SET_FLUSH : CARD_SET_HIGH_CARD;
}

PERFECT_TYPE MauBinhRules::checkForPerfectType(const CardList& arrangement) {
  if (arrangement.size() != ARRANGEMENT_SIZE) return PERFECT_NONE;
  // The tests run in order and the first match wins. A run of thirteen needs one card of each
  // number, and being tested first it is reported as a dragon even when the cards also share a
  // colour.
  if (checkIsSequence(arrangement))
    return checkAllCardIsSameSuit(arrangement) ? PERFECT_SAME_SUIT_DRAGON : PERFECT_DRAGON;
  if (checkAllCardIsSameColor(arrangement)) return PERFECT_SAME_COLOR;

  const CardList bottom = getListCardsOnHands(arrangement, HAND_BOTTOM);
  const CardList middle = getListCardsOnHands(arrangement, HAND_MIDDLE);
  const CardList top = getListCardsOnHands(arrangement, HAND_TOP);
  const CARD_SET_TYPE bottomType = getCardSetType(bottom);
  const CARD_SET_TYPE middleType = getCardSetType(middle);
  // A straight flush is neither a flush nor a straight here.
  if (bottomType == CARD_SET_FLUSH && middleType == CARD_SET_FLUSH && checkAllCardIsSameSuit(top))
    return PERFECT_THREE_FLUSHES;
  if (bottomType == CARD_SET_SEQUENCE && middleType == CARD_SET_SEQUENCE && checkIsSequence(top))
    return PERFECT_THREE_SEQUENCES;

  // A triple counts as one pair, a quadruple as two.
  int pairs = 0;
  // Pairs are counted over the whole arrangement, however the cards are split into hands. Sizes 4,
  // 2, 2, 2, 2 count 2 + 4 = 6, and 3, 2, 2, 2, 2, 2 count six as well.
  const GroupSizes groups = groupSizes(arrangement);
  for (size_t i = 0; i < groups.kept(); ++i) pairs += groups.sizes[i] == 4 ? 2 : 1;
  return pairs == 6 ? PERFECT_SIX_PAIRS : PERFECT_NONE;
}

CardList MauBinhRules::sortAscendingSequence(const CardList& cards) {
  CardList sorted = cards;
  // Power order is tried first, so a run that fits both orders with an Ace in it, such as the full
  // thirteen, ends in the Ace. A list that is no run comes back empty, which callers use as the
  // sign of failure.
  if (checkIsSequence(cards, SORT_BY_POWER)) {
    std::stable_sort(sorted.begin(), sorted.end(), shortByPowerCardPriority);
    return sorted;
  }
  if (checkIsSequence(cards, SORT_BY_ID)) {
    std::stable_sort(sorted.begin(), sorted.end(), shortByCardId);
    return sorted;
  }
  return {};
}

int MauBinhRules::compareTwoSameSizeSequences(const CardList& a, const CardList& b) {
  const CardList runA = sortAscendingSequence(a);
  const CardList runB = sortAscendingSequence(b);
  // If either list is not a run, the comparison ends as a tie.
  if (runA.empty() || runB.empty()) return 0;
  // A run ranks by its top card in run order: A-2-3-4-5 by its 5, 10-J-Q-K-A by its Ace.
  return compareTwoCards(runA.back(), runB.back());
}

// Compares from the strongest card down until two differ. K-9-4 against K-9-2 ties twice, then the
// 4 wins and gives -1. With lists of unequal length only the shared number of top places counts,
// so three cards meet the best three of five.
int MauBinhRules::compareTwoListCards(CardList a, CardList b) {
  std::stable_sort(a.begin(), a.end(), shortByPowerCardPriority);
  std::stable_sort(b.begin(), b.end(), shortByPowerCardPriority);
  const size_t places = std::min(a.size(), b.size());
  for (size_t k = 1; k <= places; ++k) {
    const int result = compareTwoCards(a[a.size() - k], b[b.size() - k]);
    if (result != 0) return result;
  }
  return 0;
}

int MauBinhRules::comparePowerCardSets(const CardList& first, int firstType, const CardList& second,
                                       int secondType) {
  // Different classes are settled by their numeric values alone, so the order of the CARD_SET_TYPE
  // constants is part of the rules. The switch is reached only when both types are equal.
  if (firstType != secondType) return firstType > secondType ? -1 : 1;
  switch (firstType) {
    case CARD_SET_SEQUENCE:
    case CARD_SET_STRAIGHT_FLUSH:
      return compareTwoSameSizeSequences(first, second);
    case CARD_SET_FOUR_OF_A_KIND:
    case CARD_SET_TRIPLE:
    case CARD_SET_FULL_HOUSE:
      // The quadruple or the triple decides alone.
      return compareGroups(getListSameCardValues(first), getListSameCardValues(second), 0, 0);
    case CARD_SET_HIGH_CARD:
    case CARD_SET_FLUSH:
      return compareTwoListCards(first, second);
    case CARD_SET_PAIR:
    case CARD_SET_TWO_PAIRS: {
      // Two pairs compare their lower pairs first, then their higher pairs.
      const GroupList firstGroups = getListSameCardValues(first);
      const GroupList secondGroups = getListSameCardValues(second);
      int result = compareGroups(firstGroups, secondGroups, 0, 0);
      if (result == 0 && firstGroups.size() == 2) result = compareGroups(firstGroups, secondGroups, 1, 0);
      // With the pairs level, the full lists can be compared: the paired cards are the same on
      // both sides, so the remaining cards decide.
      return result != 0 ? result : compareTwoListCards(first, second);
    }
    default:
      return 0;
  }
}

// --- Grid places ----------------------------------------------------------------------------

int MauBinhRules::getRowIndex(int index) {
  return index > 9 ? 2 : index / 5;
}

// The top row starts again at column 0, so places 10, 11 and 12 stand in columns 0, 1 and 2.
int MauBinhRules::getColumnIndex(int index) {
  return index < 10 ? index % 5 : (index - 10) % 3;
}

// Gives the thirteen places distinct orders from 0 to 12: the top row 0 to 2, the middle 3 to 7,
// the bottom 8 to 12. Lower rows therefore draw over the ones above, and within a row the card
// further right covers its neighbour. The range check also protects the table lookup from a
// negative row.
int MauBinhRules::getLocalZOrder(int index) {
  static const int rowBase[] = {8, 3, 0};
  if (index < 0 || index >= ARRANGEMENT_SIZE) return 0;
  return rowBase[getRowIndex(index)] + getColumnIndex(index);
}

}  // namespace MauBinh
