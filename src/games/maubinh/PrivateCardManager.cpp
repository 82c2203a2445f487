#include "games/maubinh/PrivateCardManager.h"

#include "games/cards/TapHint.h"

namespace MauBinh {

bool PrivateCardManager::checkSelectingCardCanAttack(const CardList& table, int tableType) const {
  return cards::checkSelectionCanAttack<PrivateCardManager>(getSelectedCards(), table, tableType);
}

}  // namespace MauBinh
