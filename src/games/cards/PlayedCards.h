#pragma once
// Small helpers of the card rooms for the cards a seat played: the sets of a seat's
// "listActionCards" as one list, and the picture of a card.
#include <string>
#include <vector>

#include "games/cards/CardList.h"

namespace cards {

inline CardList flattenSets(const std::vector<CardList>& sets) {
  CardList all;
  for (const CardList& set : sets) all.insert(all.end(), set.begin(), set.end());
  return all;
}

inline std::string cardPictureName(const Card* card) {
  return "card_" + std::to_string(card->getCardId()) + ".png";
}

}  // namespace cards
