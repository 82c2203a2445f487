/*
 * Turns the room's events into changes of its card records and then of what is on screen. Board
 * text is read into cardManager and hand text into privateCardManager first, and the display
 * methods afterwards read those records back. The `started` flag separates a waiting table from a
 * running hand: it is cleared on entry and on restart, and set by updateReconnectState. Seat index
 * 0 is the local player throughout, and the seat records, seat widgets and small grids are matched
 * by index. Touches are resolved in two steps, getTouchSprite choosing a node and dispatchTouch
 * running its action.
 */
#include "games/maubinh/MBRoomScene.h"

#include "core/GameUtils.h"
#include "engine/Log.h"
#include "framework/widgets/PublicChatMessage.h"
#include "games/cards/BoardUpdate.h"
#include "games/cards/RoomTable.h"
#include "games/cards/TouchTargets.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/MBSmallCardSetNode.h"
#include "games/maubinh/PlayerInfoSprite.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace MauBinh {

// ---- creation

RoomEntry MBRoomScene::roomEntry() {
  return RoomEntry::of<MBRoomScene>(PING_COMMAND, false, false);
}

MBRoomScene::~MBRoomScene() = default;

// Fails only when the base layer does. The error reporter is installed before the skeleton
// receives the join text, and the card metrics are set before the widgets are built.
bool MBRoomScene::init(const std::string& roomJson) {
  if (!GameBaseLayer::init()) return false;
  started = false;
  privateCardManager->setErrorReporter(cards::systemErrorReporter(this));
  skeleton.enter(this, this, roomJson, Z_CHAT_PANEL);
  setCardMetrics();
  createGUI();
  createTouchListener();
  return true;
}

// ---- small helpers

void MBRoomScene::hidePlayButtons() {
  playButton->setVisible(false);
  passButton->setVisible(false);
}

// Also hides the reorder button, which hidePlayButtons leaves alone; that is why the end of the
// action timer can call hidePlayButtons without taking reordering away.
void MBRoomScene::hideActionButtons() {
  hidePlayButtons();
  reorderButton->setVisible(false);
}

// ---- game events

void MBRoomScene::playerListTaken() {
  // The room's list always seats the local player: one without is not this room's list.
  if (skeleton.seats.seatOf(*playerManager, myPlayerId()) < 0)
    showSystemErrorAndLogOut(-1, "Wrong onUpdateGameRoomVariableListPlayer");
}

void MBRoomScene::onUpdateGameRoomVariableBoardData(const char* text) {
  // The lambda updates the board records from the parsed text. When the read reports failure the
  // method returns and the display is not refreshed.
  if (!cards::readBoardData(this, text, [this](const std::string& json) {
        return cardManager->reSynchronize(json, myPlayerId());
      }))
    return;
  updateDisplayBoardGameData();
}

void MBRoomScene::onReceivedPrivateCards(const char* text) {
  engine::log("MBRoomScene::onReceivedPrivateCards\n%s", text ? text : "");
  // Two gates: text that does not synchronise is dropped, and a hand that is not in its initial
  // state updates the records without starting a deal again.
  if (!privateCardManager->reSynchronize(text)) return;
  if (!privateCardManager->isInitState()) return;
  // The deal.
  resetAllPlayerInfoSprite();
  hideActionButtons();
  privateCardManager->deselectAllCards();
  playDeliveringInitCardEffect();
  cards::sendDealAnalytics("MBRoomScene", skeleton.join, cardManager->getTotalActiveUsers());
}

void MBRoomScene::onRestartNewGame() {
  engine::log("MBRoomScene::onRestartNewGame");
  started = false;
  // The arrangement of the finished hand goes with it, so the room's buttons answer again.
  closePlayingLayer();
  for (MBSmallCardSetNode* grid : smallCardSets) grid->setVisible(false);
  mySmallCardSet->setVisible(false);
  privateCardManager->resetAllData();
  skeleton.restart();
  deck->setVisible(false);
  hideActionButtons();
  privateCardManager->deselectAllCards();
  // Runs last, so the seats are drawn after the hand, the table and the buttons have been reset.
  updatePlayerProgress();
}

// ---- board update

void MBRoomScene::updateDisplayBoardGameData() {
  // The reconnect callback is handed over rather than called here; a false result ends the update
  // before money or progress is touched.
  if (!cards::beginBoardUpdate(skeleton, *playerManager, myPlayerId(), *cardManager, started,
                               [this] { updateReconnectState(); }))
    return;
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  const bool perfect = cardManager->isPerfectEnding();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    // A seat marked as holding is passed over entirely. For seat 0 this also skips the button and
    // progress steps below.
    if (seats[i]->isHoldingUser()) continue;
    // A special hand wins at once: its money shows after the deal has had its time.
    const float delay = perfect ? (privateCardManager->isInitState() ? 5.f : 1.f) : 0.2f;
    // The delay is 0.2 seconds for an ordinary ending. For a perfect one it is 5 while the hand is
    // still in its initial state and 1 after that.
    displayMoneyChange(static_cast<int>(i), delay);
    // What follows is needed once per update, so it hangs on seat 0; updatePlayerProgress goes
    // through all the seats itself.
    if (i != 0) continue;
    hideActionButtons();
    privateCardManager->deselectAllCards();
    // With a perfect ending that arrives during the deal, the progress display is left alone while
    // the cards are still flying.
    if (!(perfect && isDealing())) updatePlayerProgress();
  }
}

void MBRoomScene::updatePlayerProgress() {
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    if (i != 0) {
      seatWidgets[i]->displayForPlayerCard(seat, nullptr);
      continue;
    }
    // Only the local seat gets a callback, which hides play and pass when its timer ends; the
    // other seats are given null.
    seatWidgets[0]->displayForPlayerCard(seat, [this] { finishActionProgressTimer(); });
    updateButtonState();
  }
}

// ---- reconnect and buttons

void MBRoomScene::updateReconnectState() {
  started = true;
  skeleton.start.hide();
  const PlayerCard* mine = cardManager->getMyPlayCard();
  // Without a record for the local player the button shows; only a known spectator loses it. This
  // is a starting value: updateButtonState below hides the button again in state 0, and may set it
  // anew in state 1.
  reorderButton->setVisible(!(mine && mine->isSpectator()));
  deck->setVisible(false);
  updateButtonState();
  // The other players hold their hands: their grids stand, their backs stay hidden.
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  // Starts at 1 because the local player's grid in this list stays hidden.
  for (size_t i = 1; i < seats.size() && i < smallCardSets.size(); ++i)
    if (seats[i]->isActiveUser()) smallCardSets[i]->setVisible(true);
  rePresentLastestPlayingCards(cardManager->getListLatestPlayingCards());
  updatePlayerProgress();
  privateCardManager->reOrderCard();
}

// State 0 hides all three buttons. In state 1, outside the local player's running turn, a
// spectator loses the reorder button, while anyone else, or a missing record, gets it with play
// and pass hidden. Other states change nothing.
void MBRoomScene::updateButtonState() {
  const int state = cardManager->getState();
  if (state == 0) {
    hideActionButtons();
    return;
  }
  if (state != 1) return;
  // On the local player's turn with time left the buttons stay as they are; play and pass
  // never show in this game.
  if (cardManager->isMyTurnAndNotTimeOut()) return;
  const PlayerCard* mine = cardManager->getMyPlayCard();
  if (mine && mine->isSpectator()) {
    reorderButton->setVisible(false);
  } else {
    reorderButton->setVisible(true);
    hidePlayButtons();
  }
}

// ---- commands

void MBRoomScene::buttonReOrderClicked() {
  GameUtils::playSoundEffect(SFX_SHUFFLING_CARD);
  privateCardManager->changeOrderCard();
}

void MBRoomScene::buttonPrivateCardClicked(int slotIndex) {
  // The board decides whether cards can be selected at all, and whether several may be selected
  // together; the hand only carries out the click.
  if (!cardManager->isCanSelectCard()) return;
  privateCardManager->doClickOnPrivateCard(slotIndex, cardManager->isMultipleSelectCards());
}

// ---- touches

bool MBRoomScene::acceptsTouches() const {
  // The arrangement overlay takes every touch while it is open.
  return !skeleton.table.isBusy() && !playingLayer;
}

engine::Node* MBRoomScene::getTouchSprite(const engine::Vec2& point) const {
  // Registered buttons are tried first, in list order, so they win over hand cards and seats they
  // overlap. Empty entries are skipped.
  for (engine::Node* button : registeredButtons) {
    if (!button) continue;
    if (!GameUtils::isTouchOnMe(point, button, 1.f, 1.f)) continue;
    // A disabled button still absorbs the touch: null is returned at once, so nothing beneath it
    // reacts.
    if (auto* labelled = dynamic_cast<MBButtonSprite*>(button))
      if (!labelled->isEnable()) return nullptr;
    return button;
  }
  // The reorder button answers only in state 1, even if it is visible in another state.
  if (cardManager->getState() == 1 && GameUtils::isTouchOnMe(point, reorderButton, 1.f, 1.f))
    return reorderButton;
  if (cardManager->isMyTurnAndNotTimeOut() && GameUtils::isTouchOnMe(point, playButton, 1.f, 1.f))
    return playButton;
  return cards::handCardOrSeatAt(point, *privateCardManager, handSlots, seatWidgets);
}

// Compares the node with the known buttons by address, then tests for a seat widget, and finally
// takes it for a hand card. A node that is none of these yields a negative slot and is ignored.
void MBRoomScene::dispatchTouch(engine::Node* node) {
  if (node == getBackButton()) {
    GameUtils::playSoundEffect(SFX_BACK);
    buttonBackClicked();
  } else if (node == getChatButton()) {
    buttonMessageClicked();
  } else if (node == getStartButton()) {
    buttonStartClicked();
  } else if (node == reorderButton) {
    buttonReOrderClicked();
  } else if (node == playButton) {
    buttonPlayClicked();
  } else if (node == passButton) {
    buttonIgnoreClicked();
  } else if (auto* widget = dynamic_cast<PlayerInfoSprite*>(node)) {
    buttonAvatarClicked(widget);
  } else {
    const int slot = cards::handSlotOfSprite(handSlots, node);
    if (slot >= 0) buttonPrivateCardClicked(slot);
  }
}

void MBRoomScene::resetAllPlayerInfoSprite() {
  skeleton.seats.resetAll();
}

void MBRoomScene::finishActionProgressTimer() {
  hidePlayButtons();
}

}  // namespace MauBinh
