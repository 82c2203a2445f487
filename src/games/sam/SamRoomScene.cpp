#include "games/sam/SamRoomScene.h"

#include <json/json.h>

#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "framework/widgets/PublicChatMessage.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/SamButtonSprite.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace Sam {

namespace {

const char* const kPlayLabel = "Đánh bài";
const char* const kPassLabel = "Bỏ lượt";
const char* const kAnnounceLabel = "Báo Sâm";
const char* const kDeclineLabel = "Huỷ báo";

}  // namespace

// ---- creation

RoomEntry SamRoomScene::roomEntry() {
  return RoomEntry::of<SamRoomScene>(PING_COMMAND, true, true);
}

SamRoomScene::~SamRoomScene() = default;

// ---- Sâm's board handling and buttons

void SamRoomHooks::showLocalSeat(Flow& flow, const Seat&) {
  // Seat 0's refresh (or the one after the local throw lands) covers every seat.
  if (flow.board->isEndGame()) {
    flow.endLocalSeatGame();
  } else {
    flow.updateButtonState();
    flow.updatePlayerProgress();
  }
}

void SamRoomHooks::showSeatExtra(SeatView& widget, const Seat& seat) {
  if (seat.is2Ending()) widget.showEndWith2(&seat);
}

void SamRoomHooks::showTurnButtons(Flow& flow, const Seat& mine) {
  SamButtonSprite* play = flow.playButton;
  SamButtonSprite* pass = flow.passButton;
  switch (mine.getCardAction()) {
    case ACTION_ANNOUNCE_TURN:
      play->setLabelName(kAnnounceLabel);
      pass->setLabelName(kDeclineLabel);
      for (SamButtonSprite* button : {play, pass}) {
        button->setVisible(true);
        button->setIsEnable(true);
        button->setShowActiveSign(false);
      }
      break;
    case ACTION_LEAD_TURN:
      play->setLabelName(kPlayLabel);
      pass->setLabelName(kPassLabel);
      flow.showLeadButtons();
      break;
    case ACTION_FOLLOW_TURN:
      pass->setLabelName(kPassLabel);
      play->setLabelName(kPlayLabel);
      flow.showFollowButtons();
      break;
    default:
      break;
  }
}

bool SamRoomHooks::reorderShownOffTurn(const Seat* mine) {
  // A hand that is empty or ended with a 2 has nothing left to order.
  return mine && mine->getRemainCard() != 0 && !mine->is2Ending();
}

void SamRoomHooks::buttonPlayClicked(Flow& flow) {
  // Sâm has no play out of turn.
  if (!flow.board->isMyTurnAndNotTimeOut()) return;
  const PlayerCard* mine = flow.board->getMyPlayCard();
  if (mine && mine->getCardAction() == ACTION_ANNOUNCE_TURN) {
    flow.sendTurnDecision(ACTION_ANNOUNCE_SAM, CARD_SET_NONE, nullptr);
    return;
  }
  flow.playSelection();
}

int SamRoomHooks::passAction(int action) {
  if (action == ACTION_FOLLOW_TURN) return ACTION_PASS;
  if (action == ACTION_ANNOUNCE_TURN) return ACTION_DECLINE_SAM;
  return -1;
}

void SamRoomHooks::orderForSending(CardList& cards, int type) {
  // A run goes out in its natural order (A-2-3 as A, 2, 3), any other set by power.
  if (type == CARD_SET_SEQUENCE) SamRules::orderSequence(cards);
}

void SamRoomHooks::tapHandCard(Flow& flow, int slot) {
  bool playActive = false;
  // During the announcement a tap only toggles the card.
  if (flow.hand->selectByTap(slot, *flow.board, flow.myPlayerId(), playActive) ==
      PrivateCardManager::TapOutcome::Evaluated)
    flow.playButton->setShowActiveSign(playActive);
}

}  // namespace Sam
