#include "games/cards/BasicSets.h"

namespace cards {

namespace {

// How many cards the list holds when they are all of one number; 0 for mixed numbers.
size_t sizeOfOneNumber(const CardList& cards) {
  if (cards.empty()) return 0;
  const int number = cards.front()->getCardNumber();
  for (const Card* card : cards)
    if (card->getCardNumber() != number) return 0;
  return cards.size();
}

}  // namespace

std::optional<bool> presetBeatAnswer(const CardList& table, int tableType, const CardList& mine, int myType) {
  if (mine.empty() || myType == 0) return false;
  if (table.empty()) return tableType == 0;
  if (tableType == 0) return false;
  return std::nullopt;
}

std::optional<int> basicSetType(const CardList& cards, const BasicSetTypes& types) {
  if (cards.empty()) return types.none;
  if (cards.size() == 1) return types.single;
  switch (sizeOfOneNumber(cards)) {
    case 2:
      return types.pair;
    case 3:
      return types.triple;
    case 4:
      return types.fourOfAKind;
    default:
      return std::nullopt;
  }
}

}  // namespace cards
