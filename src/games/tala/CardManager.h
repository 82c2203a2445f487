#pragma once
// The Tá Lả table: the board-data document with the seats rotated so the local player is
// seat 0, the turn questions the room asks, the draw block, and the search for the cards the
// local player can send onto the phỏm on the table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/cards/CardBoard.h"
#include "games/tala/AppendInfo.h"
#include "games/tala/CommonConstant.h"
#include "games/tala/PlayerCard.h"

namespace TaLa {

class CardManager : public cards::CardBoard<PlayerCard> {
  using Board = cards::CardBoard<PlayerCard>;

 public:
  CardManager() : Board(CommonConstant::MAX_PLAYER) {}

  // Rebuilds the board from the unpacked board text; a board that is read clears the draw
  // block. False, with the board unchanged, when the text is unreadable; false with no seats
  // when a non-empty seat list has no seat of the local player.
  bool reSynchronize(const std::string& text, int32_t myPlayerId);
  bool reSynchronize(const char* text, int32_t myPlayerId) {
    return text != nullptr && reSynchronize(std::string(text), myPlayerId);
  }

  int getRemainCardCounter() const { return getCardRemainCounter(); }

  // The first non-empty seat of that player, or -1.
  int getPlayerIndexByPlayerId(int32_t playerId) const;
  // The nearest active seat before index, going down and wrapping; never index itself, -1
  // when no other seat is active.
  int getPreviousTurnIndex(int index) const;
  // The discard the local player may eat: the last thrown card of the previous active seat,
  // or null.
  Card* getLatestThrowCardToMe() const;
  // The draw pile shows its hint: my turn to draw or eat.
  bool isShowHintOnCardSet() const;
  // The lay-down step (from my fourth discard on) lets the hand select several cards.
  bool isMultipleSelectCards() const;

  // Set when the local player has asked to draw; the next board clears it.
  void temporaryBlockGetACardForLocalPlayer() { drawBlocked = true; }
  bool isTemporaryBlockGetACard() const { return drawBlocked; }

  // The seat a sending read from a seat's action data lands on: the seat of its owner, when
  // the owner sits at the table and the target phỏm and position lie in that seat's grid of
  // laid phỏm; -1 for a sending that must be skipped.
  int getAppendTargetSeat(const AppendInfo& sending) const;

  // --- The send search --------------------------------------------------------------------------
  // A possible sending found by the search: the hand's own cards.
  struct AppendCandidate {
    CardList cards;
    int32_t playerId;
    int rowIndex;
    int posIndex;
  };
  // The best cards of the hand to send onto the laid phỏm of the active seats (the local
  // player's own included): the combination of sendings that share no card with the highest
  // total of card numbers, the first of equal totals. Null when nothing can be sent.
  std::unique_ptr<AppendCardSet> getBestAppendCardSet(const CardList& hand) const;
  // The sendings of one hand card onto phỏm rowIndex of the seat, with the hand cards after
  // it in id order.
  std::vector<AppendCandidate> getListAppendInfo(Card* card, const CardList& later, int seatIndex,
                                                 int rowIndex) const;
  // Every sending of the hand, seat by seat, card by card in id order, phỏm by phỏm.
  std::vector<AppendCandidate> findAllListAppend(const CardList& hand) const;

 private:
  bool drawBlocked = false;
};

}  // namespace TaLa
