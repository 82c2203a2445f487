#pragma once
// Seeded random Sâm deals for the property tests and the benchmarks: a hand of up to ten
// cards and, from the rest of the deck, a table set of a chosen type laid as plays are sent
// (a run in its natural order).
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "SamOracle.h"
#include "model/Card.h"

namespace samdeals {

struct Deal {
  std::vector<Card*> hand;
  std::vector<Card*> table;
  int tableType = 0;
};

class Dealer {
 public:
  explicit Dealer(uint32_t seed) : random(seed) {
    for (int id = 0; id < 52; ++id) deck.push_back(std::make_unique<Card>(id));
  }

  // A hand of 1..10 cards: a plain deal, cards of one or two blocks of neighbouring numbers
  // (in raw order, so blocks around A-2-3 come up), fours laid in, or a run laid in, so that
  // runs in both orders and fours come up far more often than in plain deals.
  Deal deal(int handSize = 0) {
    for (;;) {
      std::vector<Card*> pool = all();
      std::shuffle(pool.begin(), pool.end(), random);
      const int size = handSize > 0 ? handSize : pick(1, 10);
      std::vector<Card*> hand;
      const int mode = pick(0, 4);
      if (mode == 0) {
        hand.assign(pool.begin(), pool.begin() + size);
      } else if (mode == 4) {
        // A run laid in, the rest dealt plainly.
        for (Card* card : run(pool, pick(3, std::max(3, size))))
          if (static_cast<int>(hand.size()) < size) hand.push_back(card);
        for (Card* card : pool)
          if (std::find(hand.begin(), hand.end(), card) == hand.end() && static_cast<int>(hand.size()) < size)
            hand.push_back(card);
      } else if (mode == 3) {
        while (static_cast<int>(hand.size()) < size) {
          std::vector<Card*> part =
              pick(0, 1) == 0 ? ofNumber(pool, pick(1, 13)) : std::vector<Card*>{pool[0]};
          std::rotate(pool.begin(), pool.begin() + 1, pool.end());
          for (Card* card : part)
            if (std::find(hand.begin(), hand.end(), card) == hand.end() &&
                static_cast<int>(hand.size()) < size)
              hand.push_back(card);
        }
      } else {
        bool inBlock[14] = {};
        for (int block = 0; block < mode; ++block) {
          const int width = mode == 1 ? pick(3, 6) : pick(2, 4);
          // Numbers wrap from K to A, so K-A-2 blocks come up as well.
          const int low = pick(1, 13);
          for (int k = 0; k < width; ++k) inBlock[(low - 1 + k) % 13 + 1] = true;
        }
        for (Card* card : pool)
          if (inBlock[card->getCardNumber()] && static_cast<int>(hand.size()) < size) hand.push_back(card);
      }
      std::vector<Card*> rest;
      for (Card* card : pool)
        if (std::find(hand.begin(), hand.end(), card) == hand.end()) rest.push_back(card);
      Deal out;
      out.hand = hand;
      out.tableType = pick(1, 5);
      out.table = tableOf(out.tableType, rest);
      if (!out.table.empty()) return out;
    }
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

 private:
  std::vector<Card*> all() {
    std::vector<Card*> out;
    for (auto& card : deck) out.push_back(card.get());
    return out;
  }

  static std::vector<Card*> ofNumber(const std::vector<Card*>& cards, int number) {
    std::vector<Card*> out;
    for (Card* card : cards)
      if (card->getCardNumber() == number) out.push_back(card);
    return out;
  }

  // One card of each of these numbers, in this order; empty when one is used up.
  std::vector<Card*> oneOfEach(const std::vector<Card*>& rest, const std::vector<int>& numbers) {
    std::vector<Card*> out;
    for (int number : numbers) {
      std::vector<Card*> same = ofNumber(rest, number);
      if (same.empty()) return {};
      out.push_back(same[static_cast<size_t>(pick(0, static_cast<int>(same.size()) - 1))]);
    }
    return out;
  }

  std::vector<Card*> sameNumber(const std::vector<Card*>& rest, int count) {
    std::vector<Card*> same = ofNumber(rest, pick(1, 13));
    if (static_cast<int>(same.size()) < count) return {};
    std::shuffle(same.begin(), same.end(), random);
    same.resize(static_cast<size_t>(count));
    // Sets of one number are sent weakest suit first.
    std::sort(same.begin(), same.end(),
              [](const Card* a, const Card* b) { return a->getCardId() < b->getCardId(); });
    return same;
  }

  // A run of that many cards in its natural order: in power order (3 up to at most A) or in
  // raw order starting with A or 2.
  std::vector<Card*> run(const std::vector<Card*>& rest, int length) {
    std::vector<int> numbers;
    if (pick(0, 2) == 0) {
      const int start = pick(1, 2);
      for (int k = 0; k < length; ++k) numbers.push_back(start + k);
    } else {
      const int lowStrength = pick(0, 12 - length);  // strengths 0 (3) .. 11 (A)
      for (int k = 0; k < length; ++k) numbers.push_back((lowStrength + k + 2) % 13 + 1);
    }
    return oneOfEach(rest, numbers);
  }

  std::vector<Card*> tableOf(int type, const std::vector<Card*>& rest) {
    switch (type) {
      case samoracle::SINGLE:
        return sameNumber(rest, 1);
      case samoracle::PAIR:
        return sameNumber(rest, 2);
      case samoracle::TRIPLE:
        return sameNumber(rest, 3);
      case samoracle::RUN:
        return run(rest, pick(0, 1) == 0 ? 3 : pick(4, 7));  // short runs half the time
      case samoracle::FOUR_KIND:
        return sameNumber(rest, 4);
    }
    return {};
  }

  std::mt19937 random;
  std::vector<std::unique_ptr<Card>> deck;
};

}  // namespace samdeals
