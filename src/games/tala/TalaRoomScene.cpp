/*
 * Runs the Tá Lả table on screen. Incoming board text updates the card manager, and the room then
 * rebuilds the whole table or goes seat by seat, animating finished moves and scheduling what
 * waiting steps and endings need. updatePlayerProgress turns the local seat's step into hints, an
 * eat target, suggested cards and the play button. Taps run the other way: a node is found under
 * the finger, dispatched to a handler, checked against turn and hand, and sent as a request. The
 * eat target, suggestion, deadline and takeSent flag link the two directions, so they must be
 * reset together with what is shown.
 */
#include "games/tala/TalaRoomScene.h"

#include <json/json.h>

#include "core/CommonWidgets.h"
#include "core/GameUtils.h"
#include "core/NativeHelper.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "framework/widgets/PublicChatMessage.h"
#include "framework/widgets/ResultLayer.h"
#include "games/cards/BoardUpdate.h"
#include "games/cards/RoomTable.h"
#include "games/cards/TouchTargets.h"
#include "games/tala/CommonConstant.h"
#include "games/tala/PlayerInfoSprite.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace TaLa {

namespace {
// These keys name the two delayed tasks, so that a new board can replace a pending one and a
// restart can cancel both.
const char* const kGameResultKey = "processShowGameResult";
const char* const kProgressKey = "updatePlayerProgress";

// The turn deadline is set and tested on this one clock; mixing in another would make the
// comparison meaningless.
double frameTime() {
  return engine::Director::getInstance()->getTotalTime();
}
}  // namespace

// ---- creation

RoomEntry TalaRoomScene::roomEntry() {
  return RoomEntry::of<TalaRoomScene>(PING_COMMAND, true, true);
}

TalaRoomScene::~TalaRoomScene() = default;

bool TalaRoomScene::init(const std::string& roomJson) {
  if (!GameBaseLayer::init()) return false;
  started = false;
  // The callback holds this room by plain pointer and drops the integer it is given: errors raised
  // by the hand are shown with code -1.
  privateCardManager->setErrorReporter(
      [this](int, const std::string& text) { reportSystemError(text.c_str()); });
  // A room the settings do not know has no price to play for: the player is logged out.
  skeleton.enter(this, this, roomJson, Z_CHAT_PANEL);
  setCardMetrics();
  createGUI();
  createTouchListener();
  return true;
}

// ---- small helpers

void TalaRoomScene::reportSystemError(const char* text) {
  engine::log("TalaRoomScene system error: %s", text);
  showSystemError(-1, text);
}

int TalaRoomScene::myAction() const {
  const PlayerCard* mine = cardManager->getMyPlayCard();
  // Without a local seat the result equals ACTION_NONE, which matches no case in the handlers that
  // switch on it.
  return mine ? mine->getCardAction() : 0;
}

bool TalaRoomScene::isMyTurnAndNotTimeOut() const {
  // The manager's view of the turn is combined with a local deadline. A board read at clock 100
  // with 10 remaining allows moves while the clock is below 110.
  return cardManager->isMyTurnAndNotTimeOut() && frameTime() < turnDeadline;
}

void TalaRoomScene::showPlayButton(const char* text) {
  playButton->getTextLabel()->setString(text);
  playButton->setVisible(true);
}

OpenCardNode* TalaRoomScene::lastFilledThrowSlot(int seat) const {
  if (seat < 0 || seat >= CommonConstant::MAX_PLAYER) return nullptr;
  const std::vector<OpenCardNode*>& slots = throwSlots[static_cast<size_t>(seat)];
  // Walks from the last slot to the first; the test precedes the decrement, so index 0 is visited
  // and an empty row is skipped. With four slots the order is 3, 2, 1, 0.
  for (size_t k = slots.size(); k-- > 0;)
    if (slots[k]->getCard()) return slots[k];
  return nullptr;
}

OpenCardNode* TalaRoomScene::firstEmptySlot(const std::vector<OpenCardNode*>& slots) const {
  for (OpenCardNode* slot : slots)
    if (!slot->getCard()) return slot;
  return nullptr;
}

OpenCardNode* TalaRoomScene::appendTargetSlot(const AppendInfo& sending, int* seatOut) const {
  const int seat = cardManager->getAppendTargetSeat(sending);
  // On a seat outside the table seatOut is left untouched. The row and position carried by sending
  // must fit the seat's grid, as they are used directly as indexes.
  if (seat < 0 || seat >= CommonConstant::MAX_PLAYER) return nullptr;
  if (seatOut) *seatOut = seat;
  return winGrid[static_cast<size_t>(seat)][static_cast<size_t>(sending.getRowIndex())]
                [static_cast<size_t>(sending.getPosIndex())];
}

// ---- game events

void TalaRoomScene::onUpdateGameRoomVariableBoardData(const char* text) {
  // A board without the local player is unreadable too.
  if (!cards::readBoardData(this, text, [this](const std::string& json) {
        return cardManager->reSynchronize(json, static_cast<int32_t>(myPlayerId())) &&
               (cardManager->getListPlayerCards().empty() || cardManager->getMyPlayCard() != nullptr);
      }))
    return;
  // Any readable board reopens taking and eating, which a sent request had locked.
  takeSent = false;
  const PlayerCard* mine = cardManager->getMyPlayCard();
  // Without a local seat the deadline is the present moment, and the strict comparison in
  // isMyTurnAndNotTimeOut then fails at once.
  turnDeadline = frameTime() + (mine ? mine->getRemainTime() : 0);
  updateDisplayBoardGameData();
}

void TalaRoomScene::onReceivedPrivateCards(const char* text) {
  engine::log("TalaRoomScene::onReceivedPrivateCards\n%s", text ? text : "");
  if (!privateCardManager->reSynchronize(text)) return;
  // Only a freshly dealt hand goes on to reset the seats and play the deal; any other update of
  // the private cards ends here.
  if (!privateCardManager->isInitState()) return;
  skeleton.seats.resetAll();
  updateButtonStateForFinishGame();
  playDeliveringInitCardEffect();
  cards::sendDealAnalytics("TalaRoomScene", skeleton.join, cardManager->getTotalActiveUsers());
}

void TalaRoomScene::onRestartNewGame() {
  engine::log("TalaRoomScene::onRestartNewGame");
  started = false;
  // Tasks left from the finished game must not fire later, or its results would appear over the
  // new table.
  unschedule(kGameResultKey);
  unschedule(kProgressKey);
  skeleton.restart();
  for (cards::HiddenCardSprite* back : cardBacks)
    if (back) back->setVisible(false);
  for (auto& slots : scoreSlots)
    for (OpenCardNode* slot : slots) slot->displayForCard(nullptr);
  clearAppendInfoAndHiddenArrow();
  clearEatTarget();
  privateCardManager->resetAllData();
  for (auto& slots : throwSlots)
    for (OpenCardNode* slot : slots) {
      // Clearing the card is not enough here: ACTION_SHOW_RESULT grays a seat's whole discard row,
      // and that look would carry over to the next game.
      slot->displayForCard(nullptr);
      slot->setCardGray(false);
    }
  for (auto& rows : winGrid)
    for (auto& row : rows)
      for (OpenCardNode* slot : row) slot->displayForCard(nullptr);
  cardSet->updateRemainCard(0, false);
  for (auto& slots : looseSlots)
    for (OpenCardNode* slot : slots) slot->displayForCard(nullptr);
  updatePlayerProgress();
}

// ---- the board

void TalaRoomScene::updateDisplayBoardGameData() {
  if (!cards::beginBoardUpdate(skeleton, *playerManager, myPlayerId(), *cardManager, started,
                               [this] { updateReconnectState(); }))
    return;
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  const bool perfect = cardManager->isPerfectEnding();
  const bool dealt = privateCardManager->isInitState();
  // Seats and widgets share one index, with 0 as the local player; the double bound protects
  // whichever list is shorter.
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    // In an Ù the money waits as long as the result scheduled below: 5 s when the hand has just
    // been dealt, otherwise 1 s. Any other board uses 0.2 s.
    displayMoneyChange(static_cast<int>(i), perfect ? (dealt ? 5.f : 1.f) : 0.2f);
    if (seat->isReplayAction()) {
      if (i == 0)
        representMyAction();
      else
        representAnotherPlayerAction(static_cast<int>(i));
      continue;
    }
    // Waiting steps and endings are handled once, through the local seat, because the methods
    // scheduled here go over all seats themselves.
    if (i != 0) continue;
    const int action = seat->getCardAction();
    if (action == ACTION_NEED_TO_SHOW_CARD || action == ACTION_NEED_TO_APPEND_CARD) {
      // Cancelling first keeps a single refresh pending when two boards arrive within 0.3 s.
      unschedule(kProgressKey);
      scheduleOnce([this](float) { updatePlayerProgress(); }, 0.3f, kProgressKey);
    } else if (perfect) {
      updateButtonStateForFinishGame();
      // The Ù is tested before the ordinary endings, so an Ù board gets this delay and not the 0.3
      // s one.
      scheduleGameResult(dealt ? 5.f : 1.f);
    } else if (action == ACTION_END_GAME || action == ACTION_COMPENSATE || cardManager->isEndGame()) {
      updateButtonStateForFinishGame();
      scheduleGameResult(0.3f);
    }
  }
}

void TalaRoomScene::representMyAction() {
  const PlayerCard* seat = cardManager->getMyPlayCard();
  if (!seat) return;
  switch (seat->getCardAction()) {
    case ACTION_GET_CARD:
      playGetACardFromCardSet(0);
      break;
    case ACTION_SCORE_CARD:
      // A move without an action card is skipped, since there is nothing to animate.
      if (Card* card = seat->getFirstActionCard()) playScoreACard(0, card);
      break;
    case ACTION_THROW_CARD:
      if (Card* card = seat->getFirstActionCard()) throwMyCard(card);
      break;
    case ACTION_SHOW_CARD:
      playShowCard(0);
      break;
    case ACTION_APPEND_CARD:
      playAppendCard(0);
      break;
    case ACTION_PASS:
      // A pass makes the suggested selection and its markers pointless, so both go before the
      // seats are redrawn.
      privateCardManager->deselectAllCards();
      clearAppendInfoAndHiddenArrow();
      updatePlayerProgress();
      break;
    case ACTION_SHOW_RESULT:
      GameUtils::playSoundEffect(SFX_LOSE);
      for (OpenCardNode* slot : throwSlots[0]) slot->setCardGray(true);
      break;
    default:
      break;
  }
}

void TalaRoomScene::representAnotherPlayerAction(int seatIndex) {
  const PlayerCard* seat = cardManager->getPlayCard(seatIndex);
  // Seat 0 belongs to representMyAction, and the upper bound protects the per-seat slot arrays
  // indexed below.
  if (!seat || seatIndex <= 0 || seatIndex >= CommonConstant::MAX_PLAYER) return;
  switch (seat->getCardAction()) {
    case ACTION_GET_CARD:
      playGetACardFromCardSet(seatIndex);
      break;
    case ACTION_SCORE_CARD:
      if (Card* card = seat->getFirstActionCard()) playScoreACard(seatIndex, card);
      break;
    case ACTION_THROW_CARD:
      if (Card* card = seat->getFirstActionCard()) throwAnotherCard(seatIndex, card);
      break;
    case ACTION_SHOW_CARD:
      playShowCard(seatIndex);
      break;
    case ACTION_APPEND_CARD:
      playAppendCard(seatIndex);
      break;
    case ACTION_PASS:
      updatePlayerProgress();
      break;
    case ACTION_SHOW_RESULT:
      for (OpenCardNode* slot : throwSlots[static_cast<size_t>(seatIndex)]) slot->setCardGray(true);
      break;
    default:
      break;
  }
}

void TalaRoomScene::clearEatTarget() {
  // The target and its marker are dropped together, so the table never points at a card that a tap
  // would no longer eat.
  eatTarget = nullptr;
  eatMarker->setVisible(false);
}

void TalaRoomScene::clearAppendInfoAndHiddenArrow() {
  // The suggestion goes together with its markers: processNeedToAppendCard sends nothing once it
  // is empty. The list is emptied too, so a second call does not handle sprites that have already
  // left the scene.
  suggestion.reset();
  for (engine::Sprite* marker : suggestionMarkers) marker->removeFromParent();
  suggestionMarkers.clear();
}

void TalaRoomScene::updatePlayerProgress() {
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    // Only the local widget receives a callback, which hides the play button; when it runs is up
    // to the widget.
    if (i == 0)
      seatWidgets[0]->displayForPlayerCard(seat, [this] { playButton->setVisible(false); });
    else
      seatWidgets[i]->displayForPlayerCard(seat, nullptr);
    // A seat that shows its result mid-game (it could not lay down) gets its banner now.
    if (seat->getCardAction() == ACTION_SHOW_RESULT) seatWidgets[i]->showGameResult(seat);
  }
  // The eat target is worked out afresh on every refresh, and only the step of getting a card sets
  // it again.
  clearEatTarget();
  const PlayerCard* mine = cardManager->getMyPlayCard();
  if (!mine) return;
  switch (mine->getCardAction()) {
    case ACTION_NEED_TO_GET_CARD: {
      // The deck hint stays off once the player has tapped the deck or eaten, even if the board
      // still asks for a card.
      cardSet->updateRemainCard(
          cardManager->getRemainCardCounter(),
          cardManager->isShowHintOnCardSet() && !cardManager->isTemporaryBlockGetACard());
      const int previous = cardManager->getPreviousTurnIndex(0);
      Card* discard = cardManager->getLatestThrowCardToMe();
      OpenCardNode* slot = lastFilledThrowSlot(previous);
      // Eating is offered only if the discard named by the manager is the very card shown last in
      // the previous seat's row and the hand can use it. Comparing ids keeps the marker off an
      // older card while the table lags behind the board.
      if (discard && slot && slot->getCard() && slot->getCard()->getCardId() == discard->getCardId() &&
          privateCardManager->checkCanScoreCard(discard)) {
        eatTarget = slot;
        engine::Sprite* sprite = slot->getCardSprite();
        const float height = sprite ? sprite->getBoundingBox().size.height : 0.f;
        // The marker goes above the card: slot at y 200, card height 80 and marker height 20 give
        // 200 + 40 + 10 = 250. Without a card sprite the height counts as 0.
        eatMarker->setPosition(slot->getPositionX(), slot->getPositionY() + 0.5f * height +
                                                         0.5f * eatMarker->getContentSize().height);
        eatMarker->setVisible(true);
        slot->setCardGray(false);
      }
      break;
    }
    case ACTION_NEED_TO_SHOW_CARD:
      cardSet->updateRemainCard(cardManager->getRemainCardCounter(), false);
      // Past the deadline neither the preselection nor the button is offered.
      if (isMyTurnAndNotTimeOut()) {
        privateCardManager->showFinalWinningCards();
        showPlayButton("Hạ bài");
      }
      break;
    case ACTION_NEED_TO_APPEND_CARD:
      if (isMyTurnAndNotTimeOut()) {
        // The same step can be refreshed several times, so the old markers go first; otherwise
        // each refresh would stack new ones on them.
        clearAppendInfoAndHiddenArrow();
        suggestion = cardManager->getBestAppendCardSet(privateCardManager->getListPrivateCards());
        if (suggestion) {
          privateCardManager->showSelectCardsWithHint(suggestion->getListOnBoardCards());
          for (const AppendInfo* sending : suggestion->getListAppendInfo()) {
            OpenCardNode* target = appendTargetSlot(*sending);
            // A sending without a valid target seat gets no marker, but it remains part of the
            // suggestion.
            if (!target) continue;
            engine::Sprite* marker = CommonWidgets::createActiveSignSprite();
            if (!marker) marker = engine::Sprite::create();
            // The height comes from the fixed card size, so the marker's place does not depend on
            // a card being shown in the target slot.
            marker->setPosition(target->getPositionX(), target->getPositionY() +
                                                            0.5f * CommonConstant::HIDDEN_CARD_SIZE.height +
                                                            0.5f * marker->getContentSize().height);
            addChild(marker, 3);
            suggestionMarkers.push_back(marker);
          }
        }
        showPlayButton("Gửi");
      }
      break;
    default:
      break;
  }
}

void TalaRoomScene::updateReconnectState() {
  started = true;
  skeleton.start.hide();
  const PlayerCard* mine = cardManager->getMyPlayCard();
  if (cardManager->isEndGame()) {
    playButton->setVisible(false);
    reorderButton->setVisible(false);
  } else {
    // Spectators have no hand to arrange; a missing local seat is not treated as a spectator.
    reorderButton->setVisible(!(mine && mine->isSpectator()));
    cardSet->updateRemainCard(cardManager->getRemainCardCounter(), cardManager->isShowHintOnCardSet());
    // The step of getting a card has no button text here, because it is played by tapping the deck
    // or the discard.
    if (isMyTurnAndNotTimeOut()) {
      const int action = myAction();
      if (action == ACTION_NEED_TO_SHOW_CARD)
        showPlayButton("Hạ bài");
      else if (action == ACTION_NEED_TO_APPEND_CARD)
        showPlayButton("Gửi bài");
      else if (action == ACTION_NEED_TO_THROW_CARD)
        showPlayButton("Đánh bài");
    }
  }
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  // Starts at 1 because the local player's cards are shown face up in the hand slots.
  for (size_t i = 1; i < seats.size() && i < cardBacks.size(); ++i)
    if (seats[i]->isActiveUser()) cardBacks[i]->setVisible(true);
  // The piles must be filled before updatePlayerProgress runs: it looks for the eat target in the
  // discard slots and would find them empty or out of date.
  updateDisplayForAllListScoreCards();
  updateDisplayForAllListThrowCards();
  updateDisplayForAllListWinCardSets();
  updatePlayerProgress();
  privateCardManager->reOrderCard();
}

void TalaRoomScene::updateButtonStateForFinishGame() {
  reorderButton->setVisible(false);
  playButton->setVisible(false);
  clearAppendInfoAndHiddenArrow();
  privateCardManager->deselectAllCards();
  clearEatTarget();
}

// ---- commands

void TalaRoomScene::sendPlayCard(int action, const std::vector<int>& ids) {
  // The action is the value of the finished move, not of the waiting step; taking from the deck
  // sends ACTION_GET_CARD with no ids.
  NativeHelper::sendRoomExtensionRequest(CommonConstant::GAME_CMD_PLAY_CARD,
                                         CommonConstant::getCardActionJson(action, ids).c_str());
}

void TalaRoomScene::buttonCardSetClicked() {
  // The block is set before the turn is checked, so even a tap that sends nothing keeps the deck
  // hint off in later refreshes.
  cardManager->temporaryBlockGetACardForLocalPlayer();
  cardSet->hideHint();
  // takeSent is shared with processScoreCard: between two boards the player can either take or
  // eat, and only once.
  if (!isMyTurnAndNotTimeOut() || takeSent) return;
  GameUtils::playSoundEffect(SFX_SELECT);
  takeSent = true;
  sendPlayCard(ACTION_GET_CARD, {});
}

void TalaRoomScene::processScoreCard() {
  // The card has to be read now, because the target is cleared at the end whether or not a request
  // went out.
  Card* card = eatTarget ? eatTarget->getCard() : nullptr;
  if (card && isMyTurnAndNotTimeOut() && !takeSent) {
    takeSent = true;
    cardManager->temporaryBlockGetACardForLocalPlayer();
    sendPlayCard(ACTION_SCORE_CARD, {card->getCardId()});
  }
  cardSet->hideHint();
  clearEatTarget();
}

void TalaRoomScene::buttonPlayClicked() {
  if (!isMyTurnAndNotTimeOut()) {
    // Once time is up the suggestion can no longer be sent, so its markers are taken down.
    clearAppendInfoAndHiddenArrow();
    return;
  }
  // This guard also protects processThrowCard, which reads the first selected card without testing
  // for an empty list.
  if (privateCardManager->getSelectedCards().empty()) {
    showToasMessage("Bạn cần chọn quân bài");
    return;
  }
  switch (myAction()) {
    case ACTION_NEED_TO_THROW_CARD:
      processThrowCard();
      break;
    case ACTION_NEED_TO_SHOW_CARD:
      processShowCard();
      break;
    case ACTION_NEED_TO_APPEND_CARD:
      processNeedToAppendCard();
      break;
    default:
      break;
  }
}

void TalaRoomScene::processThrowCard() {
  GameUtils::playSoundEffect(SFX_THROW_CARD);
  const CardList selected = privateCardManager->getSelectedCards();
  if (selected.size() > 1) {
    reportSystemError("số quân bài đang chọn là 2");
    return;
  }
  if (privateCardManager->checkCanThrowCard(selected.front())) {
    // Only the request is sent here. The hand changes when a board brings the move back as
    // ACTION_THROW_CARD and representMyAction calls throwMyCard.
    sendPlayCard(ACTION_THROW_CARD, {selected.front()->getCardId()});
    playButton->setVisible(false);
  } else {
    showToasMessage("Quân bài không hợp lệ");
  }
}

void TalaRoomScene::processShowCard() {
  const CardList selected = privateCardManager->getSelectedCards();
  if (!privateCardManager->checkCanShowCard(selected)) {
    showToasMessage("Các phỏm không hợp lệ");
    return;
  }
  // As with a throw, the cards stay in the hand until a board reports ACTION_SHOW_CARD for the
  // local seat.
  std::vector<int> ids;
  for (const Card* card : selected) ids.push_back(card->getCardId());
  sendPlayCard(ACTION_SHOW_CARD, ids);
}

void TalaRoomScene::processNeedToAppendCard() {
  if (!suggestion) return;
  // The whole suggestion is sent, whatever the player has selected since. Its JSON must be read
  // before the clearing below, which discards the suggestion.
  NativeHelper::sendRoomExtensionRequest(CommonConstant::GAME_CMD_PLAY_CARD,
                                         suggestion->getJsonData().c_str());
  playButton->setVisible(false);
  clearAppendInfoAndHiddenArrow();
}

void TalaRoomScene::buttonBackClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  CardRoomScene::buttonBackClicked();
}

void TalaRoomScene::buttonReOrderClicked() {
  const int action = myAction();
  // In these two steps the preselected cards and their signs are tied to slots, and moving cards
  // between slots would upset them.
  if (action == ACTION_NEED_TO_SHOW_CARD || action == ACTION_NEED_TO_APPEND_CARD) return;
  GameUtils::playSoundEffect(SFX_SHUFFLING_CARD);
  privateCardManager->reOrderCard();
}

void TalaRoomScene::buttonPrivateCardClicked(int slotIndex) {
  if (!cardManager->isCanSelectCard()) return;
  privateCardManager->doClickOnPrivateCard(slotIndex, cardManager->isMultipleSelectCards());
}

// ---- touches

engine::Node* TalaRoomScene::getTouchSprite(const engine::Vec2& point) const {
  // The order of tests is the priority when nodes overlap: fixed buttons first, then the controls
  // of the turn, and the hand cards and seats last.
  for (engine::Node* button : registeredButtons)
    if (button && GameUtils::isTouchOnMe(point, button, 1.f, 1.f)) return button;
  if (taiXiuIcon && GameUtils::isTouchOnMe(point, taiXiuIcon, 1.f, 1.f)) return taiXiuIcon;
  if (cardManager->getState() == 1 && GameUtils::isTouchOnMe(point, reorderButton, 1.f, 1.f))
    return reorderButton;
  // The play button, deck and eat target react only during the player's own turn; outside it a tap
  // falls through to the hand and the seats.
  if (isMyTurnAndNotTimeOut()) {
    if (GameUtils::isTouchOnMe(point, playButton, 1.f, 1.f)) return playButton;
    // A blocked deck is not returned, so repeated taps on it do not reach buttonCardSetClicked.
    if (myAction() == ACTION_NEED_TO_GET_CARD && !cardManager->isTemporaryBlockGetACard() &&
        GameUtils::isTouchOnMe(point, cardSet, 1.f, 1.f))
      return cardSet;
    if (eatTarget && eatTarget->getCardSprite() &&
        GameUtils::isTouchOnMe(point, eatTarget->getCardSprite(), 1.f, 1.f))
      return eatTarget->getCardSprite();
  }
  return cards::handCardOrSeatAt(point, *privateCardManager, handSlots, seatWidgets);
}

void TalaRoomScene::dispatchTouch(engine::Node* node) {
  // Nodes are recognised by pointer, so getTouchSprite must return the same objects that are
  // compared here, such as the eat target's card sprite and not its slot.
  if (node == getBackButton()) {
    buttonBackClicked();
  } else if (node == getChatButton()) {
    buttonMessageClicked();
  } else if (node == getStartButton()) {
    buttonStartClicked();
  } else if (node == reorderButton) {
    buttonReOrderClicked();
  } else if (node == playButton) {
    buttonPlayClicked();
  } else if (node == cardSet) {
    buttonCardSetClicked();
  } else if (node == taiXiuIcon) {
    buttonTaiXiuClicked(node);
  } else if (eatTarget && node == eatTarget->getCardSprite()) {
    processScoreCard();
  } else if (auto* widget = dynamic_cast<PlayerInfoSprite*>(node)) {
    buttonAvatarClicked(widget);
  } else {
    // What remains can only be a card sprite of the hand; a negative slot means the node belongs
    // to none and the tap is ignored.
    const int slot = cards::handSlotOfSprite(handSlots, node);
    if (slot >= 0) buttonPrivateCardClicked(slot);
  }
}

// ---- results

void TalaRoomScene::scheduleGameResult(float delay) {
  // One pending result: a later ending board replaces the one scheduled.
  unschedule(kGameResultKey);
  scheduleOnce([this](float) { processShowGameResult(); }, delay, kGameResultKey);
}

void TalaRoomScene::processShowGameResult() {
  playButton->setVisible(false);
  reorderButton->setVisible(false);
  clearAppendInfoAndHiddenArrow();
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  const bool perfect = cardManager->isPerfectEnding();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    // Spectators sit at the table without a result, so their widgets get no banner.
    if (!seat->isSpectator()) seatWidgets[i]->showGameResult(seat);
    // A seat that ended with an Ù still has its winning cards to lay out, which happens together
    // with its banner.
    if (seat->isPerfectEnding()) playShowCard(static_cast<int>(i));
    if (i != 0) {
      // After an Ù the other seats keep their card backs and reveal nothing; after an ordinary end
      // each remaining seat shows its loose cards and loses its back.
      if (perfect && !seat->isPerfectEnding()) continue;
      showLooseCards(static_cast<int>(i));
      cardBacks[i]->setVisible(false);
    } else if (!seat->isSpectator()) {
      const EFFECT_TYPE effect = CommonConstant::getEffectType(seat->getRank(), seat->getCardAction());
      // The large result layer appears for the local player alone and removes itself after 5 s;
      // when none can be created, the rest of the ending still runs.
      if (engine::Node* result = ResultLayer::create(effect)) {
        addChild(result, Z_RESULT_LAYER);
        result->runAction(
            engine::Sequence::create(engine::DelayTime::create(5.f), engine::RemoveSelf::create()));
      }
      privateCardManager->deselectAllCards();
    }
  }
}

}  // namespace TaLa
