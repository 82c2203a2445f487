#pragma once
// What a tap on a card of the local hand does once the slot has been toggled, the same in
// every game that plays sets on a table: following another player's set, a first tapped
// card is completed by the follow hint; leading (a free table, or the local player's own set
// left standing), a second tapped card is completed by the free-lead hint. A hint found is
// selected and shows the play button active; otherwise the button follows whether the
// selection beats the table. Each game gives its rules through its hand type.
#include <cstddef>
#include <cstdint>

#include "games/cards/CardList.h"

namespace cards {

// The selection, classified by the game's rules, beats the table's set.
template <class Rules>
bool checkSelectionCanAttack(CardList selected, const CardList& table, int tableType) {
  if (selected.empty()) return false;
  selected = Rules::sortByPower(selected);
  const int type = Rules::getCardSetType(selected);
  if (type == 0) return false;
  return Rules::checkCanAttackListCards(table, tableType, selected, type);
}

// Applies the hint of the case after a tap; `selectedBefore` is how many cards were selected
// before the tap. Returns whether the play button shows itself active.
template <class Hand, class Board>
bool applyTapHint(Hand& hand, const Board& board, int64_t myPlayerId, size_t selectedBefore) {
  const CardList selected = hand.getSelectedCards();
  const CardList& table = board.getListLatestPlayingCards();
  const int tableType = board.getLatestCardSetType();
  CardList hint;
  if (tableType != 0 && board.getLatestPlayerId() != myPlayerId) {
    if (selectedBefore == 0 && selected.size() == 1)
      hint = hand.getHintAttackCard(table, tableType, selected.front());
  } else if (selectedBefore == 1 && selected.size() == 2) {
    hint = hand.getHintGreatestPowerGroup(selected);
  }
  if (hint.empty()) return hand.checkSelectingCardCanAttack(table, tableType);
  hand.selectCards(hint);
  return true;
}

// A tap on a slot's card: ignored (false) while no game is being played; otherwise the slot
// is toggled and the hint of the case applied, playActive telling the play button's sign.
template <class Hand, class Board>
bool tapPrivateCard(Hand& hand, const Board& board, int slotIndex, int64_t myPlayerId, bool& playActive) {
  if (!board.isCanSelectCard()) return false;
  const size_t before = hand.getSelectedCards().size();
  hand.doClickOnPrivateCard(slotIndex, board.isMultipleSelectCards());
  playActive = applyTapHint(hand, board, myPlayerId, before);
  return true;
}

}  // namespace cards
