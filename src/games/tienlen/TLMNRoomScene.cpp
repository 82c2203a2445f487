/*
 * Decides what the turn buttons show and do in Tiến Lên, including a chop outside the local
 * player's turn. canChopOutOfTurn is the one test behind both the button state and the click, and
 * it is judged afresh each time, so a chop that was possible when the button lit up can be gone by
 * the click.
 */
#include "games/tienlen/TLMNRoomScene.h"

#include <json/json.h>

#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "framework/widgets/PublicChatMessage.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace TienLenMienNam {

// ---- creation

RoomEntry TLMNRoomScene::roomEntry() {
  return RoomEntry::of<TLMNRoomScene>(PING_COMMAND, true, true);
}

TLMNRoomScene::~TLMNRoomScene() = default;

// ---- Tiến Lên's buttons and the chop out of turn

void TLMNRoomHooks::showTurnButtons(Flow& flow, const Seat& mine) {
  // An action other than these two leaves the buttons as they were.
  if (mine.getCardAction() == ACTION_LEAD_TURN)
    flow.showLeadButtons();
  else if (mine.getCardAction() == ACTION_FOLLOW_TURN)
    flow.showFollowButtons();
}

bool TLMNRoomHooks::canChopOutOfTurn(const Flow& flow) {
  const CardManager& board = *flow.board;
  const PrivateCardManager& hand = *flow.hand;
  // The cached flag comes first and the rule check last, so the hand is compared with the table
  // only when the cheaper conditions hold.
  return hand.isHavePokerNextSequence() && !board.isMyTurn() &&
         board.getLatestPlayerId() != flow.myPlayerId() && board.getLatestCardSetType() != CARD_SET_NONE &&
         hand.checkPokerNextSequenceAttack(board.getListLatestPlayingCards(), board.getLatestCardSetType());
}

void TLMNRoomHooks::updateButtonStateForPokerNextSequence(Flow& flow) {
  if (!canChopOutOfTurn(flow)) return;
  // Pass is visible but disabled, since there is no turn to give up; play is enabled whatever is
  // selected.
  flow.passButton->setIsEnable(false);
  flow.passButton->setVisible(true);
  flow.playButton->setIsEnable(true);
  flow.playButton->setVisible(true);
}

void TLMNRoomHooks::buttonPlayClicked(Flow& flow) {
  // Comes ahead of the turn test, which would reject an out-of-turn click. The four pairs are
  // taken from the hand, not from the selection.
  if (canChopOutOfTurn(flow)) {
    const CardList chop = flow.hand->getNextPokerSequenceCards();
    flow.sendTurnDecision(ACTION_PLAY_CARDS, CARD_SET_FOUR_PAIR_SEQUENCE, &chop);
    return;
  }
  if (!flow.board->isMyTurnAndNotTimeOut()) return;
  flow.playSelection();
}

void TLMNRoomHooks::tapHandCard(Flow& flow, int slot) {
  bool playActive = false;
  // An ignored tap leaves the active sign as it was.
  if (!flow.hand->selectByTap(slot, *flow.board, flow.myPlayerId(), playActive)) return;
  flow.playButton->setShowActiveSign(playActive);
}

}  // namespace TienLenMienNam
