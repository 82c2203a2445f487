#pragma once
// One input of the Tiến Lên board fuzzer: arbitrary text into the board reader and, from the
// same text, the private-card reader. Either may refuse it; neither may crash, leak or leave a
// dangling seat. Shared by the libFuzzer target and the test that replays its corpus.
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/tienlen/CardManager.h"
#include "games/tienlen/PrivateCardManager.h"

namespace tienlenfuzz {

inline void feed(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TienLenMienNam::CardManager board;
  if (board.reSynchronize(text, 1)) {
    for (const TienLenMienNam::PlayerCard* seat : board.getListPlayerCards()) {
      for (const Card* card : seat->getListDustCards()) (void)card->getCardNumber();
      for (const auto& set : seat->getListActionCards())
        for (const Card* card : set) (void)card->getCardType();
    }
    (void)board.getNextTurnIndex(board.getTurnIndex());
    (void)board.isEndGame();
  }
  TienLenMienNam::PrivateCardManager hand;
  if (hand.reSynchronize(text)) {
    hand.reOrderCard();
    (void)hand.checkPrivateCardCanAttack(board.getListLatestPlayingCards(), board.getLatestCardSetType());
  }
}

}  // namespace tienlenfuzz
