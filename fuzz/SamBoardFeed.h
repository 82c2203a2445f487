#pragma once
// One input of the Sâm board fuzz target, also replayed by the normal tests: the text goes
// into the board reader and the private-card reader, and whatever both accept drives the
// rules, the hints and the orders with the table's set as the server sent it (in any order,
// of any type).
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/sam/CardManager.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/PrivateCardManager.h"

namespace samfuzz {

inline void feed(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Sam::CardManager board;
  if (board.reSynchronize(text, 1)) {
    for (const Sam::PlayerCard* seat : board.getListPlayerCards()) {
      for (const Card* card : seat->getListDustCards()) (void)card->getCardNumber();
      for (const auto& set : seat->getListActionCards())
        for (const Card* card : set) (void)card->getCardType();
      (void)Sam::CommonConstant::getEffectType(seat->getRank(), seat->getCardAction(),
                                               seat->getPerfectType());
      (void)(seat->isSamAnnoucement() || seat->is2Ending() || seat->isReplayAction());
    }
    (void)board.getNextTurnIndex(board.getTurnIndex());
    (void)board.isEndGame();
  }
  Sam::PrivateCardManager hand;
  if (!hand.reSynchronize(text)) return;
  const Sam::CardList& table = board.getListLatestPlayingCards();
  const int tableType = board.getLatestCardSetType();
  hand.reOrderCard();
  (void)hand.checkPrivateCardCanAttack(table, tableType);
  const Sam::CardList held = hand.getListPrivateCards();
  for (int slot = 0; slot < hand.getSlotCount(); ++slot) {
    bool playActive = false;
    (void)hand.selectByTap(slot, board, 1, playActive);
  }
  (void)hand.checkSelectingCardCanAttack(table, tableType);
  for (size_t i = 0; i < held.size(); ++i) {
    (void)hand.getHintAttackCard(table, tableType, held[i]);
    if (i + 1 < held.size()) (void)hand.getHintGreatestPowerGroup({held[i], held[i + 1]});
  }
  hand.changeOrderCard();
  (void)Sam::SamRules::getCardSetType(table);
  (void)Sam::SamRules::checkCanAttackListCards(table, tableType, held, Sam::SamRules::getCardSetType(held));
}

}  // namespace samfuzz
