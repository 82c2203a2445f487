#pragma once
// The Mậu Binh table: the board-data document with the seats rotated so the local player is
// seat 0. No seat's action ends the game, so isEndGame is always false.
#include "games/cards/CardBoard.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/PlayerCard.h"

namespace MauBinh {

class CardManager : public cards::CardBoard<PlayerCard> {
 public:
  CardManager() : cards::CardBoard<PlayerCard>(CommonConstant::MAX_PLAYER) {}
};

}  // namespace MauBinh
