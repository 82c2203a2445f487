#include "games/tienlen/TLMNRoomScene.h"

#include <json/json.h>

#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "framework/widgets/PublicChatMessage.h"
#include "framework/widgets/ResultLayer.h"
#include "games/cards/PlayedCards.h"
#include "games/cards/RoomTable.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace TienLenMienNam {

namespace {

const char* const kGameResultKey = "processShowGameResult";

}  // namespace

// ---- creation

RoomEntry TLMNRoomScene::roomEntry() {
  return RoomEntry::of<TLMNRoomScene>(PING_COMMAND, true, true);
}

TLMNRoomScene::~TLMNRoomScene() = default;

bool TLMNRoomScene::init(const std::string& roomJson) {
  if (!GameBaseLayer::init()) return false;
  started = false;
  instantWinThrown.assign(CommonConstant::MAX_PLAYER, false);
  privateCardManager->setErrorReporter(cards::systemErrorReporter(this));
  skeleton.enter(this, this, roomJson, Z_CHAT_PANEL);
  setCardMetrics();
  createGUI();
  createTouchListener();
  return true;
}

void TLMNRoomScene::onEnter() {
  GameBaseLayer::onEnter();
  skeleton.takeCharge();
}

void TLMNRoomScene::onExit() {
  skeleton.leave();
  GameBaseLayer::onExit();
}

void TLMNRoomScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  skeleton.startRoomPing("TLMNRoomScene");
}

void TLMNRoomScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  skeleton.deal.stopSound();
}

// ---- small helpers

bool TLMNRoomScene::playersHoldMe() const {
  return skeleton.seats.seatOf(*playerManager, myPlayerId()) >= 0;
}

void TLMNRoomScene::hidePlayButtons() {
  playButton->setVisible(false);
  passButton->setVisible(false);
}

void TLMNRoomScene::hideActionButtons() {
  hidePlayButtons();
  reorderButton->setVisible(false);
}

CardList TLMNRoomScene::flatten(const std::vector<CardList>& sets) {
  return cards::flattenSets(sets);
}

// ---- game events

void TLMNRoomScene::onUpdateGameRoomVariableListPlayer(const char* text) {
  skeleton.takePlayerList(text, *playerManager);
}

void TLMNRoomScene::onUpdateGameRoomVariableBoardData(const char* text) {
  // A board without seats reads: only the deal needs them.
  if (!cards::readBoardData(this, text, [this](const std::string& json) {
        return cardManager->reSynchronize(json, myPlayerId());
      }))
    return;
  instantWinThrown.assign(CommonConstant::MAX_PLAYER, false);
  // A waiting board starts a new game's table: nothing of the old one still flies.
  if (cardManager->getState() == 0) skeleton.table.endLocalThrow();
  updateDisplayBoardGameData();
}

void TLMNRoomScene::onReceivedPrivateCards(const char* text) {
  engine::log("TLMNRoomScene::onReceivedPrivateCards\n%s", text ? text : "");
  if (!privateCardManager->reSynchronize(text)) return;
  if (!privateCardManager->isInitState()) return;
  // The deal.
  resetAllPlayerInfoSprite();
  hideActionButtons();
  privateCardManager->deselectAllCards();
  playDeliveringInitCardEffect();
  cards::sendDealAnalytics("TLMNRoomScene", skeleton.join, cardManager->getTotalActiveUsers());
}

void TLMNRoomScene::onRestartNewGame() {
  engine::log("TLMNRoomScene::onRestartNewGame");
  started = false;
  // The table empties and a running deal stops: cards in flight never land, so the touches
  // and the deal sound they held come back here.
  skeleton.restart();
  deck->setVisible(false);
  instantWinThrown.assign(CommonConstant::MAX_PLAYER, false);
  for (TLMNHiddenCardSprite* back : cardBacks) {
    back->setRemainCards(0);
    back->setVisible(false);
  }
  privateCardManager->resetAllData();
  hideActionButtons();
  privateCardManager->deselectAllCards();
  for (size_t seat = 1; seat < openCardRows.size(); ++seat)
    for (OpenCardNode* slot : openCardRows[seat]) slot->displayForCard(nullptr);
  updatePlayerProgress();
  // The seats were refreshed from the last board of the finished game: its turn must not
  // bring the buttons or the card counts back.
  hideActionButtons();
  for (TLMNHiddenCardSprite* back : cardBacks) {
    back->setRemainCards(0);
    back->setVisible(false);
  }
}

void TLMNRoomScene::onReceivedPublicMessage(const char* text) {
  skeleton.seats.routeChat(text, *playerManager);
}

bool TLMNRoomScene::onReceivedRegisterExit(const char* text) {
  const bool registered = GameBaseLayer::onReceivedRegisterExit(text);
  if (const char* toast = skeleton.exit.answer(text)) showToasMessage(toast);
  return registered;
}

void TLMNRoomScene::refreshMoney() {
  skeleton.seats.refreshMyMoney(*playerManager, myPlayerId(), getPublicUserProfile());
}

void TLMNRoomScene::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  refreshMoney();
  updateMyMoneyForTaiXiuGame();
}

void TLMNRoomScene::onCloseTaiXiuGame() {
  GameBaseLayer::onCloseTaiXiuGame();
  refreshMoney();
}

void TLMNRoomScene::onChangeMyOrderBet() {
  refreshMoney();
}

void TLMNRoomScene::buttonTaiXiuClicked(engine::Node*) {
  showTaiXiuGameLayer(skeleton.join.moneyType == 1 ? static_cast<int>(skeleton.join.room.price) : 0);
}

// ---- chat

void TLMNRoomScene::onSelectEmotion(int emotionId) {
  PublicChatMessage::sendEmotion(emotionId, myPlayerId());
}

void TLMNRoomScene::onFinishEditChatMessage(const char* text) {
  PublicChatMessage::sendText(text ? text : "", myPlayerId());
}

// ---- board update

void TLMNRoomScene::updateDisplayBoardGameData() {
  const int state = cardManager->getState();
  if (state == 0) {
    cards::showWaitingStatus(skeleton.start, skeleton.seats, *playerManager, myPlayerId(),
                             cardManager->getCountDownTime());
    skeleton.seats.finishResults();
    return;
  }
  if (state != 1) return;
  if (cardManager->isReconnect()) updateReconnectState();
  if (!started) {
    // The first board of a game only marks the start.
    started = true;
    skeleton.start.hide();
    return;
  }
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  const bool perfect = cardManager->isPerfectEnding();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    const float delay = perfect ? (privateCardManager->isInitState() ? 5.f : 1.f) : 0.2f;
    displayMoneyChange(static_cast<int>(i), delay);
    if (seat->isReplayAction()) {
      if (i != 0)
        representAnotherPlayerAction(static_cast<int>(i));
      else
        representMyAction();
    } else if (seat->isEnding() && i == 0) {
      hideActionButtons();
      privateCardManager->deselectAllCards();
      if (!perfect) {
        updatePlayerProgress();
        if (cardManager->isEndGame()) scheduleGameResult(0.5f);
      } else if (!isDealing()) {
        updatePlayerProgress();
      }
    }
    updateButtonStateForPokerNextSequence();
  }
}

void TLMNRoomScene::representAnotherPlayerAction(int seat) {
  const PlayerCard* record = cardManager->getPlayCard(seat);
  if (!record) return;
  switch (record->getCardAction()) {
    case ACTION_PLAY_CARDS:
      throwAnotherCard(seat, flatten(record->getListActionCards()));
      break;
    case ACTION_LEAD_TURN:
    case ACTION_FOLLOW_TURN:
    case ACTION_PASS:
      updatePlayerProgress();
      break;
    default:
      break;
  }
}

void TLMNRoomScene::representMyAction() {
  const PlayerCard* record = cardManager->getMyPlayCard();
  if (!record) return;
  switch (record->getCardAction()) {
    case ACTION_PLAY_CARDS:
      throwMyCard(flatten(record->getListActionCards()));
      break;
    case ACTION_LEAD_TURN:
    case ACTION_FOLLOW_TURN:
    case ACTION_PASS:
      updatePlayerProgress();
      break;
    default:
      break;
  }
}

void TLMNRoomScene::updatePlayerProgress() {
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    if (seat->getCardAction() == ACTION_LEAD_TURN) grayAllThrowCardInRound();
    // An instant win lays the seat's cards once; the landing refreshes the seats again.
    const bool throwsInstantWin = seat->getCardAction() == ACTION_PERFECT_WIN && !instantWinThrown[i];
    if (throwsInstantWin) instantWinThrown[i] = true;
    if (i != 0) {
      if (throwsInstantWin) throwAnotherCard(static_cast<int>(i), flatten(seat->getListActionCards()));
      seatWidgets[i]->displayForPlayerCard(seat, nullptr);
      cardBacks[i]->setRemainCards(seat->getRemainCard());
      continue;
    }
    seatWidgets[0]->displayForPlayerCard(seat, [this] { finishActionProgressTimer(); });
    updateButtonState();
    if (seat->getCardAction() == ACTION_FOLLOW_TURN && playButton->isEnable()) {
      if (privateCardManager->checkSelectingCardCanAttack(cardManager->getListLatestPlayingCards(),
                                                          cardManager->getLatestCardSetType()))
        playButton->setShowActiveSign(true);
      else
        privateCardManager->deselectAllCards();
    }
    if (throwsInstantWin) throwMyCard(flatten(seat->getListActionCards()));
  }
}

// ---- reconnect and buttons

void TLMNRoomScene::updateReconnectState() {
  started = true;
  skeleton.start.hide();
  if (cardManager->isEndGame()) {
    hideActionButtons();
  } else {
    const PlayerCard* mine = cardManager->getMyPlayCard();
    reorderButton->setVisible(!(mine && mine->isSpectator()));
    deck->setVisible(false);
    updateButtonState();
    const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
    for (size_t i = 1; i < seats.size() && i < cardBacks.size(); ++i)
      if (seats[i]->isActiveUser()) cardBacks[i]->setVisible(true);
    rePresentLastestPlayingCards(cardManager->getListLatestPlayingCards());
  }
  updatePlayerProgress();
  privateCardManager->reOrderCard();
}

void TLMNRoomScene::updateButtonState() {
  const int state = cardManager->getState();
  if (state == 0) {
    hideActionButtons();
    return;
  }
  if (state != 1) return;
  const PlayerCard* mine = cardManager->getMyPlayCard();
  const CardList& table = cardManager->getListLatestPlayingCards();
  const int tableType = cardManager->getLatestCardSetType();
  if (cardManager->isEndGame()) {
    hideActionButtons();
  } else if (cardManager->isMyTurnAndNotTimeOut() && mine) {
    if (mine->getCardAction() == ACTION_LEAD_TURN) {
      const CardList selected = privateCardManager->getSelectedCards();
      playButton->setVisible(true);
      playButton->setIsEnable(true);
      playButton->setShowActiveSign(!selected.empty() &&
                                    TienLenRules::getCardSetType(TienLenRules::sortByPower(selected)) !=
                                        CARD_SET_NONE);
      passButton->setVisible(true);
      passButton->setIsEnable(false);
      passButton->setShowActiveSign(false);
    } else if (mine->getCardAction() == ACTION_FOLLOW_TURN) {
      passButton->setVisible(true);
      passButton->setIsEnable(true);
      passButton->setShowActiveSign(false);
      playButton->setVisible(true);
      if (privateCardManager->checkPrivateCardCanAttack(table, tableType)) {
        playButton->setIsEnable(true);
        playButton->setShowActiveSign(privateCardManager->checkSelectingCardCanAttack(table, tableType));
      } else {
        playButton->setIsEnable(false);
        passButton->setShowActiveSign(true);
      }
    }
  } else if (mine && mine->isSpectator()) {
    reorderButton->setVisible(false);
  } else {
    reorderButton->setVisible(true);
    hidePlayButtons();
  }
  updateButtonStateForPokerNextSequence();
}

bool TLMNRoomScene::canChopOutOfTurn() const {
  return privateCardManager->isHavePokerNextSequence() && !cardManager->isMyTurn() &&
         cardManager->getLatestPlayerId() != myPlayerId() &&
         cardManager->getLatestCardSetType() != CARD_SET_NONE &&
         privateCardManager->checkPokerNextSequenceAttack(cardManager->getListLatestPlayingCards(),
                                                          cardManager->getLatestCardSetType());
}

void TLMNRoomScene::updateButtonStateForPokerNextSequence() {
  if (!canChopOutOfTurn()) return;
  passButton->setIsEnable(false);
  passButton->setVisible(true);
  playButton->setIsEnable(true);
  playButton->setVisible(true);
}

// ---- commands

void TLMNRoomScene::sendPlayCard(int action, int setType, const CardList* cards) {
  Json::Value body(Json::objectValue);
  body["cardAction"] = action;
  body["cardSetType"] = setType;
  body["listCards"] = Json::Value(Json::nullValue);
  if (cards && !cards->empty()) {
    Json::Value& list = body["listCards"];
    for (const Card* card : *cards) list.append(card->getCardId());
  }
  NativeHelper::sendRoomExtensionRequest(CommonConstant::GAME_CMD_PLAY_CARD,
                                         jsonread::writeStyled(body).c_str());
}

void TLMNRoomScene::buttonPlayClicked() {
  if (canChopOutOfTurn()) {
    const CardList chop = privateCardManager->getNextPokerSequenceCards();
    sendPlayCard(ACTION_PLAY_CARDS, CARD_SET_FOUR_PAIR_SEQUENCE, &chop);
    hidePlayButtons();
    GameUtils::playSoundEffect(SFX_SELECT);
    return;
  }
  if (!cardManager->isMyTurnAndNotTimeOut()) return;
  const CardList selected = privateCardManager->getSelectedCards();
  if (selected.empty()) {
    showToasMessage("Bạn cần chọn quân bài");
    return;
  }
  const PlayerCard* mine = cardManager->getMyPlayCard();
  const int action = mine ? mine->getCardAction() : 0;
  if (action != ACTION_LEAD_TURN && action != ACTION_FOLLOW_TURN) return;
  GameUtils::playSoundEffect(SFX_THROW_CARD);
  const CardList sorted = TienLenRules::sortByPower(selected);
  const CARD_SET_TYPE type = TienLenRules::getCardSetType(sorted);
  if (type != CARD_SET_NONE &&
      TienLenRules::checkCanAttackListCards(cardManager->getListLatestPlayingCards(),
                                            cardManager->getLatestCardSetType(), sorted, type)) {
    sendPlayCard(ACTION_PLAY_CARDS, type, &sorted);
    hidePlayButtons();
  } else {
    showToasMessage("Quân bài không hợp lệ");
  }
}

void TLMNRoomScene::buttonIgnoreClicked() {
  if (!cardManager->isMyTurnAndNotTimeOut()) return;
  const PlayerCard* mine = cardManager->getMyPlayCard();
  if (!mine || mine->getCardAction() != ACTION_FOLLOW_TURN) return;
  sendPlayCard(ACTION_PASS, CARD_SET_NONE, nullptr);
  hidePlayButtons();
}

void TLMNRoomScene::buttonBackClicked() {
  skeleton.exit.press();
}

void TLMNRoomScene::buttonMessageClicked() {
  skeleton.header.openChat();
}

void TLMNRoomScene::buttonStartClicked() {
  skeleton.start.press();
}

void TLMNRoomScene::buttonReOrderClicked() {
  GameUtils::playSoundEffect(SFX_SHUFFLING_CARD);
  privateCardManager->changeOrderCard();
}

void TLMNRoomScene::buttonAvatarClicked(PlayerInfoSprite* seat) {
  GameUtils::playSoundEffect(SFX_SELECT);
  PublicUserProfile* profile = seat ? seat->getPublicUserProfile() : nullptr;
  if (!profile) return;
  if (engine::Node* card = PlayerProfileLayer::create(profile)) addChild(card, Z_PROFILE);
}

void TLMNRoomScene::buttonPrivateCardClicked(int slotIndex) {
  bool playActive = false;
  if (!privateCardManager->selectByTap(slotIndex, *cardManager, myPlayerId(), playActive)) return;
  playButton->setShowActiveSign(playActive);
}

// ---- touches

int TLMNRoomScene::handSlotOfSprite(const engine::Node* sprite) const {
  for (size_t i = 0; i < handSlots.size(); ++i)
    if (handSlots[i]->getCardSprite() == sprite) return static_cast<int>(i);
  return -1;
}

engine::Node* TLMNRoomScene::getTouchSprite(const engine::Vec2& point) const {
  for (engine::Node* button : registeredButtons) {
    if (!button) continue;
    if (!GameUtils::isTouchOnMe(point, button, 1.f, 1.f)) continue;
    if (auto* labelled = dynamic_cast<TLMNButtonSprite*>(button))
      if (!labelled->isEnable()) return nullptr;
    return button;
  }
  if (taiXiuIcon && GameUtils::isTouchOnMe(point, taiXiuIcon, 1.f, 1.f)) return taiXiuIcon;
  if (cardManager->getState() == 1 && GameUtils::isTouchOnMe(point, reorderButton, 1.f, 1.f))
    return reorderButton;
  if (cardManager->isMyTurnAndNotTimeOut() && GameUtils::isTouchOnMe(point, playButton, 1.f, 1.f))
    return playButton;
  const int slot = privateCardManager->getTouchPrivateCard([&](int index) {
    return GameUtils::isTouchOnMe(point, handSlots[static_cast<size_t>(index)]->getCardSprite(), 1.f, 1.f);
  });
  if (slot >= 0) return handSlots[static_cast<size_t>(slot)]->getCardSprite();
  for (PlayerInfoSprite* widget : seatWidgets)
    if (GameUtils::isTouchOnMe(point, widget, 1.f, 1.f)) return widget;
  return nullptr;
}

void TLMNRoomScene::dispatchTouch(engine::Node* node) {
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
  } else if (node == taiXiuIcon) {
    buttonTaiXiuClicked(node);
  } else if (auto* widget = dynamic_cast<PlayerInfoSprite*>(node)) {
    buttonAvatarClicked(widget);
  } else {
    const int slot = handSlotOfSprite(node);
    if (slot >= 0) buttonPrivateCardClicked(slot);
  }
}

// ---- results

void TLMNRoomScene::scheduleGameResult(float delay) {
  unschedule(kGameResultKey);
  scheduleOnce([this](float) { processShowGameResult(); }, delay, kGameResultKey);
}

void TLMNRoomScene::processShowGameResult() {
  updateButtonStateForFinishGame();
  if (!cardManager->isPerfectEnding()) grayAllThrowCardInRound();
  hiddenAllThrowCardInPreviousRound();
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    if (!seat->isSpectator()) seatWidgets[i]->showGameResult(seat);
    if (i != 0) {
      const CardList& dust = seat->getListDustCards();
      const std::vector<OpenCardNode*>& row = openCardRows[i];
      for (size_t k = 0; k < row.size(); ++k) row[k]->displayForCard(k < dust.size() ? dust[k] : nullptr);
      cardBacks[i]->setVisible(false);
    } else if (!seat->isSpectator()) {
      const EFFECT_TYPE effect =
          CommonConstant::getEffectType(seat->getRank(), seat->getCardAction(), seat->getPerfectType());
      if (engine::Node* result = ResultLayer::create(effect)) {
        addChild(result, Z_RESULT_LAYER);
        result->runAction(
            engine::Sequence::create(engine::DelayTime::create(5.f), engine::RemoveSelf::create()));
      }
      privateCardManager->deselectAllCards();
    }
  }
}

void TLMNRoomScene::updateButtonStateForFinishGame() {
  hideActionButtons();
  privateCardManager->deselectAllCards();
}

void TLMNRoomScene::resetAllPlayerInfoSprite() {
  for (PlayerInfoSprite* widget : seatWidgets) widget->resetPlayerState();
}

void TLMNRoomScene::finishActionProgressTimer() {
  hidePlayButtons();
}

}  // namespace TienLenMienNam
