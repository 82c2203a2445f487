#pragma once
// Seeded random deals for the property tests and the benchmarks: a hand and, from the rest of
// the deck, a table set of a chosen type laid in ascending power as plays are sent.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "TienLenOracle.h"
#include "model/Card.h"

namespace deals {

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

  // A hand of 1..13 cards: a plain deal, cards from one or two blocks of neighbouring ranks,
  // or fours and stretches of pairs laid in, so the hands hold the sets the rules search for
  // far more often than plain deals do.
  Deal deal(int handSize = 0) {
    for (;;) {
      std::vector<Card*> pool = all();
      std::shuffle(pool.begin(), pool.end(), random);
      const int size = handSize > 0 ? handSize : pick(1, 13);
      std::vector<Card*> hand;
      const int mode = pick(0, 3);
      if (mode == 0) {
        hand.assign(pool.begin(), pool.begin() + size);
      } else if (mode == 3) {
        // Chops laid in on purpose: fours and stretches of pairs at random heights.
        while (static_cast<int>(hand.size()) < size) {
          std::vector<Card*> part;
          if (pick(0, 1) == 0)
            part = stretch(pool, 1, 4, 12);
          else
            part = stretch(pool, pick(3, 4), 2, 11);
          for (Card* card : part)
            if (std::find(hand.begin(), hand.end(), card) == hand.end() &&
                static_cast<int>(hand.size()) < size)
              hand.push_back(card);
        }
      } else {
        // One block of neighbouring ranks, or two blocks apart (two stretches, two fours).
        bool inBlock[13] = {};
        for (int block = 0; block < mode; ++block) {
          const int width = mode == 1 ? pick(4, 7) : pick(2, 4);
          const int low = pick(0, 13 - width);
          for (int rank = low; rank < low + width; ++rank) inBlock[rank] = true;
        }
        for (Card* card : pool)
          if (inBlock[oracle::rankOf(card)] && static_cast<int>(hand.size()) < size) hand.push_back(card);
      }
      std::vector<Card*> rest;
      for (Card* card : pool)
        if (std::find(hand.begin(), hand.end(), card) == hand.end()) rest.push_back(card);
      Deal out;
      out.hand = hand;
      out.tableType = pick(1, 7);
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

  std::vector<Card*> ofRank(const std::vector<Card*>& rest, int rank) {
    std::vector<Card*> out;
    for (Card* card : rest)
      if (oracle::rankOf(card) == rank) out.push_back(card);
    return out;
  }

  // `perRank` cards of each of `ranks` consecutive ranks starting at a random rank.
  std::vector<Card*> stretch(const std::vector<Card*>& rest, int ranks, int perRank, int highestRank) {
    const int low = pick(0, highestRank - ranks + 1);
    std::vector<Card*> out;
    for (int rank = low; rank < low + ranks; ++rank) {
      std::vector<Card*> same = ofRank(rest, rank);
      if (static_cast<int>(same.size()) < perRank) return {};
      std::shuffle(same.begin(), same.end(), random);
      out.insert(out.end(), same.begin(), same.begin() + perRank);
    }
    return out;
  }

  std::vector<Card*> tableOf(int type, const std::vector<Card*>& rest) {
    std::vector<Card*> table;
    switch (type) {
      case oracle::SINGLE:
        table = stretch(rest, 1, 1, 12);
        break;
      case oracle::PAIR:
        table = stretch(rest, 1, 2, 12);
        break;
      case oracle::TRIPLE:
        table = stretch(rest, 1, 3, 12);
        break;
      case oracle::RUN:
        table = stretch(rest, pick(3, 6), 1, 11);
        break;
      case oracle::THREE_PAIRS:
        table = stretch(rest, 3, 2, 11);
        break;
      case oracle::FOUR_KIND:
        table = stretch(rest, 1, 4, 12);
        break;
      case oracle::FOUR_PAIRS:
        table = stretch(rest, 4, 2, 11);
        break;
    }
    std::sort(table.begin(), table.end(),
              [](const Card* a, const Card* b) { return oracle::powerOf(a) < oracle::powerOf(b); });
    return table;
  }

  std::mt19937 random;
  std::vector<std::unique_ptr<Card>> deck;
};

}  // namespace deals
