// Arbitrary text into the Mậu Binh board reader and, from the same text, the private-card
// reader; then the row rules over whatever cards were read (any count, repeated cards
// included): either reader may refuse the text, nothing may crash, leak or read out of range.
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/maubinh/CardManager.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/PrivateCardManager.h"

namespace {

using MauBinh::CommonConstant;

void judge(const cards::CardList& list) {
  if (list.empty()) return;
  const int type = CommonConstant::getCardSetType(list);
  (void)CommonConstant::checkForPerfectType(list);
  (void)CommonConstant::checkIsSequence(list);
  (void)CommonConstant::comparePowerCardSets(list, type, list, type);
  for (int hand = MauBinh::HAND_BOTTOM; hand <= MauBinh::HAND_TOP; ++hand) {
    const cards::CardList row = CommonConstant::getListCardsOnHands(list, hand);
    (void)CommonConstant::comparePowerCardSets(row, CommonConstant::getCardSetType(row), list, type);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  MauBinh::CardManager board;
  if (board.reSynchronize(text, 1)) {
    judge(board.getListLatestPlayingCards());
    for (const MauBinh::PlayerCard* seat : board.getListPlayerCards())
      for (const auto& set : seat->getListActionCards()) judge(set);
    (void)board.getNextTurnIndex(board.getFirstPlayerIndex());
    (void)board.isPerfectEnding();
  }
  MauBinh::PrivateCardManager hand;
  if (hand.reSynchronize(text)) {
    judge(hand.getListPrivateCards());
    hand.changeOrderCard();
    hand.doClickOnPrivateCard(0, true);
    (void)hand.checkSelectingCardCanAttack(board.getListLatestPlayingCards(), board.getLatestCardSetType());
  }
  return 0;
}
