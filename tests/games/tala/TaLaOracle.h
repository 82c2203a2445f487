#pragma once
// Brute-force references for the Tá Lả searches, written from the rules alone and kept
// simple: every partition of a hand into phỏm and loose cards, and every way of sending each
// hand card onto a phỏm on the table or keeping it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Card.h"

namespace talaoracle {

using Cards = std::vector<Card*>;

// Three or four cards of one number, or three or more of one suit with consecutive numbers
// (ace low, no wrap); at most one eaten card.
inline bool isPhom(const Cards& set, bool checkEaten = true) {
  if (set.size() < 3) return false;
  if (checkEaten && std::count_if(set.begin(), set.end(), [](const Card* c) { return c->isScoreCard(); }) > 1)
    return false;
  const bool oneNumber = std::all_of(
      set.begin(), set.end(), [&](const Card* c) { return c->getCardNumber() == set[0]->getCardNumber(); });
  if (oneNumber) return set.size() <= 4;
  if (!std::all_of(set.begin(), set.end(),
                   [&](const Card* c) { return c->getCardType() == set[0]->getCardType(); }))
    return false;
  std::vector<int> numbers;
  for (const Card* c : set) numbers.push_back(c->getCardNumber());
  std::sort(numbers.begin(), numbers.end());
  for (size_t i = 1; i < numbers.size(); ++i)
    if (numbers[i] != numbers[i - 1] + 1) return false;
  return true;
}

inline bool isSameNumberPhom(const Cards& set) {
  return std::all_of(set.begin(), set.end(),
                     [&](const Card* c) { return c->getCardNumber() == set[0]->getCardNumber(); });
}

// The best partition: highest total of the cards in phỏm, then most same-number phỏm.
struct Score {
  bool possible = false;
  int total = 0;
  int sameNumber = 0;
  bool operator==(const Score& o) const {
    return possible == o.possible && total == o.total && sameNumber == o.sameNumber;
  }
};

class PartitionOracle {
 public:
  // Every eaten card must lie in a phỏm; with noLooseCards, every card must.
  explicit PartitionOracle(const Cards& hand, bool noLooseCards = false) : cards(hand), strict(noLooseCards) {
    const uint32_t all = (1u << cards.size()) - 1;
    phom.assign(all + 1, 0);
    for (uint32_t mask = 1; mask <= all; ++mask) phom[mask] = isPhom(subset(mask)) ? 1 : 0;
    memo.assign(all + 1, Score{});
    done.assign(all + 1, 0);
    result = best(all);
  }
  Score score() const { return result; }

 private:
  Cards subset(uint32_t mask) const {
    Cards out;
    for (size_t i = 0; i < cards.size(); ++i)
      if (mask & (1u << i)) out.push_back(cards[i]);
    return out;
  }

  Score best(uint32_t mask) {
    if (mask == 0) return {true, 0, 0};
    if (done[mask]) return memo[mask];
    uint32_t low = mask & (~mask + 1);
    const size_t lowIndex = static_cast<size_t>(__builtin_ctz(low));
    Score out;
    auto consider = [&](const Score& s) {
      if (!s.possible) return;
      if (!out.possible || s.total > out.total || (s.total == out.total && s.sameNumber > out.sameNumber))
        out = s;
    };
    // The lowest card is loose, or lies in a phỏm with some of the others.
    if (!strict && !cards[lowIndex]->isScoreCard()) consider(best(mask & ~low));
    const uint32_t others = mask & ~low;
    for (uint32_t sub = others;; sub = (sub - 1) & others) {
      const uint32_t set = sub | low;
      if (phom[set]) {
        Score rest = best(mask & ~set);
        if (rest.possible) {
          const Cards inSet = subset(set);
          for (const Card* c : inSet) rest.total += c->getCardNumber();
          rest.sameNumber += isSameNumberPhom(inSet) ? 1 : 0;
          consider(rest);
        }
      }
      if (sub == 0) break;
    }
    done[mask] = 1;
    memo[mask] = out;
    return out;
  }

  Cards cards;
  bool strict;
  std::vector<char> phom;
  std::vector<Score> memo;
  std::vector<char> done;
  Score result;
};

// The highest total of hand cards that can be sent onto the phỏm on the table: each card is
// kept or added to one phỏm, and every phỏm must stay a phỏm (eaten marks play no part).
// Returns -1 when the ways to try pass `limit`.
inline int bestSendingTotal(const Cards& hand, const std::vector<Cards>& table, long limit = 4000000) {
  std::vector<std::vector<int>> options(hand.size());
  long ways = 1;
  for (size_t i = 0; i < hand.size(); ++i) {
    for (size_t row = 0; row < table.size(); ++row) {
      const Cards& laid = table[row];
      const Card* c = hand[i];
      const bool fitsGroup = isSameNumberPhom(laid) && c->getCardNumber() == laid[0]->getCardNumber();
      int low = 99, high = 0;
      for (const Card* t : laid)
        low = std::min(low, t->getCardNumber()), high = std::max(high, t->getCardNumber());
      const bool fitsRun = !isSameNumberPhom(laid) && c->getCardType() == laid[0]->getCardType() &&
                           (c->getCardNumber() < low || c->getCardNumber() > high);
      if (fitsGroup || fitsRun) options[i].push_back(static_cast<int>(row));
    }
    ways *= static_cast<long>(options[i].size() + 1);
    if (ways > limit) return -1;
  }
  std::vector<Cards> rows = table;
  int best = 0;
  std::vector<int> chosen(hand.size(), -1);
  // Depth-first over the hand cards; the rows are checked when every card is placed.
  auto place = [&](auto& self, size_t i, int total) -> void {
    if (i == hand.size()) {
      for (const Cards& row : rows)
        if (!isPhom(row, false)) return;
      best = std::max(best, total);
      return;
    }
    self(self, i + 1, total);
    for (int row : options[i]) {
      rows[static_cast<size_t>(row)].push_back(hand[i]);
      self(self, i + 1, total + hand[i]->getCardNumber());
      rows[static_cast<size_t>(row)].pop_back();
    }
  };
  place(place, 0, 0);
  return best;
}

}  // namespace talaoracle
