#pragma once
// An independent brute-force judge of Sâm sets: classifies a set by counting numbers, finds
// a run's top by the two ways its numbers may be consecutive, decides the beat, and answers
// hand-can-beat by trying every subset of the hand.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Card.h"

namespace samoracle {

// Strength of a number: 3 is 0 ... K 10, A 11, 2 12. Suits never count.
inline int strengthOf(int number) {
  return (number + 10) % 13;
}

enum Kind { NONE = 0, SINGLE, PAIR, TRIPLE, RUN, FOUR_KIND };

struct Shape {
  Kind kind = NONE;
  int top = -1;  // strength of the set's top card
};

inline Shape shapeOf(const std::vector<Card*>& set) {
  Shape shape;
  const size_t n = set.size();
  if (n == 0) return shape;
  int count[14] = {};
  for (const Card* card : set) ++count[card->getCardNumber()];
  int distinct = 0;
  for (int number = 1; number <= 13; ++number) distinct += count[number] ? 1 : 0;
  if (distinct == 1) {
    static const Kind byCount[] = {NONE, SINGLE, PAIR, TRIPLE, FOUR_KIND};
    shape.kind = n <= 4 ? byCount[n] : NONE;
    shape.top = shape.kind == NONE ? -1 : strengthOf(set.front()->getCardNumber());
    return shape;
  }
  if (n < 3 || distinct != static_cast<int>(n)) return shape;
  // Consecutive strengths without a 2 (up to Q-K-A), or consecutive numbers A..K (A-2-3).
  int lowStrength = 99, highStrength = -1, lowNumber = 99, highNumber = -1;
  for (const Card* card : set) {
    const int s = strengthOf(card->getCardNumber());
    lowStrength = std::min(lowStrength, s);
    highStrength = std::max(highStrength, s);
    lowNumber = std::min(lowNumber, card->getCardNumber());
    highNumber = std::max(highNumber, card->getCardNumber());
  }
  if (highStrength <= 11 && highStrength - lowStrength + 1 == static_cast<int>(n)) {
    shape.kind = RUN;
    shape.top = highStrength;
  } else if (highNumber - lowNumber + 1 == static_cast<int>(n)) {
    shape.kind = RUN;
    shape.top = strengthOf(highNumber);
  }
  return shape;
}

inline int classify(const std::vector<Card*>& set) {
  return shapeOf(set).kind;
}

inline bool beats(const std::vector<Card*>& table, int tableKind, const std::vector<Card*>& mine,
                  int myKind) {
  if (mine.empty() || myKind == NONE) return false;
  if (table.empty()) return tableKind == NONE;
  if (tableKind == NONE) return false;
  if (myKind == tableKind && mine.size() == table.size()) return shapeOf(mine).top > shapeOf(table).top;
  return myKind == FOUR_KIND && tableKind == SINGLE && table.front()->getCardNumber() == 2;
}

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
    const std::vector<Card*> set = subset(hand, mask);
    if (beats(table, tableKind, set, classify(set))) ++count;
  }
  return count;
}

inline bool handCanBeat(const std::vector<Card*>& hand, const std::vector<Card*>& table, int tableKind) {
  return beatingSubsets(hand, table, tableKind) > 0;
}

}  // namespace samoracle
