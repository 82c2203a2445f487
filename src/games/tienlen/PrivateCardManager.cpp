/*
 * Ties the local hand to the rule and hint code: most methods pass the held or selected cards on
 * and return the answer. The flag havePokerNextSequence caches whether the hand has the special
 * pair sequence; the two hooks at the end refresh it, and checkPokerNextSequenceAttack relies on
 * it.
 */
#include "games/tienlen/PrivateCardManager.h"

#include "games/cards/HandRow.h"
#include "games/cards/TapHint.h"
#include "games/tienlen/CardManager.h"

namespace TienLenMienNam {

PrivateCardManager::PrivateCardManager() : cards::PrivateHand(SLOT_COUNT) {}

engine::Vec2 PrivateCardManager::getSlotPosition(int index, const engine::Size& visible, float openCardWidth,
                                                 float contentScale) {
  return cards::handSlotPosition(index, visible, openCardWidth, contentScale);
}

bool PrivateCardManager::checkPrivateCardCanAttack(const CardList& table, int tableType) const {
  return canCardsAttack(getListPrivateCards(), table, tableType);
}

bool PrivateCardManager::checkSelectingCardCanAttack(const CardList& table, int tableType) const {
  return cards::checkSelectionCanAttack<TienLenRules>(getSelectedCards(), table, tableType);
}

bool PrivateCardManager::checkPokerNextSequenceAttack(const CardList& table, int tableType) const {
  // The cached flag spares the rule search for a hand without the sequence, so it must be current
  // before this is asked.
  if (!havePokerNextSequence) return false;
  return canPokerNextSequenceAttack(getListPrivateCards(), table, tableType);
}

bool PrivateCardManager::checkHavePokerNextSequence() const {
  return hasPokerNextSequence(getListPrivateCards());
}

CardList PrivateCardManager::getHintAttackCard(const CardList& table, int tableType, Card* tapped) const {
  return TienLenHints::getHintAttackCard(getListPrivateCards(), table, tableType, tapped);
}

CardList PrivateCardManager::getHintGreatestPowerGroup(const CardList& tapped) const {
  return TienLenHints::getHintGreatestPowerGroup(getListPrivateCards(), tapped, stepLog);
}

CardList PrivateCardManager::getBestOrderCardsByGroup(const CardList& cards) const {
  return TienLenHints::getBestOrderCardsByGroup(cards, stepLog);
}

CardList PrivateCardManager::getNextPokerSequenceCards() const {
  CardList found = getNextSequencePair(sortByPower(getListPrivateCards()), 4);
  // Four pairs make eight cards; a result of another size becomes an empty list, so callers get
  // all four pairs or nothing.
  return found.size() == 8 ? found : CardList{};
}

bool PrivateCardManager::selectByTap(int slotIndex, const CardManager& board, int64_t myPlayerId,
                                     bool& playActive) {
  return cards::tapPrivateCard(*this, board, slotIndex, myPlayerId, playActive);
}

void PrivateCardManager::onHeldCardsReplaced() {
  // A new hand can gain or lose the sequence, so the search runs whatever the flag said.
  havePokerNextSequence = checkHavePokerNextSequence();
}

void PrivateCardManager::onCardThrown() {
  // Throwing cards can't create a sequence, so a false flag stays right and only a true one is
  // checked again.
  if (havePokerNextSequence) havePokerNextSequence = checkHavePokerNextSequence();
}

}  // namespace TienLenMienNam
