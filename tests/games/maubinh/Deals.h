#pragma once
// Seeded thirteen-card hands for the property tests and the benchmark. Plain deals rarely
// hold the strong classes, so most hands are drawn to hold them: cards from a block of
// neighbouring numbers (runs, pairs up to fours), from one or two suits (flushes and
// straight flushes), from a few numbers only (fours and full houses), from one colour, or
// rows laid as runs and flushes for the special hands.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "model/Card.h"

namespace mbdeals {

class Dealer {
 public:
  explicit Dealer(uint32_t seed) : random(seed) {
    for (int id = 0; id < 52; ++id) deck.push_back(std::make_unique<Card>(id));
  }

  Card* card(int number, int suit) { return deck[static_cast<size_t>((number - 1) * 4 + suit)].get(); }
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  template <typename T>
  void shuffle(std::vector<T>& list) {
    std::shuffle(list.begin(), list.end(), random);
  }

  // Thirteen different cards, in a random order.
  std::vector<Card*> hand() {
    std::vector<Card*> pool = all();
    shuffle(pool);
    std::vector<Card*> out;
    switch (pick(0, 5)) {
      case 0:
        break;   // a plain deal
      case 1: {  // a block of neighbouring numbers, the Ace either end
        const int width = pick(5, 8);
        const int low = pick(1, 15 - width);  // 14 stands for the Ace above the King
        takeWhere(pool, out, [&](const Card* c) {
          const int n = c->getCardNumber();
          return (n >= low && n < low + width) || (n == 1 && low + width > 14);
        });
        break;
      }
      case 2: {  // one or two suits
        const int a = pick(0, 3), b = pick(0, 3);
        takeWhere(pool, out, [&](const Card* c) { return c->getCardType() == a || c->getCardType() == b; });
        break;
      }
      case 3: {  // a few numbers only
        std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        shuffle(numbers);
        numbers.resize(static_cast<size_t>(pick(4, 6)));
        takeWhere(pool, out, [&](const Card* c) {
          return std::find(numbers.begin(), numbers.end(), c->getCardNumber()) != numbers.end();
        });
        break;
      }
      case 4: {  // one colour
        const bool red = pick(0, 1) == 1;
        takeWhere(pool, out, [&](const Card* c) { return (c->getCardType() >= 2) == red; });
        break;
      }
      default:
        return laidRows(pool);
    }
    for (Card* c : pool)
      if (out.size() < 13 && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    shuffle(out);
    return out;
  }

 private:
  std::vector<Card*> all() {
    std::vector<Card*> out;
    for (auto& c : deck) out.push_back(c.get());
    return out;
  }

  template <typename Keep>
  void takeWhere(const std::vector<Card*>& pool, std::vector<Card*>& out, Keep keep) {
    for (Card* c : pool)
      if (out.size() < 13 && keep(c)) out.push_back(c);
  }

  // Bottom and middle as runs or flushes, the top as a short run or of one suit, the rest
  // of the deck filling in where a row cannot be laid; the arrangement order is kept.
  std::vector<Card*> laidRows(std::vector<Card*> pool) {
    std::vector<Card*> out;
    const bool runs = pick(0, 1) == 0;
    for (int row = 0; row < 3; ++row) {
      const int size = row == 2 ? 3 : 5;
      std::vector<Card*> laid;
      if (runs) {
        const int low = pick(1, 15 - size);
        for (int n = low; n < low + size; ++n) {
          const int number = n == 14 ? 1 : n;
          std::vector<Card*> options;
          for (Card* c : pool)
            if (c->getCardNumber() == number) options.push_back(c);
          if (!options.empty())
            laid.push_back(options[static_cast<size_t>(pick(0, static_cast<int>(options.size()) - 1))]);
        }
      } else {
        const int suit = pick(0, 3);
        for (Card* c : pool)
          if (static_cast<int>(laid.size()) < size && c->getCardType() == suit) laid.push_back(c);
      }
      for (Card* c : pool)
        if (static_cast<int>(laid.size()) < size && std::find(laid.begin(), laid.end(), c) == laid.end())
          laid.push_back(c);
      for (Card* c : laid) pool.erase(std::find(pool.begin(), pool.end(), c));
      out.insert(out.end(), laid.begin(), laid.end());
    }
    return out;
  }

  std::mt19937 random;
  std::vector<std::unique_ptr<Card>> deck;
};

}  // namespace mbdeals
