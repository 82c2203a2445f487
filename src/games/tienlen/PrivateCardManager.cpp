#include "games/tienlen/PrivateCardManager.h"

#include "games/cards/HandRow.h"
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
  CardList selected = getSelectedCards();
  if (selected.empty()) return false;
  selected = sortByPower(selected);
  const CARD_SET_TYPE type = getCardSetType(selected);
  if (type == CARD_SET_NONE) return false;
  return checkCanAttackListCards(table, tableType, selected, type);
}

bool PrivateCardManager::checkPokerNextSequenceAttack(const CardList& table, int tableType) const {
  if (!havePokerNextSequence) return false;
  return canPokerNextSequenceAttack(getListPrivateCards(), table, tableType);
}

bool PrivateCardManager::checkHavePokerNextSequence() const { return hasPokerNextSequence(getListPrivateCards()); }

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
  return found.size() == 8 ? found : CardList{};
}

bool PrivateCardManager::selectByTap(int slotIndex, const CardManager& board, int64_t myPlayerId,
                                     bool& playActive) {
  if (!board.isCanSelectCard()) return false;
  const size_t before = getSelectedCards().size();
  doClickOnPrivateCard(slotIndex, board.isMultipleSelectCards());
  const CardList selected = getSelectedCards();

  const CardList& table = board.getListLatestPlayingCards();
  const int tableType = board.getLatestCardSetType();
  const bool tableHasSet = tableType != CARD_SET_NONE;
  CardList hint;
  if (tableHasSet && board.getLatestPlayerId() != myPlayerId) {
    if (before == 0 && selected.size() == 1) hint = getHintAttackCard(table, tableType, selected.front());
  } else if (before == 1 && selected.size() == 2) {
    hint = getHintGreatestPowerGroup(selected);
  }

  if (hint.empty()) {
    playActive = checkSelectingCardCanAttack(table, tableType);
  } else {
    selectCards(hint);
    playActive = true;
  }
  return true;
}

void PrivateCardManager::onHeldCardsReplaced() { havePokerNextSequence = checkHavePokerNextSequence(); }

void PrivateCardManager::onCardThrown() {
  if (havePokerNextSequence) havePokerNextSequence = checkHavePokerNextSequence();
}

}  // namespace TienLenMienNam
