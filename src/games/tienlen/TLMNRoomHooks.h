#pragma once
// What the Tiến Lên room gives the shedding rooms' shared flow: its records and widgets, its
// action codes, and what only Tiến Lên has: the chop out of turn with four consecutive pairs
// and the special sets of consecutive pairs.
#include "engine/Types.h"
#include "games/cards/CardList.h"
#include "games/cards/SheddingRoom.h"
#include "games/tienlen/CardManager.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/PrivateCardManager.h"
#include "games/tienlen/TLMNButtonSprite.h"

namespace TienLenMienNam {

struct TLMNRoomHooks : cards::SheddingHooks<CommonConstant, CardManager, PrivateCardManager, PlayerCard,
                                            PlayerInfoSprite, TLMNHiddenCardSprite, TLMNButtonSprite> {
  using Flow = cards::SheddingRoom<TLMNRoomHooks>;

  static constexpr const char* kClassName = "TLMNRoomScene";
  static constexpr int kSeats = CommonConstant::MAX_PLAYER;
  static constexpr int kLeadTurn = ACTION_LEAD_TURN;
  static constexpr int kFollowTurn = ACTION_FOLLOW_TURN;
  static constexpr int kPlayCards = ACTION_PLAY_CARDS;
  static constexpr int kPerfectWin = ACTION_PERFECT_WIN;
  static constexpr float kDustScale = 0.7f;

  // A lead, a follow or a pass refreshes the seats.
  static bool refreshesSeatsOnMove(int action) {
    return action == ACTION_LEAD_TURN || action == ACTION_FOLLOW_TURN || action == ACTION_PASS;
  }
  static void showLocalSeat(Flow& flow, const Seat& mine) {
    if (mine.isEnding()) flow.endLocalSeatGame();
  }
  static void afterSeatShown(Flow& flow) { updateButtonStateForPokerNextSequence(flow); }
  static void showTurnButtons(Flow& flow, const Seat& mine);
  static void afterButtonState(Flow& flow) { updateButtonStateForPokerNextSequence(flow); }
  static void buttonPlayClicked(Flow& flow);
  static int leadSetType(const CardList& selected) {
    return TienLenRules::getCardSetType(TienLenRules::sortByPower(selected));
  }
  static int passAction(int action) { return action == ACTION_FOLLOW_TURN ? ACTION_PASS : -1; }
  static void tapHandCard(Flow& flow, int slot);
  static int specialEffect(const Seat*, const CardList& cards);
  // Seat 2 (top) sinks, the others rise.
  static cards::LabelMove moneyMove(int seat, float halfCard) {
    return seat == 2 ? cards::LabelMove{-halfCard, -1.f} : cards::LabelMove{halfCard, 1.f};
  }
  static engine::Vec2 handSlotPosition(int index, const engine::Size& visible, float cardWidth, float scale) {
    return PrivateCardManager::getSlotPosition(index, visible, cardWidth, scale);
  }

  // The chop out of turn: four consecutive pairs held, another player's set on the table.
  static bool canChopOutOfTurn(const Flow& flow);
  static void updateButtonStateForPokerNextSequence(Flow& flow);
};

}  // namespace TienLenMienNam
