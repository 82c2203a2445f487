/*
 * Hands both selection questions to the shared card-room templates with this hand's own type, so
 * its fixed rule answers (no set, no attack) are the ones they work with.
 */
#include "games/maubinh/PrivateCardManager.h"

#include "games/cards/TapHint.h"
#include "games/maubinh/CardManager.h"

namespace MauBinh {

bool PrivateCardManager::checkSelectingCardCanAttack(const CardList& table, int tableType) const {
  return cards::checkSelectionCanAttack<PrivateCardManager>(getSelectedCards(), table, tableType);
}

bool PrivateCardManager::selectByTap(int slotIndex, const CardManager& board, int64_t myPlayerId,
                                     bool& playActive) {
  return cards::tapPrivateCard(*this, board, slotIndex, myPlayerId, playActive);
}

}  // namespace MauBinh
