#pragma once
// Cards written as text in the card-game tests: "3S 10H QD AC 2H" (S spade, C club, D diamond,
// H heart), and the private-cards event text for a list of cards.
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Card.h"

namespace cardtext {

inline int cardId(const std::string& token) {
  const std::string rank = token.substr(0, token.size() - 1);
  const char suit = token.back();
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
  const std::string suits = "SCDH";
  const size_t s = suits.find(suit);
  if (number < 1 || number > 13 || s == std::string::npos) throw std::invalid_argument(token);
  return (number - 1) * 4 + static_cast<int>(s);
}

inline std::string name(const Card* card) {
  static const char* const ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char suits[] = "SCDH";
  const int number = card->getCardNumber();
  const int suit = card->getCardType();
  std::string out = number >= 1 && number <= 13 ? ranks[number] : "?";
  out += suit >= 0 && suit <= 3 ? suits[suit] : '?';
  return out;
}

inline std::string names(const std::vector<Card*>& list) {
  std::string out;
  for (const Card* card : list) out += (out.empty() ? "" : " ") + name(card);
  return out;
}

inline std::string privateCardsJson(const std::vector<Card*>& cards, bool initCard = false) {
  std::string text = "{\"privateCards\": [";
  for (size_t i = 0; i < cards.size(); ++i)
    text += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(cards[i]->getCardId()) + "}";
  return text + "], \"isInitCard\": " + (initCard ? "true" : "false") + "}";
}

// Owns the cards a test makes; one card object per id, so lists share cards like a hand does.
class Deck {
 public:
  Card* card(const std::string& token) { return byId(cardId(token)); }
  Card* byId(int id) {
    for (auto& owned : cards)
      if (owned->getCardId() == id) return owned.get();
    cards.push_back(std::make_unique<Card>(id));
    return cards.back().get();
  }
  std::vector<Card*> list(const std::string& text) {
    std::istringstream in(text);
    std::vector<Card*> out;
    for (std::string token; in >> token;) out.push_back(card(token));
    return out;
  }

 private:
  std::vector<std::unique_ptr<Card>> cards;
};

}  // namespace cardtext
