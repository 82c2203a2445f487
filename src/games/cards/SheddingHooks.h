#pragma once
// The hooks through which a shedding game gives the shared flow (SheddingRoom) its
// differences. A game's hooks are a struct of static members, deriving from SheddingHooks
// with the game's types; those marked * have defaults there:
//
//   Constants, Board, Hand, Seat, SeatView, CardBack, Button (the parameters of SheddingHooks):
//     the game's constants (commands, card metrics), board record, hand, seat record, seat
//     widget, card back and play and pass button;
//   kClassName: the room's class name in log lines and analytics;
//   kSeats: seat widgets of the room;
//   kLeadTurn, kFollowTurn, kPlayCards, kPerfectWin: the game's action codes;
//   kDustScale: the other seats' revealed cards against the table's cards;
//   refreshesSeatsOnMove(action)*: a move other than a play that refreshes the seats;
//   showLocalSeat(flow, mine): a board whose local seat made no move;
//   afterSeatShown(flow)*: after each seat of a board;
//   showSeatExtra(widget, seat)*: what the game adds to a seat's refresh;
//   showTurnButtons(flow, mine): the buttons on the local player's turn;
//   reorderShownOffTurn(mine)*: the reorder button while it is not the local turn;
//   afterButtonState(flow)*: after the button state of a running game;
//   buttonPlayClicked(flow): the play button (playSelection on a lead or a follow);
//   leadSetType(selected): the selection's set type that lights the play button on a lead;
//   passAction(action): the action the pass button sends, or -1;
//   orderForSending(cards, type)*: the order a play's cards go out in;
//   tapHandCard(flow, slot): a tap on a hand card;
//   specialEffect(seat, cards), specialEffectSound(effect)*: the effect a play shows (-1: none)
//     and the sound it plays with (-1: none);
//   resultEffect(seat)*: the local player's result picture;
//   clearCardBack(back)*: what a new game clears on a card back beyond its count;
//   moneyMove(seat, halfCard): how a seat's money label moves;
//   handSlotPosition(index, visible, cardWidth, scale): where a hand slot stands.
#include "core/Effects.h"
#include "games/cards/CardList.h"

namespace cards {

// Z-orders and tags of the shedding rooms.
struct SheddingLayers {
  static constexpr int Z_RESULT_LAYER = 10;
  static constexpr int Z_PROFILE = 9;
  static constexpr int TAG_MONEY_LABEL = 100;  // + seat index
};

// How a money label moves: fixed + labelFactor × half the label's height, up when positive.
struct LabelMove {
  float fixed = 0;
  float labelFactor = 1.f;
};

// The game's types, and the hooks as a game without differences there has them; a game's
// hooks derive from it and declare what differs (a static of the game's hooks hides the one
// here).
template <typename GameConstants, typename GameBoard, typename GameHand, typename GameSeat,
          typename GameSeatView, typename GameCardBack, typename GameButton>
struct SheddingHooks {
  using Constants = GameConstants;
  using Board = GameBoard;
  using Hand = GameHand;
  using Seat = GameSeat;
  using SeatView = GameSeatView;
  using CardBack = GameCardBack;
  using Button = GameButton;

  static bool refreshesSeatsOnMove(int) { return false; }
  template <typename Flow>
  static void afterSeatShown(Flow&) {}
  template <typename SeatView, typename Seat>
  static void showSeatExtra(SeatView&, const Seat&) {}
  template <typename Seat>
  static bool reorderShownOffTurn(const Seat*) {
    return true;
  }
  template <typename Flow>
  static void afterButtonState(Flow&) {}
  static void orderForSending(CardList&, int) {}
  static int specialEffectSound(int) { return -1; }
  template <typename Seat>
  static EFFECT_TYPE resultEffect(const Seat& seat) {
    return Constants::getEffectType(seat.getRank(), seat.getCardAction(), seat.getPerfectType());
  }
  template <typename CardBack>
  static void clearCardBack(CardBack&) {}
};

}  // namespace cards
