#pragma once
// An independent brute-force judge of Tiến Lên sets: classifies a set by counting ranks,
// decides the beat by the chop table, and answers hand-can-beat by trying every subset.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Card.h"

namespace oracle {

// 3 is rank 0 ... K 10, A 11, 2 12.
inline int rankOf(const Card* card) {
  return (card->getCardNumber() + 10) % 13;
}
inline int powerOf(const Card* card) {
  return rankOf(card) * 4 + card->getCardType();
}

enum Kind { NONE = 0, SINGLE, PAIR, TRIPLE, RUN, THREE_PAIRS, FOUR_KIND, FOUR_PAIRS };

inline Kind classify(const std::vector<Card*>& set) {
  const size_t n = set.size();
  if (n == 0) return NONE;
  if (n == 1) return SINGLE;
  int count[13] = {};
  for (const Card* card : set) ++count[rankOf(card)];
  int distinct = 0, low = 13, high = -1;
  for (int r = 0; r < 13; ++r) {
    if (!count[r]) continue;
    ++distinct;
    low = std::min(low, r);
    high = std::max(high, r);
  }
  if (distinct == 1) {
    if (n == 2) return PAIR;
    if (n == 3) return TRIPLE;
    if (n == 4) return FOUR_KIND;
    return NONE;
  }
  const bool consecutive = high - low + 1 == distinct && high <= 11;  // no 2 in a run
  if (!consecutive) return NONE;
  bool allOne = true, allTwo = true;
  for (int r = low; r <= high; ++r) {
    allOne = allOne && count[r] == 1;
    allTwo = allTwo && count[r] == 2;
  }
  if (allOne && n >= 3) return RUN;
  if (allTwo && n == 6) return THREE_PAIRS;
  if (allTwo && n == 8) return FOUR_PAIRS;
  return NONE;
}

inline int topPower(const std::vector<Card*>& set) {
  int top = -1;
  for (const Card* card : set) top = std::max(top, powerOf(card));
  return top;
}

inline bool beats(const std::vector<Card*>& table, int tableKind, const std::vector<Card*>& mine,
                  int myKind) {
  if (mine.empty() || myKind == NONE) return false;
  if (table.empty()) return tableKind == NONE;
  if (tableKind == NONE) return false;
  if (myKind == tableKind && mine.size() == table.size()) return topPower(mine) > topPower(table);
  int lowest = 99;
  for (const Card* card : table) lowest = std::min(lowest, rankOf(card));
  const bool twos = lowest == 12;
  const bool singleTwo = tableKind == SINGLE && twos;
  const bool pairTwo = tableKind == PAIR && twos;
  if (myKind == THREE_PAIRS) return singleTwo;
  if (myKind == FOUR_KIND) return singleTwo || pairTwo || tableKind == THREE_PAIRS;
  if (myKind == FOUR_PAIRS) return singleTwo || pairTwo || tableKind == THREE_PAIRS || tableKind == FOUR_KIND;
  return false;
}

// Every non-empty subset of the hand, as a bit mask.
inline std::vector<Card*> subset(const std::vector<Card*>& hand, uint32_t mask) {
  std::vector<Card*> out;
  for (size_t i = 0; i < hand.size(); ++i)
    if (mask & (1u << i)) out.push_back(hand[i]);
  return out;
}

// How many subsets of the hand classify and beat the table: every subset is tried.
inline int beatingSubsets(const std::vector<Card*>& hand, const std::vector<Card*>& table, int tableKind) {
  int count = 0;
  const uint32_t all = 1u << hand.size();
  for (uint32_t mask = 1; mask < all; ++mask) {
    std::vector<Card*> set = subset(hand, mask);
    if (beats(table, tableKind, set, classify(set))) ++count;
  }
  return count;
}

inline bool handCanBeat(const std::vector<Card*>& hand, const std::vector<Card*>& table, int tableKind) {
  return beatingSubsets(hand, table, tableKind) > 0;
}

}  // namespace oracle
