#include "games/tienlen/TLMNRoomScene.h"

#include <json/json.h>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/cards/RecordReading.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "framework/widgets/PublicChatMessage.h"
#include "framework/widgets/ResultLayer.h"
#include "games/tienlen/RoomSharedWidgets.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "core/JsonRead.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"
#include "model/RoomConfig.h"

namespace TienLenMienNam {

namespace {

const engine::Color3B kPressedTint(128, 128, 128);
const char* const kCountDownKey = "startCountDown";
const char* const kGameResultKey = "processShowGameResult";
const char* const kExitAnswerKey = "registerExitAnswer";
// An exit registration the server has not answered within this time is taken as lost.
constexpr float kExitAnswerTimeout = 10.f;

// Unpacks a compressed payload; false when it is not Base64 of a whole zlib stream.
bool unpack(const char* text, std::string& out) {
  try {
    out = GameUtils::decompressZlibBase64(text);
    return true;
  } catch (const PayloadError&) {
    return false;
  }
}

}  // namespace

// ---- creation

engine::Scene* TLMNRoomScene::createScene(const std::string& roomJson) {
  TLMNRoomScene* room = create(roomJson);
  if (!room) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(room);
  return scene;
}

TLMNRoomScene* TLMNRoomScene::create(const std::string& roomJson) {
  auto* room = new TLMNRoomScene();
  if (!room->init(roomJson)) {
    delete room;
    return nullptr;
  }
  room->autorelease();
  return room;
}

TLMNRoomScene::~TLMNRoomScene() {
  if (GlobalConstant::curGameLayer == this) GlobalConstant::curGameLayer = nullptr;
  for (engine::Sprite* card : currentRoundCards) card->release();
  for (engine::Sprite* card : previousRoundCards) card->release();
  for (engine::Sprite* card : dealtHandCards) card->release();
  delete privateCardManager;
  delete cardManager;
  delete playerManager;
}

bool TLMNRoomScene::init(const std::string& roomJson) {
  if (!GameBaseLayer::init()) return false;
  countDown = 0;
  started = dealing = exitRegistered = exitRequestInFlight = false;
  pressedNode = nullptr;
  playerManager = new PlayerManager();
  cardManager = new CardManager();
  privateCardManager = new PrivateCardManager();
  privateCardManager->setErrorReporter([this](int code, const std::string& text) { showSystemError(code, text.c_str()); });
  parseInitRoomInfo(roomJson);
  createChatPanel();
  setCardMetrics();
  createGUI();
  createTouchListener();
  return true;
}

void TLMNRoomScene::onEnter() {
  GameBaseLayer::onEnter();
  GlobalConstant::curGameLayer = this;
}

void TLMNRoomScene::onExit() {
  if (GlobalConstant::curGameLayer == this) GlobalConstant::curGameLayer = nullptr;
  GameBaseLayer::onExit();
}

void TLMNRoomScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  logStep("onEnterTransitionDidFinish");
  scheduleSendPingPackageToRoom();
  NativeHelper::updateTrackingScreenViewName("TLMNRoomScene");
}

void TLMNRoomScene::onExitTransitionDidStart() {
  GameBaseLayer::onExitTransitionDidStart();
  stopDealSound();
}

// ---- small helpers

int64_t TLMNRoomScene::myPlayerId() const {
  PublicUserProfile* me = getPublicUserProfile();
  return me ? me->getPlayerId() : 0;
}

bool TLMNRoomScene::playersHoldMe() const {
  return playerManager->getPlayerIndexByPlayerId(static_cast<int32_t>(myPlayerId())) >= 0;
}

bool TLMNRoomScene::isTouchEnabled() const { return touchListener && touchListener->isEnabled(); }

void TLMNRoomScene::hidePlayButtons() {
  playButton->setVisible(false);
  passButton->setVisible(false);
}

void TLMNRoomScene::hideActionButtons() {
  hidePlayButtons();
  reorderButton->setVisible(false);
}

CardList TLMNRoomScene::flatten(const std::vector<CardList>& sets) {
  CardList all;
  for (const CardList& set : sets) all.insert(all.end(), set.begin(), set.end());
  return all;
}

// ---- game events

void TLMNRoomScene::onUpdateGameRoomVariableListPlayer(const char* text) {
  std::string json;
  const bool unpacked = unpack(text, json);
  engine::log("TLMNRoomScene::onUpdateGameRoomVariableListPlayer\n%s", json.c_str());
  if (!unpacked || !playerManager->reSynchronize(json.c_str(), static_cast<int32_t>(myPlayerId()))) {
    showSystemErrorAndLogOut(-1, "Wrong onUpdateGameRoomVariableListPlayer");
    return;
  }
  // Every widget is bound again: the list replaced the records the widgets showed.
  const std::vector<PlayerInfo*>& players = playerManager->getListPlayers();
  for (size_t i = 0; i < seatWidgets.size(); ++i) {
    if (i < players.size())
      seatWidgets[i]->displayForProfileInfo(players[i], static_cast<int>(i));
    else
      seatWidgets[i]->clearPlayer();
  }
}

void TLMNRoomScene::onUpdateGameRoomVariableBoardData(const char* text) {
  std::string json;
  const bool unpacked = unpack(text, json);
  engine::log("TLMNRoomScene::onUpdateGameRoomVariableBoardData\n%s", json.c_str());
  if (!unpacked || !cardManager->reSynchronize(json, myPlayerId()) || cardManager->getListPlayerCards().empty()) {
    showSystemErrorAndLogOut(-1, "Wrong onUpdateGameRoomVariableBoardData");
    return;
  }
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
  const int active = cardManager->getTotalActiveUsers();
  const std::string action =
      format("%s_%i", moneyType == 1 ? "VIP" : "Basic", roomConfig ? static_cast<int>(roomConfig->getPrice()) : 0);
  NativeHelper::sendGoogleAnalyticsEvent("TLMNRoomScene", action.c_str(), format("Players_%i", active).c_str(), 1);
  NativeHelper::sendGoogleAnalyticsEvent("TLMNRoomScene", action.c_str(), "ActivePlayer", active);
}

void TLMNRoomScene::onRestartNewGame() {
  engine::log("TLMNRoomScene::onRestartNewGame");
  started = false;
  for (TLMNHiddenCardSprite* back : cardBacks) {
    back->setRemainCards(0);
    back->setVisible(false);
  }
  privateCardManager->resetAllData();
  clearTableCards();
  deck->setVisible(false);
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
  Json::Value root;
  if (!cards::parseObject(text ? text : "", root)) return;
  jsonread::Reader reader(root);
  int msgType = 0;
  reader.read("msgType", msgType, 0);
  if (!reader.ok()) return;
  // The id is written as text; a number is taken as well.
  const Json::Value& id = root["playerId"];
  int64_t claimed = 0;
  if (id.isString())
    claimed = GameUtils::convertStringToLong(id.asString());
  else if (id.isIntegral())
    claimed = id.asInt64();
  else
    return;
  int64_t sender = claimed;
  // The Java part stamps the game server's sender of the message as "senderId"; the body's
  // "playerId" is written by the sending client and must agree with it.
  if (root.isMember("senderId")) {
    const Json::Value& stamp = root["senderId"];
    if (stamp.isIntegral())
      sender = stamp.asInt64();
    else if (stamp.isString())
      sender = GameUtils::convertStringToLong(stamp.asString());
    else
      return;
    if (sender != claimed) return;
  }
  const int seat = playerManager->getPlayerIndexByPlayerId(static_cast<int32_t>(sender));
  if (seat < 0 || static_cast<size_t>(seat) >= seatWidgets.size()) return;
  if (msgType == 1) {
    int emotion = -1;
    reader.read("emotionId", emotion, -1);
    if (reader.ok() && emotion >= 0) seatWidgets[static_cast<size_t>(seat)]->showEmotion(emotion);
  } else if (msgType == 2) {
    std::string message;
    reader.read("msg", message, "");
    if (reader.ok() && !message.empty()) seatWidgets[static_cast<size_t>(seat)]->showChatMessage(message);
  }
}

bool TLMNRoomScene::onReceivedRegisterExit(const char* text) {
  Json::Value answer;
  const bool readable = cards::parseObject(text ? text : "", answer);
  const bool registered = GameBaseLayer::onReceivedRegisterExit(text);
  unschedule(kExitAnswerKey);
  exitRequestInFlight = false;
  if (!readable) return false;  // the base has shown the error
  // The server's answer is the state: a refused request leaves the player seated.
  exitRegistered = registered;
  applyExitButtonPicture();
  showToasMessage(registered ? "Đăng ký rời phòng thành công" : "Huỷ đăng ký rời phòng");
  return registered;
}

void TLMNRoomScene::refreshMoney() {
  const int seat = playerManager->getPlayerIndexByPlayerId(static_cast<int32_t>(myPlayerId()));
  if (seat < 0) return;
  PlayerInfo* mine = playerManager->getListPlayers()[static_cast<size_t>(seat)];
  mine->synchronizeMyMoney(getPublicUserProfile());
  if (seat == 0) seatWidgets[0]->displayForProfileInfo(mine, 0);
}

void TLMNRoomScene::onChangePublicProfileInfo(const char* text) {
  GameBaseLayer::onChangePublicProfileInfo(text);
  refreshMoney();
  if (roomSharedWidgets().updateMyMoneyForTaiXiuGame) roomSharedWidgets().updateMyMoneyForTaiXiuGame(this);
}

void TLMNRoomScene::onCloseTaiXiuGame() {
  GameBaseLayer::onCloseTaiXiuGame();
  refreshMoney();
}

void TLMNRoomScene::onChangeMyOrderBet() { refreshMoney(); }

void TLMNRoomScene::buttonTaiXiuClicked(engine::Node*) {
  if (!roomSharedWidgets().showTaiXiuGameLayer) return;
  const int price = moneyType == 1 && roomConfig ? static_cast<int>(roomConfig->getPrice()) : 0;
  roomSharedWidgets().showTaiXiuGameLayer(this, price);
}

// ---- chat

void TLMNRoomScene::onSelectEmotion(int emotionId) { PublicChatMessage::sendEmotion(emotionId, myPlayerId()); }

void TLMNRoomScene::onFinishEditChatMessage(const char* text) {
  PublicChatMessage::sendText(text ? text : "", myPlayerId());
}

// ---- board update

void TLMNRoomScene::updateDisplayBoardGameData() {
  const int state = cardManager->getState();
  if (state == 0) {
    if (playersHoldMe()) {
      countDown = cardManager->getCountDownTime();
      updateStartStatus(playerManager->checkPlayerIsRoomOwner(static_cast<int32_t>(myPlayerId())),
                        playerManager->getTotalUsers());
    }
    for (PlayerInfoSprite* widget : seatWidgets) widget->finishShowResultEffect();
    return;
  }
  if (state != 1) return;
  if (cardManager->isReconnect()) updateReconnectState();
  if (!started) {
    // The first board of a game only marks the start.
    started = true;
    hideStartWidgets();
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
      } else if (!dealing) {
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
    case ACTION_PLAY_CARDS: throwAnotherCard(seat, flatten(record->getListActionCards())); break;
    case ACTION_LEAD_TURN:
    case ACTION_FOLLOW_TURN:
    case ACTION_PASS: updatePlayerProgress(); break;
    default: break;
  }
}

void TLMNRoomScene::representMyAction() {
  const PlayerCard* record = cardManager->getMyPlayCard();
  if (!record) return;
  switch (record->getCardAction()) {
    case ACTION_PLAY_CARDS: throwMyCard(flatten(record->getListActionCards())); break;
    case ACTION_LEAD_TURN:
    case ACTION_FOLLOW_TURN:
    case ACTION_PASS: updatePlayerProgress(); break;
    default: break;
  }
}

void TLMNRoomScene::updatePlayerProgress() {
  const std::vector<PlayerCard*>& seats = cardManager->getListPlayerCards();
  for (size_t i = 0; i < seats.size() && i < seatWidgets.size(); ++i) {
    const PlayerCard* seat = seats[i];
    if (seat->isHoldingUser()) continue;
    if (seat->getCardAction() == ACTION_LEAD_TURN) grayAllThrowCardInRound();
    if (i != 0) {
      if (seat->getCardAction() == ACTION_PERFECT_WIN) throwAnotherCard(static_cast<int>(i), flatten(seat->getListActionCards()));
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
    if (seat->getCardAction() == ACTION_PERFECT_WIN) throwMyCard(flatten(seat->getListActionCards()));
  }
}

// ---- start status and count-down

void TLMNRoomScene::stopCountDown() { unschedule(kCountDownKey); }

void TLMNRoomScene::hideStartWidgets() {
  stopCountDown();
  statusText->setVisible(false);
  countDownLabel->setVisible(false);
  startButton->setVisible(false);
}

void TLMNRoomScene::updateStartStatus(bool isOwner, int playerCount) {
  if (playerCount <= 1) {
    hideStartWidgets();
    return;
  }
  if (playerCount == 2) {
    stopCountDown();
    countDownLabel->setVisible(false);
    statusText->setString("Xin đợi người khác vào chơi");
    statusText->setVisible(true);
    startButton->setVisible(isOwner);
    return;
  }
  statusText->setString("Ván đấu sẽ bắt đầu sau:");
  statusText->setVisible(true);
  countDownLabel->setString(format("%i", countDown));
  countDownLabel->setVisible(true);
  startButton->setVisible(isOwner);
  schedule(
      [this](float) {
        --countDown;
        if (countDown >= 1) {
          countDownLabel->setString(format("%i", countDown));
        } else {
          hideStartWidgets();
        }
      },
      1.f, kCountDownKey);
}

// ---- reconnect and buttons

void TLMNRoomScene::updateReconnectState() {
  started = true;
  hideStartWidgets();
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
                                    TienLenRules::getCardSetType(TienLenRules::sortByPower(selected)) != CARD_SET_NONE);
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
         cardManager->getLatestPlayerId() != myPlayerId() && cardManager->getLatestCardSetType() != CARD_SET_NONE &&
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
  NativeHelper::sendRoomExtensionRequest(CommonConstant::GAME_CMD_PLAY_CARD, jsonread::writeStyled(body).c_str());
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
  if (type != CARD_SET_NONE && TienLenRules::checkCanAttackListCards(cardManager->getListLatestPlayingCards(),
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

void TLMNRoomScene::applyExitButtonPicture() {
  backButton->setSpriteFrame(exitRegistered ? "exit_btn_select.png" : "exit_btn.png");
}

void TLMNRoomScene::buttonBackClicked() {
  if (exitRequestInFlight) return;
  exitRequestInFlight = true;
  const bool wanted = !exitRegistered;
  const bool confirmed = exitRegistered;
  exitRegistered = wanted;
  applyExitButtonPicture();
  Json::Value body(Json::objectValue);
  body["isRegisterExit"] = wanted;
  NativeHelper::sendRoomExtensionRequest(CommonConstant::GAME_CMD_REGISTER_TO_EXIT, jsonread::writeStyled(body).c_str());
  // A lost answer must not lock the button: the last state the server confirmed comes back.
  scheduleOnce(
      [this, confirmed](float) {
        exitRequestInFlight = false;
        exitRegistered = confirmed;
        applyExitButtonPicture();
      },
      kExitAnswerTimeout, kExitAnswerKey);
}

void TLMNRoomScene::buttonMessageClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (chatPanel) chatPanel->setVisible(true);
}

void TLMNRoomScene::buttonStartClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  NativeHelper::sendRoomExtensionRequest(CommonConstant::GAME_CMD_START_GAME);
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
    if (!GameUtils::isTouchOnMe(point, button, 1.f, 1.f)) continue;
    if (auto* labelled = dynamic_cast<TLMNButtonSprite*>(button))
      if (!labelled->isEnable()) return nullptr;
    return button;
  }
  if (taiXiuIcon && GameUtils::isTouchOnMe(point, taiXiuIcon, 1.f, 1.f)) return taiXiuIcon;
  if (cardManager->getState() == 1 && GameUtils::isTouchOnMe(point, reorderButton, 1.f, 1.f)) return reorderButton;
  if (cardManager->isMyTurnAndNotTimeOut() && GameUtils::isTouchOnMe(point, playButton, 1.f, 1.f)) return playButton;
  const int slot = privateCardManager->getTouchPrivateCard(
      [&](int index) { return GameUtils::isTouchOnMe(point, handSlots[static_cast<size_t>(index)]->getCardSprite(), 1.f, 1.f); });
  if (slot >= 0) return handSlots[static_cast<size_t>(slot)]->getCardSprite();
  for (PlayerInfoSprite* widget : seatWidgets)
    if (GameUtils::isTouchOnMe(point, widget, 1.f, 1.f)) return widget;
  return nullptr;
}

void TLMNRoomScene::setPressedTint(engine::Node* node, bool pressed) {
  if (!node) return;
  if (pressed) {
    GameUtils::applyColorEffect(node, kPressedTint);
  } else if (auto* labelled = dynamic_cast<TLMNButtonSprite*>(node)) {
    labelled->setIsEnable(labelled->isEnable());
  } else {
    GameUtils::applyColorEffect(node, engine::Color3B::white());
  }
}

bool TLMNRoomScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  engine::log("TLMNRoomScene::onTouchBegan - START");
  setPressedTint(pressedNode, false);
  pressedNode = getTouchSprite(touch->getLocation());
  setPressedTint(pressedNode, true);
  engine::log("TLMNRoomScene::onTouchBegan - END");
  return true;
}

void TLMNRoomScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  engine::log("TLMNRoomScene::onTouchMoved - START");
  if (pressedNode && !GameUtils::isTouchOnMe(touch->getLocation(), pressedNode, 1.f, 1.f)) {
    setPressedTint(pressedNode, false);
    pressedNode = nullptr;
  }
  engine::log("TLMNRoomScene::onTouchMoved - END");
}

void TLMNRoomScene::dispatchTouch(engine::Node* node) {
  if (node == backButton) {
    GameUtils::playSoundEffect(SFX_BACK);
    buttonBackClicked();
  } else if (node == chatButton) {
    buttonMessageClicked();
  } else if (node == startButton) {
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

void TLMNRoomScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
  engine::log("TLMNRoomScene::onTouchEnded - START");
  engine::Node* node = pressedNode;
  pressedNode = nullptr;
  if (node && GameUtils::isTouchOnMe(touch->getLocation(), node, 1.f, 1.f)) {
    node->retain();
    dispatchTouch(node);
    setPressedTint(node, false);
    node->release();
  } else {
    setPressedTint(node, false);
  }
  engine::log("TLMNRoomScene::onTouchEnded - END");
}

void TLMNRoomScene::onTouchCancelled(engine::Touch*, engine::Event*) {
  engine::log("TLMNRoomScene::onTouchCancelled - START");
  setPressedTint(pressedNode, false);
  pressedNode = nullptr;
  engine::log("TLMNRoomScene::onTouchCancelled - END");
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
      const EFFECT_TYPE effect = CommonConstant::getEffectType(seat->getRank(), seat->getCardAction(), seat->getPerfectType());
      if (engine::Node* result = ResultLayer::create(effect)) {
        addChild(result, Z_RESULT_LAYER);
        result->runAction(engine::Sequence::create(engine::DelayTime::create(5.f), engine::RemoveSelf::create()));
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

void TLMNRoomScene::finishActionProgressTimer() { hidePlayButtons(); }

}  // namespace TienLenMienNam
