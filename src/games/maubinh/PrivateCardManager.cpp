#include "games/maubinh/PrivateCardManager.h"

#include <algorithm>

namespace MauBinh {

namespace {

// Position in the hand row's power order: 3 is 0, K is 10, A is 11, 2 is 12.
int powerRank(const Card* card) {
  const int number = card->getCardNumber();
  if (number == 2) return 12;
  if (number == 1) return 11;
  return number - 3;
}

}  // namespace

bool PrivateCardManager::shortByPowerCardPriority(const Card* a, const Card* b) {
  if (a->getCardNumber() == b->getCardNumber()) return a->getCardType() < b->getCardType();
  return powerRank(a) < powerRank(b);
}

CardList PrivateCardManager::sortByPower(CardList cards) {
  std::stable_sort(cards.begin(), cards.end(), shortByPowerCardPriority);
  return cards;
}

bool PrivateCardManager::checkSelectingCardCanAttack(const CardList& table, int tableType) const {
  const CardList selected = getSelectedCards();
  if (selected.empty()) return false;
  const int type = getCardSetType(selected);
  if (type == CARD_SET_NONE) return false;
  return checkCanAttackListCards(table, tableType, selected, type);
}

}  // namespace MauBinh
