#include "games/tienlen/TienLenRules.h"

#include <algorithm>

namespace TienLenMienNam {

namespace {

bool isAce(const Card* card) { return card->getCardNumber() == 1; }

// Position of a number in a run: 3 is 0, K is 10, A is 11; a 2 never joins a run (-1).
int runPosition(int number) {
  if (number == 2) return -1;
  if (number == 1) return 11;
  return number - 3;
}

CardList flatten(const PairList& pairs) {
  CardList out;
  for (const CardList& pair : pairs) out.insert(out.end(), pair.begin(), pair.end());
  return out;
}

}  // namespace

// --- Power order and runs ----------------------------------------------------------------

bool TienLenRules::shortByPowerCardPriority(const Card* a, const Card* b) {
  if (a->getCardNumber() == b->getCardNumber()) return a->getCardType() < b->getCardType();
  if (isTwo(a)) return false;
  if (isTwo(b)) return true;
  if (isAce(a)) return false;
  if (isAce(b)) return true;
  return a->getCardNumber() < b->getCardNumber();
}

CardList TienLenRules::sortByPower(CardList cards) {
  std::stable_sort(cards.begin(), cards.end(), shortByPowerCardPriority);
  return cards;
}

bool TienLenRules::isNextSequenceCard(const Card* a, const Card* b) {
  if (isTwo(a) || isTwo(b)) return false;
  if (b->getCardNumber() == a->getCardNumber() + 1) return true;
  return a->getCardNumber() == 13 && isAce(b);
}

bool TienLenRules::checkListIsASequence(const CardList& sorted) {
  if (sorted.size() < 3) return false;
  for (size_t i = 1; i < sorted.size(); ++i)
    if (!isNextSequenceCard(sorted[i - 1], sorted[i])) return false;
  return true;
}

// --- Sets --------------------------------------------------------------------------------

CARD_SET_TYPE TienLenRules::getCardSetType(CardList cards) {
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
  if (cards.size() == 6 && getNextSequencePair(cards, 3).size() == 6) return CARD_SET_THREE_PAIR_SEQUENCE;
  if (cards.size() == 8 && getNextSequencePair(cards, 4).size() == 8) return CARD_SET_FOUR_PAIR_SEQUENCE;
  return CARD_SET_NONE;
}

bool TienLenRules::comparePowerWithSameSizeListCard(const CardList& a, const CardList& b) {
  if (a.empty() || a.size() != b.size()) return false;
  return shortByPowerCardPriority(a.back(), b.back());
}

bool TienLenRules::checkCanAttackListCards(CardList table, int tableType, CardList mine, int myType) {
  if (mine.empty() || myType == CARD_SET_NONE) return false;
  if (table.empty()) return tableType == CARD_SET_NONE;
  if (tableType == CARD_SET_NONE) return false;
  table = sortByPower(table);
  mine = sortByPower(mine);
  if (myType == tableType && mine.size() == table.size()) return isStronger(mine.back(), table.back());

  const bool tableIsTwo = isTwo(table.front());
  const bool singleTwo = tableType == CARD_SET_SINGLE && tableIsTwo;
  const bool pairOfTwos = tableType == CARD_SET_PAIR && tableIsTwo;
  switch (myType) {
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
}

CARD_SET_TYPE TienLenRules::buildMaxPowerCardType(const CardList& sorted) {
  if (sorted.size() >= 8 && getNextSequencePair(sorted, 4).size() == 8) return CARD_SET_FOUR_PAIR_SEQUENCE;
  if (sorted.size() >= 4 && !getPokerCards(sorted).empty()) return CARD_SET_FOUR_OF_A_KIND;
  if (sorted.size() >= 6 && getNextSequencePair(sorted, 3).size() == 6) return CARD_SET_THREE_PAIR_SEQUENCE;
  return CARD_SET_NONE;
}

// --- Searches over a list ----------------------------------------------------------------

CardList TienLenRules::getListSameCards(int number, const CardList& cards) {
  CardList out;
  for (Card* card : cards)
    if (card->getCardNumber() == number) out.push_back(card);
  return out;
}

Card* TienLenRules::getMinAttackCard(const Card* card, const CardList& cards) {
  for (Card* candidate : cards)
    if (isStronger(candidate, card)) return candidate;
  return nullptr;
}

bool TienLenRules::isTwoNextSequencePairs(const CardList& pairA, const CardList& pairB) {
  return !pairA.empty() && !pairB.empty() && isNextSequenceCard(pairA.front(), pairB.front());
}

PairList TienLenRules::getListPairCards(CardList cards) {
  // A card may pair again with a later card of its number: 3 of a number give two pairs.
  PairList pairs;
  while (cards.size() >= 2) {
    Card* first = cards.front();
    cards.erase(cards.begin());
    for (Card* partner : cards) {
      if (partner->getCardNumber() == first->getCardNumber()) {
        pairs.push_back({first, partner});
        break;
      }
    }
  }
  return pairs;
}

PairList TienLenRules::getNextSequencePair(PairList pairs, int count) {
  if (count <= 0) return {};
  while (pairs.size() >= static_cast<size_t>(count)) {
    PairList chain{pairs.front()};
    pairs.erase(pairs.begin());
    for (const CardList& pair : pairs)
      if (isTwoNextSequencePairs(chain.back(), pair)) chain.push_back(pair);
    // Only an exact chain counts, so a longer stretch yields its highest `count` pairs.
    if (chain.size() == static_cast<size_t>(count)) return chain;
  }
  return {};
}

CardList TienLenRules::getNextSequencePair(const CardList& cards, int count) {
  PairList pairs = getListPairCards(cards);
  if (count <= 0 || pairs.size() < static_cast<size_t>(count)) return {};
  PairList chain = getNextSequencePair(pairs, count);
  if (chain.size() != static_cast<size_t>(count)) return {};
  return flatten(chain);
}

CardList TienLenRules::getPokerCards(CardList cards) {
  while (cards.size() >= 4) {
    Card* first = cards.front();
    CardList gathered = getListSameCards(first->getCardNumber(), cards);
    if (gathered.size() == 4) return gathered;
    removeCards(cards, gathered);
  }
  return {};
}

CardList TienLenRules::getGreatestPair(CardList cards, int count) {
  if (count < 2) return {};
  const size_t n = static_cast<size_t>(count);
  while (cards.size() >= n) {
    Card* last = cards.back();
    cards.pop_back();
    bool same = true;
    for (size_t k = 0; k < n - 1; ++k)
      if (cards[cards.size() - 1 - k]->getCardNumber() != last->getCardNumber()) same = false;
    if (same) {
      CardList out(cards.end() - static_cast<long>(n - 1), cards.end());
      out.push_back(last);
      return out;
    }
  }
  return {};
}

std::vector<CardList> TienLenRules::getBesListSequenceCards(const CardList& sorted) {
  std::vector<CardList> runs;
  CardList remaining = sorted;
  while (remaining.size() >= 3) {
    CardList run{remaining.front()};
    remaining.erase(remaining.begin());
    for (Card* card : remaining)
      if (isNextSequenceCard(run.back(), card)) run.push_back(card);
    if (run.size() >= 3) {
      removeCards(remaining, run);
      updateMaxCardWithBestCards(run, remaining, {});
      runs.push_back(run);
    }
  }
  std::stable_sort(runs.begin(), runs.end(), [](const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return isStronger(a.back(), b.back());
  });
  return runs;
}

void TienLenRules::updateMaxCardWithBestCards(CardList& run, CardList& remaining, const CardList& excluded) {
  if (run.empty()) return;
  Card* top = run.back();
  if (containsCard(excluded, top)) return;
  for (size_t i = remaining.size(); i-- > 0;) {
    if (remaining[i]->getCardNumber() == top->getCardNumber()) {
      run.back() = remaining[i];
      remaining[i] = top;
      return;
    }
  }
}

CardList TienLenRules::getMinAttackSequenceCards(const CardList& table, CardList sortedHand) {
  if (table.empty()) return {};
  const size_t n = table.size();
  const int firstNumber = table.front()->getCardNumber();
  while (!sortedHand.empty() && sortedHand.front()->getCardNumber() < firstNumber)
    sortedHand.erase(sortedHand.begin());

  std::vector<CardList> runs = getBesListSequenceCards(sortedHand);
  std::stable_sort(runs.begin(), runs.end(), [](const CardList& a, const CardList& b) {
    return shortByPowerCardPriority(a.front(), b.front());
  });
  for (const CardList& run : runs) {
    for (size_t start = 0; run.size() - start >= n; ++start) {
      const int topNumber = run[start + n - 1]->getCardNumber();
      for (Card* card : sortedHand) {
        if (card->getCardNumber() == topNumber && isStronger(card, table.back())) {
          CardList answer(run.begin() + static_cast<long>(start), run.begin() + static_cast<long>(start + n - 1));
          answer.push_back(card);
          return answer;
        }
      }
    }
  }
  return {};
}

// --- The strongest set of a kind -----------------------------------------------------------

CardList TienLenRules::getStrongestPokerCards(const CardList& sorted) {
  for (int position = 12; position >= 0; --position) {
    const int number = position == 12 ? 2 : position == 11 ? 1 : position + 3;
    CardList same = getListSameCards(number, sorted);
    if (same.size() == 4) return same;
  }
  return {};
}

Card* TienLenRules::getStrongestPairSequenceTop(const CardList& sorted, int count) {
  if (count <= 0) return nullptr;
  // Per run position: how many cards, and the strongest of them.
  int counts[12] = {};
  Card* strongest[12] = {};
  for (Card* card : sorted) {
    const int position = runPosition(card->getCardNumber());
    if (position < 0 || position > 11) continue;
    ++counts[position];
    if (!strongest[position] || isStronger(card, strongest[position])) strongest[position] = card;
  }
  int stretch = 0;
  Card* best = nullptr;
  for (int position = 0; position < 12; ++position) {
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
      if (pair.empty()) return false;
      if (isStronger(pair.back(), table.back())) return true;
      return isTwo(table.front()) &&
             (chop == CARD_SET_FOUR_OF_A_KIND || chop == CARD_SET_FOUR_PAIR_SEQUENCE);
    }
    case CARD_SET_TRIPLE: {
      CardList triple = getGreatestPair(hand, 3);
      return !triple.empty() && isStronger(triple.back(), table.back());
    }
    case CARD_SET_SEQUENCE:
      return getMinAttackSequenceCards(table, hand).size() == table.size();
    case CARD_SET_THREE_PAIR_SEQUENCE: {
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

CardList TienLenRules::consecutivePairsContaining(const CardList& cards, const CardList& required, int count) {
  CardList found = getNextSequencePair(cards, count);
  if (found.size() != static_cast<size_t>(count) * 2) return {};
  if (containsAll(found, required)) return found;
  if (checkAndExchangeCardWithSameCardValue(found, required)) return found;
  return {};
}

CardList TienLenRules::getNextPokerSequenceCards(const CardList& cards, const CardList& required) {
  return consecutivePairsContaining(cards, required, 4);
}

CardList TienLenRules::getNextTrippleSequenceCards(const CardList& cards, const CardList& required) {
  return consecutivePairsContaining(cards, required, 3);
}

CardList TienLenRules::getPokerCards(const CardList& cards, const CardList& required) {
  CardList four = getPokerCards(cards);
  if (!four.empty() && containsAll(four, required)) return four;
  return {};
}

bool TienLenRules::checkAndExchangeCardWithSameCardValue(CardList& set, const CardList& required) {
  for (Card* card : required) {
    if (containsCard(set, card)) continue;
    Card* replaced = getGreatestCardWithNumber(card->getCardNumber(), set, required);
    if (!replaced) return false;
    *std::find(set.begin(), set.end(), replaced) = card;
  }
  return true;
}

Card* TienLenRules::getGreatestCardWithNumber(int number, const CardList& set, const CardList& excluded) {
  for (size_t i = set.size(); i-- > 0;)
    if (set[i]->getCardNumber() == number && !containsCard(excluded, set[i])) return set[i];
  return nullptr;
}

CardList TienLenRules::buildLongestSequence(const CardList& sorted, Card* card) {
  auto at = std::find(sorted.begin(), sorted.end(), card);
  if (!card || at == sorted.end()) return {};
  const CardList below(sorted.begin(), at);
  const CardList above(at + 1, sorted.end());
  CardList run{card};
  // Each scan restarts from the lowest card, so every other number comes in its lowest suit.
  for (bool grown = true; grown;) {
    grown = false;
    for (Card* candidate : below) {
      if (isNextSequenceCard(candidate, run.front())) {
        run.insert(run.begin(), candidate);
        grown = true;
        break;
      }
    }
  }
  for (bool grown = true; grown;) {
    grown = false;
    for (Card* candidate : above) {
      if (isNextSequenceCard(run.back(), candidate)) {
        run.push_back(candidate);
        grown = true;
        break;
      }
    }
  }
  if (run.size() < 3) return {};
  return run;
}

CardList TienLenRules::buildLongestSequence(const CardList& sorted, const CardList& required) {
  if (required.empty()) return {};
  CardList run = buildLongestSequence(sorted, required.front());
  if (run.size() < 3) return {};
  if (!checkAndExchangeCardWithSameCardValue(run, required)) return {};
  return run;
}

CardList TienLenRules::getMinAttackSequenceCards(const CardList& table, const CardList& sortedHand,
                                                 const CardList& required) {
  if (table.empty()) return {};
  const size_t n = table.size();
  CardList run = buildLongestSequence(sortedHand, required);
  const int firstNumber = table.front()->getCardNumber();
  while (!run.empty() && run.front()->getCardNumber() < firstNumber) run.erase(run.begin());

  for (size_t start = 0; run.size() >= n && run.size() - start >= n; ++start) {
    CardList window(run.begin() + static_cast<long>(start), run.begin() + static_cast<long>(start + n));
    if (!containsAll(window, required)) continue;
    if (isStronger(window.back(), table.back())) return window;
    if (containsCard(required, window.back())) continue;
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
