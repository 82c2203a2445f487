#pragma once
// The screen of one Tá Lả table (game type 0, four seats). It turns the room's game events
// into its board, seat and hand records, drives the client side of a game (waiting,
// count-down, the deal, the steps of each turn: draw or eat, throw, lay down, send; the end),
// checks the local player's moves before sending them and sends the table commands, chat and
// exit registration. The server deals, keeps the turn, judges every move and settles money.
//
// What every card room repeats (header, chat, exit registration, start widgets, seat
// binding, the deal sound, the touches, money labels) is the skeleton of the card-room base
// (cards::CardRoomScene), which also answers the events that only hand over to it; the room
// keeps Tá Lả's board handling, slots, buttons and layout.
//
// Sources: TalaRoomScene.cpp (entry, events, state machine, commands, touches),
// TalaRoomSceneGui.cpp (layout of the table), TalaRoomSceneEffects.cpp (deal, draws, eats,
// throws, lay-downs, sendings, money labels and results).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/RoomRegistry.h"
#include "games/cards/CardRoomScene.h"
#include "games/cards/RoomButton.h"
#include "games/cards/RoomLifecycle.h"
#include "games/tala/AppendInfo.h"
#include "games/tala/CardManager.h"
#include "games/tala/CardSetSprite.h"
#include "games/tala/OpenCardNode.h"
#include "games/tala/PrivateCardManager.h"

namespace TaLa {

class PlayerInfoSprite;

class TalaRoomScene : public cards::CardRoomScene {
 public:
  static constexpr int Z_RESULT_LAYER = 10;
  static constexpr int TAG_MONEY_LABEL = 100;  // + seat index
  static constexpr int THROW_SLOTS = 4;
  static constexpr int SCORE_SLOTS = 3;
  static constexpr int LOOSE_SLOTS = 10;
  static constexpr const char* COMMAND_PREFIX = "tala.";
  static constexpr const char* PING_COMMAND = "tala.ping";

  // The room of the room-join text inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson) { return Creator::createScene(roomJson); }
  static TalaRoomScene* create(const std::string& roomJson) { return Creator::create(roomJson); }
  // The room's entry of the room registry (game type 0).
  static RoomEntry roomEntry();
  const char* typeName() const override { return "TalaRoomScene"; }

  // ---- events
  void onUpdateGameRoomVariableBoardData(const char* text) override;
  void onReceivedPrivateCards(const char* text) override;
  void onRestartNewGame() override;

  // ---- buttons and taps
  // The select sound, then the exit registration of every card room.
  void buttonBackClicked();
  void buttonReOrderClicked();
  void buttonPlayClicked();
  void buttonCardSetClicked();
  void buttonPrivateCardClicked(int slotIndex);
  void processScoreCard();
  // The node a touch at point acts on, or null.
  engine::Node* getTouchSprite(const engine::Vec2& point) const;

  // ---- what the room shows (tests, host)
  CardManager* getCardManager() const { return cardManager.get(); }
  PrivateCardManager* getPrivateCardManager() const { return privateCardManager.get(); }
  PlayerInfoSprite* getPlayerInfoSprite(int seat) const { return seatWidgets.at(static_cast<size_t>(seat)); }
  cards::HiddenCardSprite* getCardBack(int seat) const { return cardBacks.at(static_cast<size_t>(seat)); }
  const std::vector<OpenCardNode*>& getThrowSlots(int seat) const {
    return throwSlots.at(static_cast<size_t>(seat));
  }
  const std::vector<OpenCardNode*>& getScoreSlots(int seat) const {
    return scoreSlots.at(static_cast<size_t>(seat));
  }
  const std::vector<OpenCardNode*>& getLooseSlots(int seat) const {
    return looseSlots.at(static_cast<size_t>(seat));
  }
  // Row r of the seat's grid of laid phỏm.
  const std::vector<OpenCardNode*>& getWinRow(int seat, int row) const {
    return winGrid.at(static_cast<size_t>(seat)).at(static_cast<size_t>(row));
  }
  OpenCardNode* getHandSlot(int index) const { return handSlots.at(static_cast<size_t>(index)); }
  cards::RoomButton* getReorderButton() const { return reorderButton; }
  cards::RoomButton* getPlayButton() const { return playButton; }
  CardSetSprite* getCardSet() const { return cardSet; }
  engine::Sprite* getEatMarker() const { return eatMarker; }
  OpenCardNode* getEatTarget() const { return eatTarget; }
  const AppendCardSet* getSuggestion() const { return suggestion.get(); }
  const std::vector<engine::Sprite*>& getSuggestionMarkers() const { return suggestionMarkers; }
  // The local turn with time left on the local clock.
  bool isMyTurnAndNotTimeOut() const;

 protected:
  using Creator = cards::RoomCreator<TalaRoomScene>;
  friend Creator;
  // The base screen's entry step has logged the entry: this room writes no second line.
  TalaRoomScene() : CardRoomScene(COMMAND_PREFIX, TaiXiuTable::AtRoomPrice, EntryStepLog::BaseScreensOnly) {}
  ~TalaRoomScene() override;

  using GameBaseLayer::init;
  bool init(const std::string& roomJson);

 private:
  // ---- layout (TalaRoomSceneGui.cpp)
  static void setCardMetrics();
  void createGUI();
  void createSeats();
  void createSeatSlots(int seat);
  void createButtons();
  void createHand();
  void createTouchListener();

  // ---- the state machine (TalaRoomScene.cpp)
  // The system error popup, its reason written to the log (the popup shows its fixed text).
  void reportSystemError(const char* text);
  int myAction() const;
  void updateDisplayBoardGameData();
  void updateReconnectState();
  void updatePlayerProgress();
  void representMyAction();
  void representAnotherPlayerAction(int seat);
  void updateButtonStateForFinishGame();
  void clearAppendInfoAndHiddenArrow();
  void clearEatTarget();
  void scheduleGameResult(float delay);
  void processShowGameResult();
  void processThrowCard();
  void processShowCard();
  void processNeedToAppendCard();
  void sendPlayCard(int action, const std::vector<int>& ids);
  void dispatchTouch(engine::Node* node);
  void showPlayButton(const char* text);
  OpenCardNode* lastFilledThrowSlot(int seat) const;
  OpenCardNode* firstEmptySlot(const std::vector<OpenCardNode*>& slots) const;
  OpenCardNode* appendTargetSlot(const AppendInfo& sending, int* seatOut = nullptr) const;

  // ---- slots and animations (TalaRoomSceneEffects.cpp)
  void updateDisplayForAllListThrowCards();
  void updateDisplayForAllListScoreCards();
  void updateDisplayForAllListWinCardSets();
  void showLooseCards(int seat);
  void playDeliveringInitCardEffect();
  void finishDeliveringInitCardEffect();
  void finishOpenPrivateCardEffect();
  void playGetACardFromCardSet(int seat);
  void playScoreACard(int seat, Card* card);
  void balanceThrowCard(int seat);
  void throwMyCard(Card* card);
  void throwAnotherCard(int seat, Card* card);
  void finishThrow();
  void playShowCard(int seat);
  void playAppendCard(int seat);
  void displayMoneyChange(int seat, float delay);
  engine::Sprite* flyCard(const std::string& picture, const engine::Vec2& from, float fromScale,
                          const engine::Vec2& to, float toScale, float delay, float time, bool remove);
  engine::Vec2 seatOrigin(int seat) const;
  // The scale of a card back at the table's card-back width.
  float backScale() const;

  // ---- state
  std::unique_ptr<CardManager> cardManager = std::make_unique<CardManager>();
  std::unique_ptr<PrivateCardManager> privateCardManager = std::make_unique<PrivateCardManager>();
  std::unique_ptr<AppendCardSet> suggestion;
  std::vector<engine::Sprite*> suggestionMarkers;  // children of the room
  OpenCardNode* eatTarget = nullptr;
  // The local turn ends at this frame time: the board's receipt plus its remaining time.
  double turnDeadline = 0;
  // A draw or an eat went out; the next board clears it.
  bool takeSent = false;

  // ---- widgets (children of the room)
  std::vector<PlayerInfoSprite*> seatWidgets;
  std::vector<cards::HiddenCardSprite*> cardBacks;  // seat 0: null
  std::vector<std::vector<OpenCardNode*>> throwSlots;
  std::vector<std::vector<OpenCardNode*>> scoreSlots;
  std::vector<std::vector<OpenCardNode*>> looseSlots;
  std::vector<std::vector<std::vector<OpenCardNode*>>> winGrid;
  std::vector<OpenCardNode*> handSlots;
  std::vector<engine::Node*> registeredButtons;
  cards::RoomButton* reorderButton = nullptr;
  cards::RoomButton* playButton = nullptr;
  CardSetSprite* cardSet = nullptr;
  engine::Sprite* eatMarker = nullptr;
};

}  // namespace TaLa
