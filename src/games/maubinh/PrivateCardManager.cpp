#include "games/maubinh/PrivateCardManager.h"

namespace MauBinh {

bool PrivateCardManager::checkSelectingCardCanAttack(const CardList& table, int tableType) const {
  const CardList selected = getSelectedCards();
  if (selected.empty()) return false;
  const int type = getCardSetType(selected);
  if (type == CARD_SET_NONE) return false;
  return checkCanAttackListCards(table, tableType, selected, type);
}

}  // namespace MauBinh
