#pragma once
// The power order of single cards that Tiến Lên, Sâm and the Mậu Binh hand row sort by:
// 3 < 4 < ... < 10 < J < Q < K < A < 2, two cards of one number ordered by suit (spade <
// club < diamond < heart), and the raw order by card id (A, 2, ..., K).
#include <algorithm>

#include "games/cards/CardList.h"

namespace cards {

inline bool isTwo(const Card* card) {
  return card->getCardNumber() == 2;
}
inline bool isAce(const Card* card) {
  return card->getCardNumber() == 1;
}

// The place of a number in the power order: 3 is 0, K is 10, A is 11, 2 is 12.
inline int powerRank(int number) {
  if (number == 2) return 12;
  if (number == 1) return 11;
  return number - 3;
}

// Numbers only: two cards of one number are equal (neither is weaker).
inline bool isWeakerByNumber(const Card* a, const Card* b) {
  return powerRank(a->getCardNumber()) < powerRank(b->getCardNumber());
}

// The sort comparator of the power order: no two distinct cards are equal.
inline bool isWeakerInPower(const Card* a, const Card* b) {
  if (a->getCardNumber() == b->getCardNumber()) return a->getCardType() < b->getCardType();
  return isWeakerByNumber(a, b);
}

inline bool isLowerId(const Card* a, const Card* b) {
  return a->getCardId() < b->getCardId();
}

inline CardList sortByPower(CardList cards) {
  std::stable_sort(cards.begin(), cards.end(),
                   [](const Card* a, const Card* b) { return isWeakerInPower(a, b); });
  return cards;
}

inline CardList sortById(CardList cards) {
  std::stable_sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) { return isLowerId(a, b); });
  return cards;
}

}  // namespace cards
