/*
 * Passes the scene's lifecycle, game events and chat input on to the room skeleton, next to or
 * instead of the base layer's own handling. The skeleton takes charge on entering and leaves on
 * exit, while the room ping waits until the enter transition has finished. The Tài Xỉu mode fixed
 * at construction decides which table events stay with the base layer.
 */
#include "games/cards/CardRoomScene.h"

#include "framework/widgets/PublicChatMessage.h"

namespace cards {

CardRoomScene::CardRoomScene(const char* commandPrefix, TaiXiuTable taiXiu, EntryStepLog entryLog)
    : skeleton(commandPrefix), taiXiuTable(taiXiu), entryStepLog(entryLog) {}

CardRoomScene::~CardRoomScene() = default;

// ---- entry and exit

void CardRoomScene::onEnter() {
  GameBaseLayer::onEnter();
  skeleton.takeCharge();
}

void CardRoomScene::onExit() {
  // The reverse of onEnter: the skeleton leaves before the base layer exits.
  skeleton.leave();
  GameBaseLayer::onExit();
}

void CardRoomScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  skeleton.startRoomPing(typeName(), entryStepLog == EntryStepLog::Written);
}

void CardRoomScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  skeleton.deal.stopSound();
}

// ---- game events

void CardRoomScene::onUpdateGameRoomVariableListPlayer(const char* text) {
  // playerListTaken runs only when the skeleton reports that it took the list.
  if (skeleton.takePlayerList(text, *playerManager)) playerListTaken();
}

void CardRoomScene::onReceivedPublicMessage(const char* text) {
  skeleton.seats.routeChat(text, *playerManager);
}

bool CardRoomScene::onReceivedRegisterExit(const char* text) {
  const bool registered = GameBaseLayer::onReceivedRegisterExit(text);
  // The toast is an addition; the returned value stays the base layer's answer.
  if (const char* toast = skeleton.exit.answer(text)) showToasMessage(toast);
  return registered;
}

void CardRoomScene::refreshMoney() {
  skeleton.seats.refreshMyMoney(*playerManager, myPlayerId(), getPublicUserProfile());
}

void CardRoomScene::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  refreshMoney();
  updateMyMoneyForTaiXiuGame();
}

// ---- the Tài Xỉu table

void CardRoomScene::onCloseTaiXiuGame() {
  GameBaseLayer::onCloseTaiXiuGame();
  if (taiXiuTable == TaiXiuTable::AtRoomPrice) refreshMoney();
}

void CardRoomScene::onChangeMyOrderBet() {
  // In this mode a changed bet only redraws my money, and the base layer's handler is not run.
  if (taiXiuTable == TaiXiuTable::AtRoomPrice) {
    refreshMoney();
    return;
  }
  GameBaseLayer::onChangeMyOrderBet();
}

void CardRoomScene::buttonTaiXiuClicked(engine::Node* sender) {
  if (taiXiuTable == TaiXiuTable::BaseScreens) {
    GameBaseLayer::buttonTaiXiuClicked(sender);
    return;
  }
  // With money type 1 the table opens at the room's price, so a price of 500 passes 500; other
  // money types pass 0.
  showTaiXiuGameLayer(skeleton.join.moneyType == 1 ? static_cast<int>(skeleton.join.room.price) : 0);
}

// ---- chat

void CardRoomScene::onSelectEmotion(int emotionId) {
  PublicChatMessage::sendEmotion(emotionId, myPlayerId());
}

void CardRoomScene::onFinishEditChatMessage(const char* text) {
  // Null text is sent as an empty string.
  PublicChatMessage::sendText(text ? text : "", myPlayerId());
}

}  // namespace cards
