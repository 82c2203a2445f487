#pragma once
// Seeded random Tá Lả hands for the property tests and the benchmarks: plain deals and hands
// packed with runs and same-number groups that cross each other, with up to three cards
// marked eaten; and tables of laid phỏm with a hand of cards near them.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "model/Card.h"

namespace talahands {

using Cards = std::vector<Card*>;

class Dealer {
 public:
  explicit Dealer(uint32_t seed) : random(seed) {
    for (int id = 0; id < 52; ++id) deck.push_back(std::make_unique<Card>(id));
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  // A hand of `size` cards (3..11 when 0) with `eaten` eaten cards (0..3 when -1).
  Cards hand(int size = 0, int eaten = -1) {
    reset();
    if (size == 0) size = pick(3, 11);
    std::vector<Card*> pool = all();
    std::shuffle(pool.begin(), pool.end(), random);
    Cards out;
    const int mode = pick(0, 2);
    if (mode == 0) {
      out.assign(pool.begin(), pool.begin() + size);
    } else {
      // Cards from a few neighbouring numbers (groups crossing runs), or runs of two suits.
      const int width = mode == 1 ? pick(3, 5) : pick(5, 9);
      const int low = pick(1, 14 - width);
      const int suitA = pick(0, 3), suitB = pick(0, 3);
      for (Card* card : pool) {
        if (static_cast<int>(out.size()) == size) break;
        const int n = card->getCardNumber();
        const bool near = n >= low && n < low + width;
        if (near && (mode == 1 || card->getCardType() == suitA || card->getCardType() == suitB))
          out.push_back(card);
      }
      for (Card* card : pool) {
        if (static_cast<int>(out.size()) == size) break;
        if (std::find(out.begin(), out.end(), card) == out.end()) out.push_back(card);
      }
      std::shuffle(out.begin(), out.end(), random);
    }
    if (eaten < 0) eaten = pick(0, 3);
    for (int i = 0; i < eaten && i < static_cast<int>(out.size()); ++i)
      out[static_cast<size_t>(i)]->setScoreCard(true);
    std::shuffle(out.begin(), out.end(), random);
    return out;
  }

  // A table of `seats` seats with 0..3 laid phỏm each, and a hand of 1..10 cards from the
  // rest, mostly cards that fit next to the phỏm.
  struct Table {
    std::vector<std::vector<Cards>> seats;
    Cards hand;
  };
  Table table(int seats) {
    reset();
    std::vector<Card*> pool = all();
    std::shuffle(pool.begin(), pool.end(), random);
    std::vector<bool> used(52, false);
    auto take = [&](int number, int suit) -> Card* {
      if (number < 1 || number > 13) return nullptr;
      const int id = (number - 1) * 4 + suit;
      if (used[static_cast<size_t>(id)]) return nullptr;
      used[static_cast<size_t>(id)] = true;
      return deck[static_cast<size_t>(id)].get();
    };
    Table out;
    for (int s = 0; s < seats; ++s) {
      std::vector<Cards> laid;
      const int count = pick(0, 3);
      for (int attempt = 0; attempt < 20 && static_cast<int>(laid.size()) < count; ++attempt) {
        Cards set;
        if (pick(0, 2) == 0) {
          const int number = pick(1, 13);
          for (int suit = 0; suit < 4 && set.size() < 3; ++suit)
            if (Card* card = take(number, (suit + number) % 4)) set.push_back(card);
        } else {
          const int suit = pick(0, 3), length = pick(3, 5), low = pick(1, 14 - length);
          for (int n = low; n < low + length; ++n)
            if (Card* card = take(n, suit))
              set.push_back(card);
            else
              break;
        }
        if (set.size() >= 3)
          laid.push_back(set);
        else
          for (Card* card : set) used[static_cast<size_t>(card->getCardId())] = false;
      }
      out.seats.push_back(laid);
    }
    const int size = pick(1, 10);
    for (Card* card : pool) {
      if (static_cast<int>(out.hand.size()) == size) break;
      if (used[static_cast<size_t>(card->getCardId())]) continue;
      // Three cards in four are taken only when they are near some laid card.
      bool near = false;
      for (const auto& laid : out.seats)
        for (const Cards& set : laid)
          for (const Card* t : set)
            near = near ||
                   (std::abs(t->getCardNumber() - card->getCardNumber()) <= 2 &&
                    (t->getCardType() == card->getCardType() || t->getCardNumber() == card->getCardNumber()));
      if (!near && pick(0, 3) != 0) continue;
      used[static_cast<size_t>(card->getCardId())] = true;
      out.hand.push_back(card);
    }
    return out;
  }

  Card* card(int id) { return deck[static_cast<size_t>(id)].get(); }

 private:
  std::vector<Card*> all() {
    std::vector<Card*> out;
    for (auto& card : deck) out.push_back(card.get());
    return out;
  }
  void reset() {
    for (auto& card : deck) {
      card->setScoreCard(false);
      card->setIsVisited(false);
    }
  }

  std::mt19937 random;
  std::vector<std::unique_ptr<Card>> deck;
};

}  // namespace talahands
