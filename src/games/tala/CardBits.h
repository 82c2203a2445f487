#pragma once
// One bit per distinct card object of a search, so that the combination searches test
// "shares a card" on masks. A search never holds more than 64 distinct cards.
#include <cstdint>
#include <cstring>

#include "games/cards/CardList.h"
#include "games/tala/CombinationSearch.h"

namespace TaLa {

class CardBits {
 public:
  static constexpr size_t MAX_CARDS = 64;

  CardBits() { std::memset(slotOfId, -1, sizeof slotOfId); }

  // Gives the card a bit (0 when 64 cards already have one) and returns it.
  CardMask add(const Card* card) {
    const int at = find(card);
    if (at >= 0) return CardMask{1} << at;
    if (count == MAX_CARDS) return 0;
    const int id = card->getCardId();
    if (cards::isValidCardId(id) && slotOfId[id] < 0) slotOfId[id] = static_cast<int8_t>(count);
    known[count] = card;
    return CardMask{1} << count++;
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
  // Cards are told apart by identity; the id only finds the usual slot quickly. The first
  // card of an id takes its slot, so an id without one is of no known card.
  int find(const Card* card) const {
    const int id = card->getCardId();
    if (cards::isValidCardId(id)) {
      const int slot = slotOfId[id];
      if (slot < 0) return -1;
      if (known[static_cast<size_t>(slot)] == card) return slot;
    }
    for (size_t i = 0; i < count; ++i)
      if (known[i] == card) return static_cast<int>(i);
    return -1;
  }

  int8_t slotOfId[52];
  const Card* known[MAX_CARDS];
  size_t count = 0;
};

}  // namespace TaLa
