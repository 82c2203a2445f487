/*
 * Joins the cards and selection of the shared hand to the static Sâm rules and hints, passing the
 * step log to the hints that take one. A tap goes through selectByTap, which toggles the slot
 * first and looks for a hint afterwards, so the hint works on the new selection.
 */
#include "games/sam/PrivateCardManager.h"

#include "games/cards/TapHint.h"
#include "games/sam/CardManager.h"

namespace Sam {

PrivateCardManager::PrivateCardManager() : cards::PrivateHand(SLOT_COUNT) {}

void PrivateCardManager::resetAllData() {
  const bool keptOrder = isPowerOrder();
  cards::PrivateHand::resetAllData();
  // The shared reset clears the toggle; with no card held, flipping it back reorders nothing.
  if (isPowerOrder() != keptOrder) changeOrderCard();
}

// Passes the whole held hand, where checkSelectingCardCanAttack passes just the selected cards.
bool PrivateCardManager::checkPrivateCardCanAttack(const CardList& table, int tableType) const {
  return canCardsAttack(getListPrivateCards(), table, tableType);
}

bool PrivateCardManager::checkSelectingCardCanAttack(const CardList& table, int tableType) const {
  return cards::checkSelectionCanAttack<SamRules>(getSelectedCards(), table, tableType);
}

CardList PrivateCardManager::getHintAttackCard(const CardList& table, int tableType, Card* tapped) const {
  return SamHints::getHintAttackCard(getListPrivateCards(), table, tableType, tapped, stepLog);
}

CardList PrivateCardManager::getHintGreatestPowerGroup(const CardList& selected) const {
  return SamHints::getHintGreatestPowerGroup(getListPrivateCards(), selected, stepLog);
}

CardList PrivateCardManager::getBestOrderCardsByGroup(const CardList& cards) const {
  return SamHints::getBestOrderCardsByGroup(cards, stepLog);
}

std::vector<CardList> PrivateCardManager::buildTrippleDoubleCards(const CardList& cards) const {
  return SamHints::buildTrippleDoubleCards(cards);
}

std::vector<CardList> PrivateCardManager::getListSequenceCards(const CardList& cards) const {
  // The class name is needed: SamRules, a base of this class, has functions of the same name, and
  // the smart order's runs come from SamHints.
  return SamHints::getListSequenceCards(cards);
}

PrivateCardManager::TapOutcome PrivateCardManager::selectByTap(int slotIndex, const CardManager& board,
                                                               int64_t myPlayerId, bool& playActive) {
  if (!board.isCanSelectCard()) return TapOutcome::Ignored;
  // Taken before the toggle changes the selection, because applyTapHint needs the earlier size.
  const size_t before = getSelectedCards().size();
  doClickOnPrivateCard(slotIndex, board.isMultipleSelectCards());

  const PlayerCard* mine = board.getMyPlayCard();
  // During the announcement the tap ends here with playActive untouched, so the caller must not
  // read it for this outcome. A null record doesn't stop the tap: it goes on to the hint.
  if (mine != nullptr &&
      (mine->getCardAction() == ACTION_ANNOUNCE_TURN || mine->getCardAction() == ACTION_DECLINE_SAM))
    return TapOutcome::ToggledOnly;

  playActive = cards::applyTapHint(*this, board, myPlayerId, before);
  return TapOutcome::Evaluated;
}

}  // namespace Sam
