#pragma once
// The card lists every card game hands between its rule operations: vectors of Card*
// taken by value. An operation sorts and cuts its own copy; the cards belong to the
// record that read them.
#include <algorithm>
#include <vector>

#include "model/Card.h"

namespace cards {

using CardList = std::vector<Card*>;

// Membership compares card objects, never numbers.
inline bool containsCard(const CardList& list, const Card* card) {
  return std::find(list.begin(), list.end(), card) != list.end();
}

inline bool containsAll(const CardList& list, const CardList& required) {
  return std::all_of(required.begin(), required.end(),
                     [&](const Card* card) { return containsCard(list, card); });
}

inline void removeCard(CardList& list, const Card* card) {
  auto it = std::find(list.begin(), list.end(), card);
  if (it != list.end()) list.erase(it);
}

inline void removeCards(CardList& list, const CardList& gone) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [&](const Card* card) { return containsCard(gone, card); }),
      list.end());
}

// For the records that own their cards.
inline void deleteCards(CardList& list) {
  for (Card* card : list) delete card;
  list.clear();
}

inline bool isValidCardId(int cardId) {
  return cardId >= 0 && cardId <= 51;
}

}  // namespace cards
