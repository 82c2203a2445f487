#pragma once
// Cards written as text in the Tá Lả tests: "AS 5C 10D KH" (S spade, C club, D diamond,
// H heart); a trailing '*' marks a card the player has eaten: "7D*".
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/cards/CardList.h"
#include "games/cards/CardText.h"

namespace talatext {

using cards::CardList;

// The card text of the card rooms' tests, with the eaten mark.
inline int cardId(std::string token) {
  if (!token.empty() && token.back() == '*') token.pop_back();
  if (token.size() < 2) throw std::invalid_argument(token);
  return cardtext::cardId(token);
}

inline std::string name(const Card* card) {
  return cardtext::name(card) + (card->isScoreCard() ? "*" : "");
}

inline std::string names(const CardList& list) {
  std::string out;
  for (const Card* card : list) out += (out.empty() ? "" : " ") + name(card);
  return out;
}

template <class Sets>
std::string setNames(const Sets& sets) {
  std::string out;
  for (const auto& set : sets) out += (out.empty() ? "[" : " [") + names(set.getListCards()) + "]";
  return out;
}

// Owns the cards of a test: one object per id, so lists share cards as a hand does.
class Deck {
 public:
  Card* card(const std::string& token) {
    Card* found = byId(cardId(token));
    if (token.back() == '*') found->setScoreCard(true);
    return found;
  }
  Card* byId(int id) {
    for (auto& owned : cards)
      if (owned->getCardId() == id) return owned.get();
    cards.push_back(std::make_unique<Card>(id));
    return cards.back().get();
  }
  CardList list(const std::string& text) {
    CardList out;
    std::istringstream in(text);
    for (std::string token; in >> token;) out.push_back(card(token));
    return out;
  }

 private:
  std::vector<std::unique_ptr<Card>> cards;
};

}  // namespace talatext
