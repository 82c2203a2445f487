#include "games/sam/SamRules.h"

#include <algorithm>

namespace Sam {

namespace {

bool isAce(const Card* card) {
  return card->getCardNumber() == 1;
}

// The power order of numbers without suits: 2 highest, then the ace, then K down to 3.
bool numberIsWeaker(const Card* a, const Card* b) {
  if (SamRules::isTwo(a)) return false;
  if (SamRules::isTwo(b)) return true;
  if (isAce(a)) return false;
  if (isAce(b)) return true;
  return a->getCardNumber() < b->getCardNumber();
}

bool followsInOrder(const CardList& cards, int order) {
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

// --- Orders of single cards ------------------------------------------------------------------

bool SamRules::shortByPowerCardPriority(const Card* a, const Card* b) {
  if (a->getCardNumber() == b->getCardNumber()) return a->getCardType() < b->getCardType();
  return numberIsWeaker(a, b);
}

bool SamRules::shortByPowerCardPriorityIgnoreType(const Card* a, const Card* b) {
  if (a->getCardNumber() == b->getCardNumber()) return false;
  return numberIsWeaker(a, b);
}

bool SamRules::shortByCardId(const Card* a, const Card* b) {
  return a->getCardId() < b->getCardId();
}

CardList SamRules::sortByPower(CardList cards) {
  std::stable_sort(cards.begin(), cards.end(), shortByPowerCardPriority);
  return cards;
}

CardList SamRules::sortById(CardList cards) {
  std::stable_sort(cards.begin(), cards.end(), shortByCardId);
  return cards;
}

// --- Runs --------------------------------------------------------------------------------------

bool SamRules::isNextSequenceCard(const Card* a, const Card* b, int order) {
  if (a->getCardNumber() == b->getCardNumber()) return false;
  switch (order) {
    case SORT_BY_POWER:
      if (isTwo(a) || isTwo(b)) return false;
      return b->getCardNumber() == a->getCardNumber() + 1 || (a->getCardNumber() == 13 && isAce(b));
    case SORT_BY_ID:
      return b->getCardNumber() == a->getCardNumber() + 1;
    default:
      return false;
  }
}

bool SamRules::checkListIsASequence(CardList cards, int order) {
  if (cards.size() < 3) return false;
  return followsInOrder(sortedFor(std::move(cards), order), order);
}

bool SamRules::checkListIsASequence(const CardList& cards) {
  return checkListIsASequence(cards, SORT_BY_POWER) || checkListIsASequence(cards, SORT_BY_ID);
}

void SamRules::orderSequence(CardList& cards) {
  cards = sortByPower(cards);
  if (!followsInOrder(cards, SORT_BY_POWER)) cards = sortById(cards);
}

// --- Sets ----------------------------------------------------------------------------------------

CARD_SET_TYPE SamRules::getCardSetType(CardList cards) {
  if (cards.empty()) return CARD_SET_NONE;
  if (cards.size() == 1) return CARD_SET_SINGLE;
  cards = sortByPower(cards);
  const int number = cards.front()->getCardNumber();
  const bool oneNumber = std::all_of(cards.begin(), cards.end(),
                                     [&](const Card* card) { return card->getCardNumber() == number; });
  if (oneNumber) {
    if (cards.size() == 2) return CARD_SET_PAIR;
    if (cards.size() == 3) return CARD_SET_TRIPLE;
    if (cards.size() == 4) return CARD_SET_FOUR_OF_A_KIND;
  }
  if (checkListIsASequence(cards)) return CARD_SET_SEQUENCE;
  return CARD_SET_NONE;
}

bool SamRules::comparePowerWithSameSizeListCardIgnoreType(CardList a, CardList b) {
  if (a.empty() || a.size() != b.size()) return false;
  if (checkListIsASequence(a)) {
    orderSequence(a);
    orderSequence(b);
  }
  return shortByPowerCardPriorityIgnoreType(a.back(), b.back());
}

bool SamRules::checkCanAttackListCards(CardList table, int tableType, CardList mine, int myType) {
  if (mine.empty() || myType == CARD_SET_NONE) return false;
  if (table.empty()) return tableType == CARD_SET_NONE;
  if (tableType == CARD_SET_NONE) return false;
  table = sortByPower(table);
  mine = sortByPower(mine);
  if (myType == tableType && mine.size() == table.size())
    return comparePowerWithSameSizeListCardIgnoreType(table, mine);
  // The only set that beats a set of another kind.
  return myType == CARD_SET_FOUR_OF_A_KIND && tableType == CARD_SET_SINGLE && isTwo(table.front());
}

CARD_SET_TYPE SamRules::buildMaxPowerCardType(const CardList& cards) {
  return getPokerCards(cards).empty() ? CARD_SET_NONE : CARD_SET_FOUR_OF_A_KIND;
}

// --- Searches over a list -----------------------------------------------------------------------

CardList SamRules::getListSameCards(int number, const CardList& cards) {
  CardList out;
  for (Card* card : cards)
    if (card->getCardNumber() == number) out.push_back(card);
  return out;
}

CardList SamRules::getPokerCards(CardList cards) {
  while (cards.size() >= 4) {
    CardList gathered = getListSameCards(cards.front()->getCardNumber(), cards);
    if (gathered.size() == 4) return gathered;
    cards.erase(cards.begin());
  }
  return {};
}

CardList SamRules::getPokerCards(const CardList& cards, const CardList& required) {
  CardList four = getPokerCards(cards);
  if (!four.empty() && containsAll(four, required)) return four;
  return {};
}

CardList SamRules::getStrongestPokerCards(const CardList& cards) {
  // Numbers from the strongest down: 2, A, K, ..., 3.
  static const int byPower[] = {2, 1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
  for (int number : byPower) {
    CardList same = getListSameCards(number, cards);
    if (same.size() == 4) return same;
  }
  return {};
}

CardList SamRules::getGreatestPair(CardList sorted, int count) {
  if (count < 1) return {};
  const size_t n = static_cast<size_t>(count);
  while (sorted.size() >= n) {
    Card* last = sorted.back();
    sorted.pop_back();
    bool same = true;
    for (size_t k = 0; k + 1 < n; ++k)
      if (sorted[sorted.size() - 1 - k]->getCardNumber() != last->getCardNumber()) same = false;
    if (same) {
      CardList out{last};
      for (size_t k = 0; k + 1 < n; ++k) out.push_back(sorted[sorted.size() - 1 - k]);
      return out;
    }
  }
  return {};
}

std::vector<CardList> SamRules::getListSequenceCards(CardList cards, int order) {
  cards = order == SORT_BY_POWER ? sortByPower(cards) : sortById(cards);
  std::vector<CardList> runs;
  while (cards.size() >= 3) {
    CardList run{cards.front()};
    cards.erase(cards.begin());
    for (Card* card : cards)
      if (isNextSequenceCard(run.back(), card, order)) run.push_back(card);
    if (run.size() >= 3) {
      removeCards(cards, run);
      runs.push_back(run);
    }
  }
  return runs;
}

CardList SamRules::buildLongestSequence(CardList cards, Card* anchor, int order) {
  cards = sortedFor(std::move(cards), order);
  auto at = std::find(cards.begin(), cards.end(), anchor);
  if (anchor == nullptr || at == cards.end()) return {};
  const CardList below(cards.begin(), at);
  const CardList above(at + 1, cards.end());
  CardList run{anchor};
  // Each scan restarts from the start, so every other number comes in its lowest suit.
  for (bool grown = true; grown;) {
    grown = false;
    for (Card* candidate : below) {
      if (isNextSequenceCard(candidate, run.front(), order)) {
        run.insert(run.begin(), candidate);
        grown = true;
        break;
      }
    }
  }
  for (bool grown = true; grown;) {
    grown = false;
    for (Card* candidate : above) {
      if (isNextSequenceCard(run.back(), candidate, order)) {
        run.push_back(candidate);
        grown = true;
        break;
      }
    }
  }
  if (run.size() < 3) return {};
  return run;
}

Card* SamRules::getGreatestCardWithNumber(int number, const CardList& cards, const CardList& excluded) {
  for (size_t i = cards.size(); i-- > 0;)
    if (cards[i]->getCardNumber() == number && !containsCard(excluded, cards[i])) return cards[i];
  return nullptr;
}

bool SamRules::checkAndExchangeCardWithSameCardValue(CardList& run, const CardList& required) {
  for (Card* card : required) {
    if (containsCard(run, card)) continue;
    Card* replaced = getGreatestCardWithNumber(card->getCardNumber(), run, required);
    if (replaced == nullptr) return false;
    *std::find(run.begin(), run.end(), replaced) = card;
  }
  return true;
}

CardList SamRules::buildLongestSequence(const CardList& cards, const CardList& required, int order) {
  if (cards.empty() || required.empty()) return {};
  CardList run = buildLongestSequence(cards, required.front(), order);
  if (run.size() < 3 || !checkAndExchangeCardWithSameCardValue(run, required)) return {};
  return run;
}

std::vector<CardList> SamRules::getListSequenceCards(const CardList& cards, const CardList& required) {
  std::vector<CardList> runs;
  for (int order : {SORT_BY_POWER, SORT_BY_ID}) {
    CardList run = buildLongestSequence(cards, required, order);
    if (!run.empty()) runs.push_back(run);
  }
  return runs;
}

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

bool SamRules::isExistAttackSequenceCards(const CardList& table, const CardList& cards) {
  if (table.empty()) return false;
  for (int order : {SORT_BY_POWER, SORT_BY_ID})
    for (const CardList& run : getListSequenceCards(cards, order))
      if (run.size() >= table.size() && isStrongerByNumber(run.back(), table.back())) return true;
  return false;
}

// --- Hand-level test -----------------------------------------------------------------------------

bool SamRules::canCardsAttack(const CardList& held, const CardList& table, int tableType) {
  if (table.empty()) return false;
  const CardList hand = sortByPower(held);
  if (hand.empty()) return false;
  switch (tableType) {
    case CARD_SET_SINGLE:
      if (isStrongerByNumber(hand.back(), table.front())) return true;
      return isTwo(table.front()) && buildMaxPowerCardType(hand) == CARD_SET_FOUR_OF_A_KIND;
    case CARD_SET_PAIR:
    case CARD_SET_TRIPLE: {
      const CardList group = getGreatestPair(hand, tableType == CARD_SET_PAIR ? 2 : 3);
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
