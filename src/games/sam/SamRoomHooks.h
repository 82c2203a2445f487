#pragma once
// What the Sâm room gives the shedding rooms' shared flow: its records and widgets, its action
// codes, and its differences from Tiến Lên: the announcement phase on the play and pass
// buttons, the thối hai banner and effect, the reorder button of an emptied hand, runs sent in
// their natural order, the one-card alert of the card backs and the five seats' money labels.
#include "engine/Types.h"
#include "games/cards/CardList.h"
#include "games/cards/SheddingRoom.h"
#include "games/sam/CardManager.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/PrivateCardManager.h"
#include "games/sam/SamButtonSprite.h"

namespace Sam {

struct SamRoomHooks : cards::SheddingHooks<CommonConstant, CardManager, PrivateCardManager, PlayerCard,
                                           PlayerInfoSprite, SamHiddenCardSprite, SamButtonSprite> {
  using Flow = cards::SheddingRoom<SamRoomHooks>;

  static constexpr const char* kClassName = "SamRoomScene";
  static constexpr int kSeats = CommonConstant::MAX_PLAYER;
  static constexpr int kLeadTurn = ACTION_LEAD_TURN;
  static constexpr int kFollowTurn = ACTION_FOLLOW_TURN;
  static constexpr int kPlayCards = ACTION_PLAY_CARDS;
  static constexpr int kPerfectWin = ACTION_PERFECT_WIN;
  // The other seats' cards are shown at the size of the table's cards.
  static constexpr float kDustScale = 1.f;

  // Sâm shows no move but a play (the default refreshesSeatsOnMove).
  static void showLocalSeat(Flow& flow, const Seat& mine);
  static void showSeatExtra(SeatView& widget, const Seat& seat);
  static void showTurnButtons(Flow& flow, const Seat& mine);
  static bool reorderShownOffTurn(const Seat* mine);
  static void buttonPlayClicked(Flow& flow);
  static int leadSetType(const CardList& selected) { return SamRules::getCardSetType(selected); }
  static int passAction(int action);
  static void orderForSending(CardList& cards, int type);
  static void tapHandCard(Flow& flow, int slot);
  static int specialEffect(const Seat* seat, const CardList& cards);
  static int specialEffectSound(int effect);
  static void clearCardBack(CardBack& back);
  static cards::LabelMove moneyMove(int seat, float halfCard);
  static engine::Vec2 handSlotPosition(int index, const engine::Size& visible, float cardWidth, float scale);
};

}  // namespace Sam
