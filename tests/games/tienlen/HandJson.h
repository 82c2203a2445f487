#pragma once
// The private-card event text for a list of cards.
#include <string>
#include <vector>

#include "model/Card.h"

inline std::string privateCardsJson(const std::vector<Card*>& cards, bool initCard = false) {
  std::string text = "{\"privateCards\": [";
  for (size_t i = 0; i < cards.size(); ++i)
    text += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(cards[i]->getCardId()) + "}";
  return text + "], \"isInitCard\": " + (initCard ? "true" : "false") + "}";
}
