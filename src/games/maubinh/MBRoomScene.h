#pragma once
// The room of one Mậu Binh table (game type 3, four seats). It turns the room's game events
// into its board, seat and hand records and drives the waiting state with its count-down,
// the deal of thirteen cards to every active seat into the small 5/5/3 grids beside the
// seats, and the arrangement overlay on which the local player then lays out the hand. It
// sends the start command, the exit registration and chat, but no plays and no
// arrangement: the server deals, judges the hands and settles the money. It carries no Tài
// Xỉu icon and stays connected while the app is in the background.
//
// What every card room repeats (header, chat, exit registration, start widgets, seat
// binding, the cards on the table, the deal, the touches) is the skeleton of the card-room
// base (cards::CardRoomScene), which also answers the events that only hand over to it.
//
// Sources: MBRoomScene.cpp (entry, events, state machine, commands, touches),
// MBRoomSceneGui.cpp (layout of the table), MBRoomSceneDeal.cpp (the deal, the overlay,
// the table's cards and the money labels).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/RoomRegistry.h"
#include "games/cards/CardRoomScene.h"
#include "games/cards/RoomLifecycle.h"
#include "games/maubinh/CardManager.h"
#include "games/maubinh/MBPlayingLayer.h"
#include "games/maubinh/OpenCardNode.h"
#include "games/maubinh/PrivateCardManager.h"

namespace MauBinh {

class MBMySmallCardSetNode;
class MBSmallCardSetNode;
class PlayerInfoSprite;

class MBRoomScene : public cards::CardRoomScene {
 public:
  static constexpr int Z_PLAYING_LAYER = 2;
  static constexpr int TAG_MONEY_LABEL = 100;  // + seat index
  static constexpr const char* COMMAND_PREFIX = "mb.";
  static constexpr const char* PING_COMMAND = "mb.ping";

  // The room of the room-join text inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson) { return Creator::createScene(roomJson); }
  static MBRoomScene* create(const std::string& roomJson) { return Creator::create(roomJson); }
  // The room's entry of the room registry (game type 3): no Tài Xỉu icon, connected in the
  // background.
  static RoomEntry roomEntry();
  const char* typeName() const override { return "MBRoomScene"; }

  // ---- events
  void onUpdateGameRoomVariableBoardData(const char* text) override;
  void onReceivedPrivateCards(const char* text) override;
  void onRestartNewGame() override;

  // ---- buttons
  void buttonReOrderClicked();
  // A Mậu Binh hand is never played card by card: play and pass do nothing.
  void buttonPlayClicked() {}
  void buttonIgnoreClicked() {}
  void buttonPrivateCardClicked(int slotIndex);
  // The node a touch at point acts on, or null.
  engine::Node* getTouchSprite(const engine::Vec2& point) const;

  // ---- what the room shows (tests, host)
  CardManager* getCardManager() const { return cardManager.get(); }
  PrivateCardManager* getPrivateCardManager() const { return privateCardManager.get(); }
  PlayerInfoSprite* getPlayerInfoSprite(int seat) const { return seatWidgets.at(static_cast<size_t>(seat)); }
  MBSmallCardSetNode* getSmallCardSet(int seat) const { return smallCardSets.at(static_cast<size_t>(seat)); }
  MBMySmallCardSetNode* getMySmallCardSet() const { return mySmallCardSet; }
  // The arrangement overlay of the last deal while it is open; null otherwise.
  MBPlayingLayer* getPlayingLayer() const { return playingLayer.get(); }
  OpenCardNode* getHandSlot(int index) const { return handSlots.at(static_cast<size_t>(index)); }
  engine::Sprite* getReorderButton() const { return reorderButton; }
  MBButtonSprite* getPassButton() const { return passButton; }
  MBButtonSprite* getPlayButton() const { return playButton; }
  engine::Sprite* getDeck() const { return deck; }
  const std::vector<engine::RefPtr<engine::Sprite>>& getTableCards() const {
    return skeleton.table.getCurrentRound();
  }

 protected:
  using Creator = cards::RoomCreator<MBRoomScene>;
  friend Creator;
  MBRoomScene() : CardRoomScene(COMMAND_PREFIX, TaiXiuTable::BaseScreens) {}
  ~MBRoomScene() override;

  // The base's init() is kept beside init(roomJson), not hidden by it.
  using GameBaseLayer::init;
  bool init(const std::string& roomJson);

 private:
  // ---- entry and layout (MBRoomSceneGui.cpp)
  static void setCardMetrics();
  void createGUI();
  void createListPlayerOnBoard();
  void createCardSet();
  void createHand();
  void createTouchListener();

  // ---- the state machine (MBRoomScene.cpp)
  void playerListTaken() override;
  void updateDisplayBoardGameData();
  void updateReconnectState();
  void updateButtonState();
  void updatePlayerProgress();
  void hidePlayButtons();
  void hideActionButtons();
  void dispatchTouch(engine::Node* node);
  bool acceptsTouches() const;

  // ---- the deal, the overlay and the table (MBRoomSceneDeal.cpp)
  void playDeliveringInitCardEffect();
  void finishDeliveringInitCardEffect(bool localDealtIn);
  engine::FiniteTimeAction* dealFlight(int seat, int cardOfSeat, engine::Sprite* card);
  void openPlayingLayer();
  void closePlayingLayer();
  void rePresentLastestPlayingCards(const CardList& cards);
  void displayMoneyChange(int seat, float delay);
  void resetAllPlayerInfoSprite();
  void finishActionProgressTimer();

  // ---- state
  std::unique_ptr<CardManager> cardManager = std::make_unique<CardManager>();
  std::unique_ptr<PrivateCardManager> privateCardManager = std::make_unique<PrivateCardManager>();
  engine::RefPtr<MBPlayingLayer> playingLayer;  // a child while open

  // ---- widgets (children of the room)
  std::vector<PlayerInfoSprite*> seatWidgets;
  std::vector<MBSmallCardSetNode*> smallCardSets;  // seat 0's stays hidden
  MBMySmallCardSetNode* mySmallCardSet = nullptr;
  std::vector<OpenCardNode*> handSlots;
  std::vector<engine::Node*> registeredButtons;
  engine::Sprite* reorderButton = nullptr;
  MBButtonSprite* passButton = nullptr;
  MBButtonSprite* playButton = nullptr;
  engine::Sprite* deck = nullptr;
};

}  // namespace MauBinh
