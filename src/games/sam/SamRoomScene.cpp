#include "games/sam/SamRoomScene.h"

#include <json/json.h>

#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "framework/widgets/PublicChatMessage.h"
#include "framework/widgets/ResultLayer.h"
#include "games/cards/PlayedCards.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/SamButtonSprite.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace Sam {

namespace {

const char* const kGameResultKey = "processShowGameResult";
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

bool SamRoomScene::init(const std::string& roomJson) {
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

void SamRoomScene::onEnter() {
  GameBaseLayer::onEnter();
  skeleton.takeCharge();
}

void SamRoomScene::onExit() {
  skeleton.leave();
  GameBaseLayer::onExit();
}

void SamRoomScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  skeleton.startRoomPing("SamRoomScene");
}

void SamRoomScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  skeleton.deal.stopSound();
}

// ---- small helpers

void SamRoomScene::hidePlayButtons() {
  playButton->setVisible(false);
  passButton->setVisible(false);
}

void SamRoomScene::hideActionButtons() {
  hidePlayButtons();
  reorderButton->setVisible(false);
}

// ---- game events

void SamRoomScene::onUpdateGameRoomVariableListPlayer(const char* text) {
  skeleton.takePlayerList(text, *playerManager);
}

void SamRoomScene::onUpdateGameRoomVariableBoardData(const char* text) {
  if (!cards::readBoardData(this, text, [this](const std::string& json) {
        return cardManager->reSynchronize(json, myPlayerId());
      }))
    return;
  instantWinThrown.assign(CommonConstant::MAX_PLAYER, false);
  // A waiting board starts a new game's table: nothing of the old one still flies.
  if (cardManager->getState() == 0) skeleton.table.endLocalThrow();
  updateDisplayBoardGameData();
}

void SamRoomScene::onReceivedPrivateCards(const char* text) {
  engine::log("SamRoomScene::onReceivedPrivateCards\n%s", text ? text : "");
  if (!privateCardManager->reSynchronize(text)) return;
  if (!privateCardManager->isInitState()) return;
  // The deal.
  resetAllPlayerInfoSprite();
  hideActionButtons();
  privateCardManager->deselectAllCards();
  playDeliveringInitCardEffect();
  const int active = cardManager->getTotalActiveUsers();
  const std::string action = format("%s_%i", skeleton.join.moneyType == 1 ? "VIP" : "Basic",
                                    static_cast<int>(skeleton.join.room.price));
  NativeHelper::sendGoogleAnalyticsEvent("SamRoomScene", action.c_str(), format("Players_%i", active).c_str(),
                                         1);
  NativeHelper::sendGoogleAnalyticsEvent("SamRoomScene", action.c_str(), "ActivePlayer", active);
}

void SamRoomScene::onRestartNewGame() {
  engine::log("SamRoomScene::onRestartNewGame");
  started = false;
  // The table empties and a running deal stops: cards in flight never land, so the touches
  // and the deal sound they held come back here.
  skeleton.restart();
  deck->setVisible(false);
  instantWinThrown.assign(CommonConstant::MAX_PLAYER, false);
  const auto clearBacks = [this] {
    for (SamHiddenCardSprite* back : cardBacks) {
      back->setRemainCards(0);
      back->resetAllState();
      back->setVisible(false);
    }
  };
  clearBacks();
  privateCardManager->resetAllData();
  hideActionButtons();
  privateCardManager->deselectAllCards();
  for (size_t seat = 1; seat < openCardRows.size(); ++seat)
    for (OpenCardNode* slot : openCardRows[seat]) slot->displayForCard(nullptr);
  updatePlayerProgress();
  // The seats were refreshed from the last board of the finished game: its turn must not
  // bring the buttons, the card counts or a one-card alert back.
  hideActionButtons();
  clearBacks();
}

void SamRoomScene::onReceivedPublicMessage(const char* text) {
  skeleton.seats.routeChat(text, *playerManager);
}

bool SamRoomScene::onReceivedRegisterExit(const char* text) {
  const bool registered = GameBaseLayer::onReceivedRegisterExit(text);
  if (const char* toast = skeleton.exit.answer(text)) showToasMessage(toast);
  return registered;
}

void SamRoomScene::refreshMoney() {
  skeleton.seats.refreshMyMoney(*playerManager, myPlayerId(), getPublicUserProfile());
}

void SamRoomScene::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  refreshMoney();
  updateMyMoneyForTaiXiuGame();
}

void SamRoomScene::onCloseTaiXiuGame() {
  GameBaseLayer::onCloseTaiXiuGame();
  refreshMoney();
}

void SamRoomScene::onChangeMyOrderBet() {
  refreshMoney();
}

void SamRoomScene::buttonTaiXiuClicked(engine::Node*) {
  showTaiXiuGameLayer(skeleton.join.moneyType == 1 ? static_cast<int>(skeleton.join.room.price) : 0);
}

// ---- chat

void SamRoomScene::onSelectEmotion(int emotionId) {
  PublicChatMessage::sendEmotion(emotionId, myPlayerId());
}

void SamRoomScene::onFinishEditChatMessage(const char* text) {
  PublicChatMessage::sendText(text ? text : "", myPlayerId());
}

// ---- board update

void SamRoomScene::updateDisplayBoardGameData() {
  const int state = cardManager->getState();
  if (state == 0) {
    const int mine = skeleton.seats.seatOf(*playerManager, myPlayerId());
    if (mine >= 0) {
      const bool owner = playerManager->getListPlayers()[static_cast<size_t>(mine)]->isRoomOwner();
      skeleton.start.update(owner, playerManager->getTotalUsers(), cardManager->getCountDownTime());
    }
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
    } else if (i == 0) {
      // Seat 0's refresh (or the one after the local throw lands) covers every seat.
      if (cardManager->isEndGame()) {
        hideActionButtons();
        privateCardManager->deselectAllCards();
        if (!perfect) {
          updatePlayerProgress();
          scheduleGameResult(0.5f);
        } else if (!isDealing()) {
          updatePlayerProgress();
        }
      } else {
        updateButtonState();
        updatePlayerProgress();
      }
    }
  }
}

void SamRoomScene::representAnotherPlayerAction(int seat) {
  const PlayerCard* record = cardManager->getPlayCard(seat);
  if (record && record->getCardAction() == ACTION_PLAY_CARDS)
    throwAnotherCard(seat, cards::flattenSets(record->getListActionCards()));
}

void SamRoomScene::representMyAction() {
  const PlayerCard* record = cardManager->getMyPlayCard();
  if (record && record->getCardAction() == ACTION_PLAY_CARDS)
    throwMyCard(cards::flattenSets(record->getListActionCards()));
}

void SamRoomScene::updatePlayerProgress() {
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    if (seat->getCardAction() == ACTION_LEAD_TURN) grayAllThrowCardInRound();
    if (seat->is2Ending()) seatWidgets[i]->showEndWith2(seat);
    // An instant win lays the seat's cards once; the landing refreshes the seats again.
    const bool throwsInstantWin = seat->getCardAction() == ACTION_PERFECT_WIN && !instantWinThrown[i];
    if (throwsInstantWin) instantWinThrown[i] = true;
    if (i != 0) {
      if (throwsInstantWin)
        throwAnotherCard(static_cast<int>(i), cards::flattenSets(seat->getListActionCards()));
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
    if (throwsInstantWin) throwMyCard(cards::flattenSets(seat->getListActionCards()));
  }
}

// ---- reconnect and buttons

void SamRoomScene::updateReconnectState() {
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

void SamRoomScene::updateButtonState() {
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
    switch (mine->getCardAction()) {
      case ACTION_ANNOUNCE_TURN:
        playButton->setLabelName(kAnnounceLabel);
        passButton->setLabelName(kDeclineLabel);
        for (SamButtonSprite* button : {playButton, passButton}) {
          button->setVisible(true);
          button->setIsEnable(true);
          button->setShowActiveSign(false);
        }
        break;
      case ACTION_LEAD_TURN: {
        const CardList selected = privateCardManager->getSelectedCards();
        playButton->setLabelName(kPlayLabel);
        playButton->setVisible(true);
        playButton->setIsEnable(true);
        playButton->setShowActiveSign(!selected.empty() &&
                                      SamRules::getCardSetType(selected) != CARD_SET_NONE);
        passButton->setLabelName(kPassLabel);
        passButton->setVisible(true);
        passButton->setIsEnable(false);
        passButton->setShowActiveSign(false);
        break;
      }
      case ACTION_FOLLOW_TURN:
        passButton->setLabelName(kPassLabel);
        passButton->setVisible(true);
        passButton->setIsEnable(true);
        passButton->setShowActiveSign(false);
        playButton->setLabelName(kPlayLabel);
        playButton->setVisible(true);
        if (privateCardManager->checkPrivateCardCanAttack(table, tableType)) {
          playButton->setIsEnable(true);
          playButton->setShowActiveSign(privateCardManager->checkSelectingCardCanAttack(table, tableType));
        } else {
          playButton->setIsEnable(false);
          passButton->setShowActiveSign(true);
        }
        break;
      default:
        break;
    }
  } else if (mine && mine->isSpectator()) {
    reorderButton->setVisible(false);
  } else {
    // A hand that is empty or ended with a 2 has nothing left to order.
    reorderButton->setVisible(mine && mine->getRemainCard() != 0 && !mine->is2Ending());
    hidePlayButtons();
  }
}

// ---- commands

void SamRoomScene::sendPlayCard(int action, int setType, const CardList* cards) {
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

void SamRoomScene::buttonPlayClicked() {
  // Sâm has no play out of turn.
  if (!cardManager->isMyTurnAndNotTimeOut()) return;
  const PlayerCard* mine = cardManager->getMyPlayCard();
  const int action = mine ? mine->getCardAction() : 0;
  if (action == ACTION_ANNOUNCE_TURN) {
    sendPlayCard(ACTION_ANNOUNCE_SAM, CARD_SET_NONE, nullptr);
    hidePlayButtons();
    GameUtils::playSoundEffect(SFX_SELECT);
    return;
  }
  const CardList selected = privateCardManager->getSelectedCards();
  if (selected.empty()) {
    showToasMessage("Bạn cần chọn quân bài");
    return;
  }
  if (action != ACTION_LEAD_TURN && action != ACTION_FOLLOW_TURN) return;
  GameUtils::playSoundEffect(SFX_THROW_CARD);
  CardList sorted = SamRules::sortByPower(selected);
  const CARD_SET_TYPE type = SamRules::getCardSetType(sorted);
  if (type != CARD_SET_NONE &&
      SamRules::checkCanAttackListCards(cardManager->getListLatestPlayingCards(),
                                        cardManager->getLatestCardSetType(), sorted, type)) {
    // A run goes out in its natural order (A-2-3 as A, 2, 3), any other set by power.
    if (type == CARD_SET_SEQUENCE) SamRules::orderSequence(sorted);
    sendPlayCard(ACTION_PLAY_CARDS, type, &sorted);
    hidePlayButtons();
  } else {
    showToasMessage("Quân bài không hợp lệ");
  }
}

void SamRoomScene::buttonIgnoreClicked() {
  if (!cardManager->isMyTurnAndNotTimeOut()) return;
  const PlayerCard* mine = cardManager->getMyPlayCard();
  const int action = mine ? mine->getCardAction() : 0;
  if (action == ACTION_FOLLOW_TURN)
    sendPlayCard(ACTION_PASS, CARD_SET_NONE, nullptr);
  else if (action == ACTION_ANNOUNCE_TURN)
    sendPlayCard(ACTION_DECLINE_SAM, CARD_SET_NONE, nullptr);
  else
    return;
  hidePlayButtons();
}

void SamRoomScene::buttonBackClicked() {
  skeleton.exit.press();
}

void SamRoomScene::buttonMessageClicked() {
  skeleton.header.openChat();
}

void SamRoomScene::buttonStartClicked() {
  skeleton.start.press();
}

void SamRoomScene::buttonReOrderClicked() {
  GameUtils::playSoundEffect(SFX_SHUFFLING_CARD);
  privateCardManager->changeOrderCard();
}

void SamRoomScene::buttonAvatarClicked(PlayerInfoSprite* seat) {
  GameUtils::playSoundEffect(SFX_SELECT);
  PublicUserProfile* profile = seat ? seat->getPublicUserProfile() : nullptr;
  if (!profile) return;
  if (engine::Node* card = PlayerProfileLayer::create(profile)) addChild(card, Z_PROFILE);
}

void SamRoomScene::buttonPrivateCardClicked(int slotIndex) {
  bool playActive = false;
  // During the announcement a tap only toggles the card.
  if (privateCardManager->selectByTap(slotIndex, *cardManager, myPlayerId(), playActive) ==
      PrivateCardManager::TapOutcome::Evaluated)
    playButton->setShowActiveSign(playActive);
}

// ---- touches

int SamRoomScene::handSlotOfSprite(const engine::Node* sprite) const {
  for (size_t i = 0; i < handSlots.size(); ++i)
    if (handSlots[i]->getCardSprite() == sprite) return static_cast<int>(i);
  return -1;
}

engine::Node* SamRoomScene::getTouchSprite(const engine::Vec2& point) const {
  for (engine::Node* button : registeredButtons) {
    if (!button) continue;
    if (!GameUtils::isTouchOnMe(point, button, 1.f, 1.f)) continue;
    if (auto* labelled = dynamic_cast<SamButtonSprite*>(button))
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

void SamRoomScene::dispatchTouch(engine::Node* node) {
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

void SamRoomScene::scheduleGameResult(float delay) {
  unschedule(kGameResultKey);
  scheduleOnce([this](float) { processShowGameResult(); }, delay, kGameResultKey);
}

void SamRoomScene::processShowGameResult() {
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

void SamRoomScene::updateButtonStateForFinishGame() {
  hideActionButtons();
  privateCardManager->deselectAllCards();
}

void SamRoomScene::resetAllPlayerInfoSprite() {
  for (PlayerInfoSprite* widget : seatWidgets) widget->resetPlayerState();
}

void SamRoomScene::finishActionProgressTimer() {
  hidePlayButtons();
}

}  // namespace Sam
