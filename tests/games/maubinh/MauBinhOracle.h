#pragma once
// A plain evaluator of Mậu Binh rows and special hands, written from the rules' definitions
// and apart from the rules: counts of numbers and suits, with the Ace as 14. Where these
// rules differ from general poker (two pairs rank by the lower pair first, a full house or
// three of a kind by its triple alone, unequal rows only over the shorter length), it
// follows the rules.
#include <algorithm>
#include <array>
#include <vector>

#include "model/Card.h"

namespace oracle {

using Cards = std::vector<Card*>;

// 2..14, the Ace highest.
inline int high(const Card* card) {
  return card->getCardNumber() == 1 ? 14 : card->getCardNumber();
}

struct Counts {
  std::array<int, 15> byRank{};  // indexed 2..14
  std::array<int, 4> bySuit{};
};

inline Counts count(const Cards& cards) {
  Counts counts;
  for (const Card* card : cards) {
    ++counts.byRank[static_cast<size_t>(high(card))];
    ++counts.bySuit[static_cast<size_t>(card->getCardType())];
  }
  return counts;
}

inline bool oneSuit(const Cards& cards) {
  const Counts counts = count(cards);
  return std::any_of(counts.bySuit.begin(), counts.bySuit.end(),
                     [&](int n) { return n == static_cast<int>(cards.size()); });
}

// Consecutive numbers, all different, the Ace either below the 2 or above the King.
inline bool consecutive(const Cards& cards) {
  const Counts counts = count(cards);
  std::vector<int> ranks;
  for (int rank = 2; rank <= 14; ++rank) {
    if (counts.byRank[static_cast<size_t>(rank)] > 1) return false;
    if (counts.byRank[static_cast<size_t>(rank)] == 1) ranks.push_back(rank);
  }
  if (ranks.empty()) return false;
  const int n = static_cast<int>(ranks.size());
  if (ranks.back() - ranks.front() == n - 1) return true;
  // Ace low: A, 2, ..., n.
  if (ranks.back() != 14) return false;
  for (int i = 0; i < n - 1; ++i)
    if (ranks[static_cast<size_t>(i)] != i + 2) return false;
  return true;
}

// The top of a run: the 5 of A-2-3-4-5, otherwise the highest card.
inline int runTop(const Cards& cards) {
  int top = 0;
  bool ace = false, two = false;
  for (const Card* card : cards) {
    top = std::max(top, high(card));
    ace = ace || high(card) == 14;
    two = two || high(card) == 2;
  }
  if (ace && two) {
    int lowTop = 0;
    for (const Card* card : cards)
      if (high(card) != 14) lowTop = std::max(lowTop, high(card));
    return lowTop;
  }
  return top;
}

// How many numbers occur exactly n times.
inline int numbersOccurring(const Counts& counts, int n) {
  return static_cast<int>(std::count(counts.byRank.begin(), counts.byRank.end(), n));
}

// The class values of a five-card or three-card row, strongest tested first.
inline int classify(const Cards& cards) {
  const Counts counts = count(cards);
  const bool five = cards.size() == 5;
  const int quads = numbersOccurring(counts, 4), triples = numbersOccurring(counts, 3),
            pairs = numbersOccurring(counts, 2);
  if (five && consecutive(cards) && oneSuit(cards)) return 9;
  if (quads == 1) return 8;
  if (triples == 1 && pairs == 1) return 7;
  if (five && oneSuit(cards)) return 6;
  if (five && consecutive(cards)) return 5;
  if (triples == 1) return 4;
  if (pairs == 2) return 3;
  if (pairs == 1) return 2;
  return 1;
}

// The ranks occurring exactly n times, lowest first.
inline std::vector<int> ranksOccurring(const Counts& counts, int n) {
  std::vector<int> out;
  for (int rank = 2; rank <= 14; ++rank)
    if (counts.byRank[static_cast<size_t>(rank)] == n) out.push_back(rank);
  return out;
}

// -1 when a is stronger, +1 when b is, 0 when equal.
inline int sign(int a, int b) {
  return a > b ? -1 : (a < b ? 1 : 0);
}

// Every card's rank from the highest down, over the shorter row's length.
inline int compareHighCards(const Cards& a, const Cards& b) {
  std::vector<int> ra, rb;
  for (const Card* card : a) ra.push_back(high(card));
  for (const Card* card : b) rb.push_back(high(card));
  std::sort(ra.rbegin(), ra.rend());
  std::sort(rb.rbegin(), rb.rend());
  for (size_t i = 0; i < std::min(ra.size(), rb.size()); ++i)
    if (ra[i] != rb[i]) return sign(ra[i], rb[i]);
  return 0;
}

inline int compare(const Cards& a, const Cards& b) {
  const int classA = classify(a), classB = classify(b);
  if (classA != classB) return sign(classA, classB);
  const Counts ca = count(a), cb = count(b);
  switch (classA) {
    case 9:
    case 5:
      return sign(runTop(a), runTop(b));
    case 8:
      return sign(ranksOccurring(ca, 4).front(), ranksOccurring(cb, 4).front());
    case 7:
    case 4:
      return sign(ranksOccurring(ca, 3).front(), ranksOccurring(cb, 3).front());
    case 3: {
      const std::vector<int> pa = ranksOccurring(ca, 2), pb = ranksOccurring(cb, 2);
      if (pa[0] != pb[0]) return sign(pa[0], pb[0]);  // the lower pairs first
      if (pa[1] != pb[1]) return sign(pa[1], pb[1]);
      return compareHighCards(a, b);
    }
    case 2: {
      const int pa = ranksOccurring(ca, 2).front(), pb = ranksOccurring(cb, 2).front();
      return pa != pb ? sign(pa, pb) : compareHighCards(a, b);
    }
    default:
      return compareHighCards(a, b);
  }
}

// The special hand of a thirteen-card arrangement (bottom 0-4, middle 5-9, top 10-12).
inline int perfectType(const Cards& cards) {
  if (cards.size() != 13) return 0;
  const Counts counts = count(cards);
  const bool thirteenNumbers = numbersOccurring(counts, 1) == 13;
  if (thirteenNumbers) return oneSuit(cards) ? 6 : 5;
  int black = 0;
  for (const Card* card : cards) black += card->getCardType() <= 1 ? 1 : 0;
  if (black == 0 || black == 13) return 4;
  const Cards bottom(cards.begin(), cards.begin() + 5), middle(cards.begin() + 5, cards.begin() + 10),
      top(cards.begin() + 10, cards.end());
  if (classify(bottom) == 6 && classify(middle) == 6 && oneSuit(top)) return 3;
  if (classify(bottom) == 5 && classify(middle) == 5 && consecutive(top)) return 2;
  const int pairs =
      numbersOccurring(counts, 2) + numbersOccurring(counts, 3) + 2 * numbersOccurring(counts, 4);
  return pairs == 6 ? 1 : 0;
}

}  // namespace oracle
