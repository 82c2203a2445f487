#pragma once
// Cards written as text in the Mậu Binh tests: "AS 10H QD 2C" (S spade, C club, D diamond,
// H heart). A Deck owns one Card per id, so lists share card objects as a hand's rows do.
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Card.h"

namespace mbcards {

inline int idOf(const std::string& token) {
  static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const std::string suits = "SCDH";
  if (token.size() < 2) throw std::invalid_argument(token);
  const std::string rank = token.substr(0, token.size() - 1);
  const size_t suit = suits.find(token.back());
  for (int number = 1; number <= 13; ++number)
    if (rank == ranks[number - 1] && suit != std::string::npos)
      return (number - 1) * 4 + static_cast<int>(suit);
  throw std::invalid_argument(token);
}

inline std::string name(const Card* card) {
  static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const int number = card->getCardNumber();
  const int suit = card->getCardType();
  std::string out = number >= 1 && number <= 13 ? ranks[number - 1] : "?";
  out += suit >= 0 && suit <= 3 ? "SCDH"[suit] : '?';
  return out;
}

inline std::string names(const std::vector<Card*>& list) {
  std::string out;
  for (const Card* card : list) out += (out.empty() ? "" : " ") + name(card);
  return out;
}

class Deck {
 public:
  Deck() {
    for (int id = 0; id < 52; ++id) cards.push_back(std::make_unique<Card>(id));
  }
  Card* byId(int id) { return cards.at(static_cast<size_t>(id)).get(); }
  Card* card(const std::string& token) { return byId(idOf(token)); }
  std::vector<Card*> list(const std::string& text) {
    std::istringstream in(text);
    std::vector<Card*> out;
    for (std::string token; in >> token;) out.push_back(card(token));
    return out;
  }

 private:
  std::vector<std::unique_ptr<Card>> cards;
};

}  // namespace mbcards
