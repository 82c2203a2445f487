#pragma once
// Small helpers of the card rooms for the cards a seat played: the sets of a seat's
// "listActionCards" as one list (the card searches' flattenSets), and the picture of a card.
#include <string>

#include "games/cards/CardList.h"
#include "games/cards/CardSearch.h"

namespace cards {

inline std::string cardPictureName(const Card* card) {
  return "card_" + std::to_string(card->getCardId()) + ".png";
}

}  // namespace cards
