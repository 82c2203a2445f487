#pragma once
// The screen of a shedding-game table (Tiến Lên, Sâm), between the card-room base and the
// room, which derives from it with its game's hooks (Game, as SheddingHooks.h describes). It
// holds the board and hand records and the shedding flow (SheddingRoom.h), builds the room at
// its entry and hands the board events, the play and pass buttons and the touches over to the
// flow. The room gives its command prefix, its table mark and its layout of the seats.
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "games/cards/CardRoomScene.h"
#include "games/cards/OpenCardNode.h"
#include "games/cards/RoomLifecycle.h"
#include "games/cards/SheddingRoom.h"

namespace cards {

template <typename Game>
class SheddingRoomScene : public CardRoomScene {
 public:
  using Flow = SheddingRoom<Game>;

  static constexpr int Z_RESULT_LAYER = SheddingLayers::Z_RESULT_LAYER;
  static constexpr int TAG_MONEY_LABEL = SheddingLayers::TAG_MONEY_LABEL;  // + seat index

  // ---- events
  void onUpdateGameRoomVariableBoardData(const char* text) override {
    if (shedding.readBoard(text)) shedding.updateDisplayBoardGameData();
  }
  void onReceivedPrivateCards(const char* text) override { shedding.onReceivedPrivateCards(text); }
  void onRestartNewGame() override { shedding.onRestartNewGame(); }

  // ---- buttons
  void buttonPlayClicked() { Game::buttonPlayClicked(shedding); }
  void buttonIgnoreClicked() { shedding.buttonIgnoreClicked(); }
  // The node a touch at point acts on, or null.
  engine::Node* getTouchSprite(const engine::Vec2& point) const { return shedding.getTouchSprite(point); }

  // ---- what the room shows (tests, host)
  typename Game::Board* getCardManager() const { return cardManager.get(); }
  typename Game::Hand* getPrivateCardManager() const { return privateCardManager.get(); }
  typename Game::SeatView* getPlayerInfoSprite(int seat) const {
    return shedding.seatWidgets.at(static_cast<size_t>(seat));
  }
  typename Game::CardBack* getHiddenCardSprite(int seat) const {
    return shedding.cardBacks.at(static_cast<size_t>(seat));
  }
  const std::vector<OpenCardNode*>& getOpenCardRow(int seat) const {
    return shedding.openCardRows.at(static_cast<size_t>(seat));
  }
  OpenCardNode* getHandSlot(int index) const { return shedding.handSlots.at(static_cast<size_t>(index)); }
  engine::Sprite* getReorderButton() const { return shedding.reorderButton; }
  typename Game::Button* getPassButton() const { return shedding.passButton; }
  typename Game::Button* getPlayButton() const { return shedding.playButton; }
  engine::Sprite* getDeck() const { return shedding.deck; }
  const std::vector<engine::RefPtr<engine::Sprite>>& getCurrentRoundCards() const {
    return skeleton.table.getCurrentRound();
  }
  const std::vector<engine::RefPtr<engine::Sprite>>& getPreviousRoundCards() const {
    return skeleton.table.getPreviousRounds();
  }
  // False while the local player's thrown cards fly to the table.
  bool isTouchEnabled() const { return !skeleton.table.isBusy(); }

 protected:
  SheddingRoomScene(const char* commandPrefix, const char* tableMark)
      : CardRoomScene(commandPrefix), markPicture(tableMark) {}

  // The base's init() is kept beside init(roomJson), not hidden by it.
  using GameBaseLayer::init;
  // The entry: the join read into the skeleton, then the card metrics, the table with the
  // room's seats, the buttons, the start widgets, the hand row and the touches.
  bool init(const std::string& roomJson) {
    if (!GameBaseLayer::init()) return false;
    started = false;
    instantWinThrown.assign(Game::Constants::MAX_PLAYER, false);
    privateCardManager->setErrorReporter(systemErrorReporter(this));
    skeleton.enter(this, this, roomJson, Z_CHAT_PANEL);
    setSheddingCardMetrics<typename Game::Constants>(Game::kDustScale);
    shedding.attach(playerManager.get(), cardManager.get(), privateCardManager.get());
    shedding.createGUI(markPicture, [this] { createListPlayerOnBoard(); });
    shedding.createTouchListener();
    return true;
  }
  // The room's layout of the seats (Flow::createSeat for each, and what the room adds).
  virtual void createListPlayerOnBoard() = 0;

  std::unique_ptr<typename Game::Board> cardManager = std::make_unique<typename Game::Board>();
  std::unique_ptr<typename Game::Hand> privateCardManager = std::make_unique<typename Game::Hand>();
  // A seat's instant win is thrown once per board (its landing refreshes the seats again).
  std::vector<bool> instantWinThrown;
  // The shedding flow and the widgets it drives.
  Flow shedding{this, skeleton, started, instantWinThrown};

 private:
  const char* markPicture;
};

}  // namespace cards
