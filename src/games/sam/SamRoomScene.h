#pragma once
// The screen of one Sâm table (game type 5, five seats, ten cards a hand). Before the first
// play of a game every player may announce Sâm (claim to shed the whole hand unbeaten); then
// the players lead and follow with Sâm's sets and beat test. The room turns the game events
// into its board, seat and hand records, drives the on-screen state (waiting, count-down,
// dealing, announcing, playing, results), checks the player's plays with the card rules
// before sending them, and sends the table commands, chat and exit registration. The server
// deals, runs the announcement, keeps the turn, judges every play and settles the money.
//
// What every card room repeats (header, chat, exit registration, start widgets, seat binding,
// the cards on the table, the deal, the touches) is the skeleton of the card-room base
// (cards::CardRoomScene), which also answers the events that only hand over to it; what the
// shedding games repeat (the board flow, the buttons, the touches' dispatch, the deal, the
// throws and the results) is the shedding member, with Sâm's differences as its hooks
// (SamRoomHooks); the room keeps Sâm's layout of the seats.
//
// Sources: SamRoomScene.cpp (entry, events, the announcement and Sâm's buttons),
// SamRoomSceneGui.cpp (layout of the seats), SamRoomSceneEffects.cpp (special sets, card
// backs and money labels); the shared flow is games/cards/SheddingRoom.h.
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
#include "games/sam/CardManager.h"
#include "games/sam/OpenCardNode.h"
#include "games/sam/PrivateCardManager.h"
#include "games/sam/SamRoomHooks.h"

namespace Sam {

class PlayerInfoSprite;
class SamButtonSprite;
class SamHiddenCardSprite;

class SamRoomScene : public cards::CardRoomScene {
 public:
  static constexpr int Z_RESULT_LAYER = cards::SheddingLayers::Z_RESULT_LAYER;
  static constexpr int Z_PROFILE = cards::SheddingLayers::Z_PROFILE;
  static constexpr int TAG_MONEY_LABEL = cards::SheddingLayers::TAG_MONEY_LABEL;  // + seat index
  static constexpr const char* COMMAND_PREFIX = "sam.";
  static constexpr const char* PING_COMMAND = "sam.ping";

  // The room of the room-join text inside a new scene; null when the room cannot be built.
  static engine::Scene* createScene(const std::string& roomJson) { return Creator::createScene(roomJson); }
  static SamRoomScene* create(const std::string& roomJson) { return Creator::create(roomJson); }
  // The room's entry of the room registry (game type 5).
  static RoomEntry roomEntry();
  const char* typeName() const override { return "SamRoomScene"; }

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
  SamHiddenCardSprite* getHiddenCardSprite(int seat) const {
    return shedding.cardBacks.at(static_cast<size_t>(seat));
  }
  const std::vector<OpenCardNode*>& getOpenCardRow(int seat) const {
    return shedding.openCardRows.at(static_cast<size_t>(seat));
  }
  OpenCardNode* getHandSlot(int index) const { return shedding.handSlots.at(static_cast<size_t>(index)); }
  engine::Sprite* getReorderButton() const { return shedding.reorderButton; }
  SamButtonSprite* getPassButton() const { return shedding.passButton; }
  SamButtonSprite* getPlayButton() const { return shedding.playButton; }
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
  static int getSpecialCardGroupEffect(const PlayerCard* seat, const CardList& cards);

 protected:
  using Creator = cards::RoomCreator<SamRoomScene>;
  friend Creator;
  SamRoomScene() : CardRoomScene(COMMAND_PREFIX) {}
  ~SamRoomScene() override;

  // The base's init() is kept beside init(roomJson), not hidden by it.
  using GameBaseLayer::init;
  bool init(const std::string& roomJson);

 private:
  // ---- entry and layout (SamRoomSceneGui.cpp)
  static void setCardMetrics();
  void createGUI();
  void createListPlayerOnBoard();
  void createTouchListener();

  // ---- the state machine (SamRoomScene.cpp)
  void updateDisplayBoardGameData();

  // ---- state
  std::unique_ptr<CardManager> cardManager = std::make_unique<CardManager>();
  std::unique_ptr<PrivateCardManager> privateCardManager = std::make_unique<PrivateCardManager>();
  // A seat's instant win is thrown once per board (its landing refreshes the seats again).
  std::vector<bool> instantWinThrown;
  // The shedding flow and the widgets it drives.
  SamRoomHooks::Flow shedding{this, skeleton, started, instantWinThrown};
};

}  // namespace Sam
