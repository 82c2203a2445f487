#pragma once
// One bit per distinct card object of a search, so that the combination searches test
// "shares a card" on masks. A search never holds more than 64 distinct cards.
#include <vector>

#include "games/tala/CombinationSearch.h"
#include "model/Card.h"

namespace TaLa {

class CardBits {
 public:
  static constexpr size_t MAX_CARDS = 64;

  // Gives the card a bit; false when 64 cards already have one.
  bool add(const Card* card) {
    if (find(card) >= 0) return true;
    if (known.size() == MAX_CARDS) return false;
    known.push_back(card);
    return true;
  }
  // The card's bit, or 0 for a card without one.
  CardMask bitOf(const Card* card) const {
    const int at = find(card);
    return at < 0 ? 0 : CardMask{1} << at;
  }
  template <class List>
  CardMask maskOf(const List& cards) const {
    CardMask mask = 0;
    for (const Card* card : cards) mask |= bitOf(card);
    return mask;
  }

 private:
  int find(const Card* card) const {
    for (size_t i = 0; i < known.size(); ++i)
      if (known[i] == card) return static_cast<int>(i);
    return -1;
  }

  std::vector<const Card*> known;
};

}  // namespace TaLa
