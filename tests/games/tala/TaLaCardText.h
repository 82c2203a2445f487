#pragma once
// Cards written as text in the Tá Lả tests: "AS 5C 10D KH" (S spade, C club, D diamond,
// H heart); a trailing '*' marks a card the player has eaten: "7D*".
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/cards/CardList.h"

namespace talatext {

using cards::CardList;

inline int cardId(std::string token) {
  if (!token.empty() && token.back() == '*') token.pop_back();
  if (token.size() < 2) throw std::invalid_argument(token);
  const std::string rank = token.substr(0, token.size() - 1);
  int number = 0;
  if (rank == "A")
    number = 1;
  else if (rank == "J")
    number = 11;
  else if (rank == "Q")
    number = 12;
  else if (rank == "K")
    number = 13;
  else
    number = std::stoi(rank);
  const size_t suit = std::string("SCDH").find(token.back());
  if (number < 1 || number > 13 || suit == std::string::npos) throw std::invalid_argument(token);
  return (number - 1) * 4 + static_cast<int>(suit);
}

inline std::string name(const Card* card) {
  static const char* const numbers[] = {"?", "A", "2", "3",  "4", "5", "6",
                                        "7", "8", "9", "10", "J", "Q", "K"};
  const int number = card->getCardNumber();
  const int suit = card->getCardType();
  std::string out = number >= 1 && number <= 13 ? numbers[number] : "?";
  out += suit >= 0 && suit <= 3 ? "SCDH"[suit] : '?';
  if (card->isScoreCard()) out += '*';
  return out;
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
