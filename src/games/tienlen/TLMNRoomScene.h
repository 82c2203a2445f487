#pragma once
// The screen of one Tiến Lên Miền Nam table (game type 1, four seats). It turns the room's
// game events into its board, seat and hand records, drives the on-screen state (waiting,
// count-down, dealing, playing, results), checks the player's plays with the card rules
// before sending them, and sends the table commands, chat and exit registration. The
// server deals, keeps the turn, judges every play and settles the money.
//
// Sources: TLMNRoomScene.cpp (entry, events, state machine, commands, touches),
// TLMNRoomSceneGui.cpp (layout of the table), TLMNRoomSceneEffects.cpp (deal, throws,
// effects, money labels and results).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/ChatDelegate.h"
#include "games/tienlen/CardManager.h"
#include "games/tienlen/PrivateCardManager.h"

class PlayerManager;
class RoomConfig;

namespace TienLenMienNam {

class OpenCardNode;
class PlayerInfoSprite;
class TLMNButtonSprite;
class TLMNHiddenCardSprite;

class TLMNRoomScene : public GameBaseLayer, public ChatDelegate {
 public:
  static constexpr int Z_CHAT_PANEL = 5;
  static constexpr int Z_RESULT_LAYER = 10;
  static constexpr int Z_PROFILE = 9;
  static constexpr int TAG_MONEY_LABEL = 100;  // + seat index
  static constexpr const char* PING_COMMAND = "tlmn.ping";

  // The room of the room-join text inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson);
  static TLMNRoomScene* create(const std::string& roomJson);
  const char* typeName() const override { return "TLMNRoomScene"; }

  // ---- events
  void onCloseTaiXiuGame() override;
  void onChangeMyOrderBet() override;
  void onChangePublicProfileInfo(const char* text) override;
  void onUpdateGameRoomVariableListPlayer(const char* text) override;
  void onUpdateGameRoomVariableBoardData(const char* text) override;
  void onReceivedPrivateCards(const char* text) override;
  void onRestartNewGame() override;
  void onReceivedPublicMessage(const char* text) override;
  bool onReceivedRegisterExit(const char* text) override;
  void buttonTaiXiuClicked(engine::Node* sender) override;
  // What the chat panel reports.
  void onSelectEmotion(int emotionId) override;
  void onFinishEditChatMessage(const char* text) override;

  // ---- buttons
  void buttonBackClicked();
  void buttonMessageClicked();
  void buttonStartClicked();
  void buttonReOrderClicked();
  void buttonPlayClicked();
  void buttonIgnoreClicked();
  void buttonAvatarClicked(PlayerInfoSprite* seat);
  void buttonPrivateCardClicked(int slotIndex);
  // The node a touch at point acts on, or null.
  engine::Node* getTouchSprite(const engine::Vec2& point) const;

  // ---- what the room shows (tests, host)
  RoomConfig* getRoomConfig() const { return roomConfig; }
  PlayerManager* getPlayerManager() const { return playerManager; }
  CardManager* getCardManager() const { return cardManager; }
  PrivateCardManager* getPrivateCardManager() const { return privateCardManager; }
  PlayerInfoSprite* getPlayerInfoSprite(int seat) const { return seatWidgets.at(static_cast<size_t>(seat)); }
  TLMNHiddenCardSprite* getHiddenCardSprite(int seat) const { return cardBacks.at(static_cast<size_t>(seat)); }
  const std::vector<OpenCardNode*>& getOpenCardRow(int seat) const { return openCardRows.at(static_cast<size_t>(seat)); }
  OpenCardNode* getHandSlot(int index) const { return handSlots.at(static_cast<size_t>(index)); }
  engine::Sprite* getBackButton() const { return backButton; }
  engine::Sprite* getChatButton() const { return chatButton; }
  engine::Sprite* getReorderButton() const { return reorderButton; }
  TLMNButtonSprite* getPassButton() const { return passButton; }
  TLMNButtonSprite* getPlayButton() const { return playButton; }
  engine::Sprite* getStartButton() const { return startButton; }
  engine::Label* getStatusText() const { return statusText; }
  engine::Label* getCountDownLabel() const { return countDownLabel; }
  engine::Sprite* getDeck() const { return deck; }
  engine::Node* getChatPanel() const { return chatPanel; }
  const std::vector<engine::Sprite*>& getCurrentRoundCards() const { return currentRoundCards; }
  const std::vector<engine::Sprite*>& getPreviousRoundCards() const { return previousRoundCards; }
  int getCountDown() const { return countDown; }
  bool isStarted() const { return started; }
  bool isDealing() const { return dealing; }
  bool isExitRegistered() const { return exitRegistered; }
  bool isExitRequestInFlight() const { return exitRequestInFlight; }
  bool isTouchEnabled() const;
  unsigned getDealSoundId() const { return dealSoundId; }

 protected:
  TLMNRoomScene() = default;
  ~TLMNRoomScene() override;

  bool init(const std::string& roomJson);
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

 private:
  // ---- entry and layout (TLMNRoomSceneGui.cpp)
  void parseInitRoomInfo(const std::string& roomJson);
  void createHeader(const std::string& roomName, int moneyType);
  void createChatPanel();
  static void setCardMetrics();
  void createGUI();
  void createListPlayerOnBoard();
  void createCardSet();
  void createStarterGUI();
  void createHand();
  void createTouchListener();

  // ---- the state machine (TLMNRoomScene.cpp)
  int64_t myPlayerId() const;
  bool playersHoldMe() const;
  void updateDisplayBoardGameData();
  void updateStartStatus(bool isOwner, int playerCount);
  void stopCountDown();
  void hideStartWidgets();
  void updateReconnectState();
  void updateButtonState();
  void updateButtonStateForPokerNextSequence();
  bool canChopOutOfTurn() const;
  void representAnotherPlayerAction(int seat);
  void representMyAction();
  void updatePlayerProgress();
  void refreshMoney();
  void hidePlayButtons();
  void hideActionButtons();
  void sendPlayCard(int action, int setType, const CardList* cards);
  void scheduleGameResult(float delay);
  void processShowGameResult();
  void setPressedTint(engine::Node* node, bool pressed);
  void dispatchTouch(engine::Node* node);
  int handSlotOfSprite(const engine::Node* sprite) const;
  void applyExitButtonPicture();

  // ---- animations (TLMNRoomSceneEffects.cpp)
  void playDeliveringInitCardEffect();
  void finishDeliveringInitCardEffect();
  void playOpenPrivateCardEffect(int index, engine::Sprite* flyingCard);
  void finishOpenPrivateCardEffect();
  void finishDealWithoutLocalSeat();
  void stopDealSound();
  void throwMyCard(const CardList& cards);
  void throwAnotherCard(int seat, const CardList& cards);
  void finishMoveThrowMyCardEffect();
  void finishMoveThrowAnotherCardEffect(int seat);
  void rePresentLastestPlayingCards(const CardList& cards);
  void prepareTableForThrow();
  engine::Vec2 randomTablePoint() const;
  engine::Vec2 tableCardPosition(const engine::Vec2& centre, size_t index, size_t count) const;
  engine::Sprite* createTableCard(const Card* card, const engine::Vec2& at);
  void grayAllThrowCardInRound();
  void hiddenAllThrowCardInPreviousRound();
  void clearTableCards();
 public:
  static int getSpecialCardGroupEffect(const CardList& cards);
 private:
  void checkAndDisplaySpecialCard(const CardList& cards, const engine::Vec2& point);
  void displayMoneyChange(int seat, float delay);
  void updateButtonStateForFinishGame();
  void resetAllPlayerInfoSprite();
  void finishActionProgressTimer();
  static CardList flatten(const std::vector<CardList>& sets);

  // ---- state
  RoomConfig* roomConfig = nullptr;  // not owned
  int moneyType = 0;
  std::string roomName;
  PlayerManager* playerManager = nullptr;
  CardManager* cardManager = nullptr;
  PrivateCardManager* privateCardManager = nullptr;
  int countDown = 0;
  bool started = false;
  bool dealing = false;
  bool exitRegistered = false;
  bool exitRequestInFlight = false;
  engine::Node* pressedNode = nullptr;
  unsigned dealSoundId = 0;

  // ---- widgets (children of the room)
  std::vector<PlayerInfoSprite*> seatWidgets;
  std::vector<TLMNHiddenCardSprite*> cardBacks;
  std::vector<std::vector<OpenCardNode*>> openCardRows;
  std::vector<OpenCardNode*> handSlots;
  std::vector<engine::Sprite*> currentRoundCards;   // retained
  std::vector<engine::Sprite*> previousRoundCards;  // retained
  std::vector<engine::Sprite*> dealtHandCards;      // retained while the deal runs
  std::vector<engine::Node*> registeredButtons;
  engine::Sprite* backButton = nullptr;
  engine::Sprite* chatButton = nullptr;
  engine::Sprite* reorderButton = nullptr;
  TLMNButtonSprite* passButton = nullptr;
  TLMNButtonSprite* playButton = nullptr;
  engine::Sprite* startButton = nullptr;
  engine::Label* statusText = nullptr;
  engine::Label* countDownLabel = nullptr;
  engine::Sprite* deck = nullptr;
  engine::Node* chatPanel = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
};

}  // namespace TienLenMienNam
