#pragma once
// The screen of one Tiến Lên Miền Nam table (game type 1, four seats). It turns the room's
// game events into its board, seat and hand records, drives the on-screen state (waiting,
// count-down, dealing, playing, results), checks the player's plays with the card rules
// before sending them, and sends the table commands, chat and exit registration. The
// server deals, keeps the turn, judges every play and settles the money.
//
// What every card room repeats (header, chat, exit registration, start widgets, seat
// binding, the cards on the table, the deal, the touches) is the skeleton of the card-room
// base (cards::CardRoomScene), which also answers the events that only hand over to it; what
// the shedding games repeat (the board flow, the buttons, the touches' dispatch, the deal,
// the throws and the results) is the shedding member, with Tiến Lên's differences as its
// hooks (TLMNRoomHooks); the room keeps Tiến Lên's layout of the seats.
//
// Sources: TLMNRoomScene.cpp (entry, events, the chop out of turn and Tiến Lên's buttons),
// TLMNRoomSceneGui.cpp (layout of the seats), TLMNRoomSceneEffects.cpp (special sets); the
// shared flow is games/cards/SheddingRoom.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/RoomRegistry.h"
#include "games/cards/CardRoomScene.h"
#include "games/cards/RoomLifecycle.h"
#include "games/tienlen/CardManager.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PrivateCardManager.h"
#include "games/tienlen/TLMNRoomHooks.h"

namespace TienLenMienNam {

class PlayerInfoSprite;
class TLMNButtonSprite;
class TLMNHiddenCardSprite;

class TLMNRoomScene : public cards::CardRoomScene {
 public:
  static constexpr int Z_RESULT_LAYER = cards::SheddingLayers::Z_RESULT_LAYER;
  static constexpr int Z_PROFILE = cards::SheddingLayers::Z_PROFILE;
  static constexpr int TAG_MONEY_LABEL = cards::SheddingLayers::TAG_MONEY_LABEL;  // + seat index
  static constexpr const char* COMMAND_PREFIX = "tlmn.";
  static constexpr const char* PING_COMMAND = "tlmn.ping";

  // The room of the room-join text inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson) { return Creator::createScene(roomJson); }
  static TLMNRoomScene* create(const std::string& roomJson) { return Creator::create(roomJson); }
  // The room's entry of the room registry (game type 1).
  static RoomEntry roomEntry();
  const char* typeName() const override { return "TLMNRoomScene"; }

  // ---- events
  void onUpdateGameRoomVariableBoardData(const char* text) override;
  void onReceivedPrivateCards(const char* text) override;
  void onRestartNewGame() override;

  // ---- buttons
  void buttonPlayClicked();
  void buttonIgnoreClicked();
  // The node a touch at point acts on, or null.
  engine::Node* getTouchSprite(const engine::Vec2& point) const;

  // ---- what the room shows (tests, host)
  CardManager* getCardManager() const { return cardManager.get(); }
  PrivateCardManager* getPrivateCardManager() const { return privateCardManager.get(); }
  PlayerInfoSprite* getPlayerInfoSprite(int seat) const {
    return shedding.seatWidgets.at(static_cast<size_t>(seat));
  }
  TLMNHiddenCardSprite* getHiddenCardSprite(int seat) const {
    return shedding.cardBacks.at(static_cast<size_t>(seat));
  }
  const std::vector<OpenCardNode*>& getOpenCardRow(int seat) const {
    return shedding.openCardRows.at(static_cast<size_t>(seat));
  }
  OpenCardNode* getHandSlot(int index) const { return shedding.handSlots.at(static_cast<size_t>(index)); }
  engine::Sprite* getReorderButton() const { return shedding.reorderButton; }
  TLMNButtonSprite* getPassButton() const { return shedding.passButton; }
  TLMNButtonSprite* getPlayButton() const { return shedding.playButton; }
  engine::Sprite* getDeck() const { return shedding.deck; }
  const std::vector<engine::RefPtr<engine::Sprite>>& getCurrentRoundCards() const {
    return skeleton.table.getCurrentRound();
  }
  const std::vector<engine::RefPtr<engine::Sprite>>& getPreviousRoundCards() const {
    return skeleton.table.getPreviousRounds();
  }
  // False while the local player's thrown cards fly to the table.
  bool isTouchEnabled() const { return !skeleton.table.isBusy(); }

  // The effect a play shows on the table (EFFECT_TYPE), or -1 for none.
  static int getSpecialCardGroupEffect(const CardList& cards);

 protected:
  using Creator = cards::RoomCreator<TLMNRoomScene>;
  friend Creator;
  TLMNRoomScene() : CardRoomScene(COMMAND_PREFIX) {}
  ~TLMNRoomScene() override;

  // The base's init() is kept beside init(roomJson), not hidden by it.
  using GameBaseLayer::init;
  bool init(const std::string& roomJson);

 private:
  // ---- entry and layout (TLMNRoomSceneGui.cpp)
  static void setCardMetrics();
  void createGUI();
  void createListPlayerOnBoard();
  void createTouchListener();

  // ---- the state machine (TLMNRoomScene.cpp)
  bool playersHoldMe() const;
  void updateDisplayBoardGameData();

  // ---- state
  std::unique_ptr<CardManager> cardManager = std::make_unique<CardManager>();
  std::unique_ptr<PrivateCardManager> privateCardManager = std::make_unique<PrivateCardManager>();
  // A seat's instant win is thrown once per board (its landing refreshes the seats again).
  std::vector<bool> instantWinThrown;
  // The shedding flow and the widgets it drives.
  TLMNRoomHooks::Flow shedding{this, skeleton, started, instantWinThrown};
};

}  // namespace TienLenMienNam
