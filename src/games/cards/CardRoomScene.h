#pragma once
// The screen of a card table, between the base screen and the four card rooms (Tiến Lên, Sâm,
// Tá Lả, Mậu Binh), which derive from it as siblings. It holds what every card room holds, the
// skeleton and the player list, and answers once the events that only hand over to them: the
// entry and exit steps (the charge, the room ping with the screen name, the deal sound), the
// player list, the chat that arrives and the chat the player sends, the exit registration's
// answer with its toast, the profile's money and the Tài Xỉu table opened at the room's price;
// and the header's back, chat and start buttons and the tap on a seat. Each room keeps its
// creation, its board handling, its game's buttons and layout, and says at its construction
// how it differs here: its command prefix, whether the base screen handles the Tài Xỉu table,
// whether its entry step writes a log line of its own.
#include <cstdint>
#include <memory>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/ChatDelegate.h"
#include "games/cards/RoomLifecycle.h"
#include "games/cards/RoomSeats.h"
#include "games/cards/RoomSkeleton.h"
#include "model/PlayerManager.h"

namespace cards {

class CardRoomScene : public GameBaseLayer, public ChatDelegate {
 public:
  static constexpr int Z_CHAT_PANEL = 5;
  static constexpr int Z_PROFILE = 9;

  // ---- events
  void onCloseTaiXiuGame() override;
  void onChangeMyOrderBet() override;
  void onChangePublicProfileInfo(const char* text) override;
  void onUpdateGameRoomVariableListPlayer(const char* text) override;
  void onReceivedPublicMessage(const char* text) override;
  bool onReceivedRegisterExit(const char* text) override;
  void buttonTaiXiuClicked(engine::Node* sender) override;
  // What the chat panel reports.
  void onSelectEmotion(int emotionId) override;
  void onFinishEditChatMessage(const char* text) override;

  // ---- the header's buttons and the seats
  void buttonBackClicked() { skeleton.exit.press(); }
  void buttonMessageClicked() { skeleton.header.openChat(); }
  void buttonStartClicked() { skeleton.start.press(); }
  // The seated player's profile card (openSeatProfile).
  void buttonAvatarClicked(SeatWidget* seat) { openSeatProfile(this, seat, Z_PROFILE); }

  // ---- what every card room shows (tests, host)
  const RoomValues& getRoomValues() const { return skeleton.join.room; }
  PlayerManager* getPlayerManager() const { return playerManager.get(); }
  engine::Sprite* getBackButton() const { return skeleton.header.getBackButton(); }
  engine::Sprite* getChatButton() const { return skeleton.header.getChatButton(); }
  engine::Sprite* getStartButton() const { return skeleton.start.getStartButton(); }
  engine::Label* getStatusText() const { return skeleton.start.getStatusText(); }
  engine::Label* getCountDownLabel() const { return skeleton.start.getCountDownLabel(); }
  engine::Node* getChatPanel() const { return skeleton.header.getChatPanel(); }
  int getCountDown() const { return skeleton.start.getCountDown(); }
  bool isStarted() const { return started; }
  bool isDealing() const { return skeleton.deal.isRunning(); }
  bool isExitRegistered() const { return skeleton.exit.isRegistered(); }
  bool isExitRequestInFlight() const { return skeleton.exit.isInFlight(); }
  unsigned getDealSoundId() const { return skeleton.deal.getSoundId(); }

 protected:
  // How the room answers the Tài Xỉu table's events.
  enum class TaiXiuTable {
    // The table opens at the room's price (VIP rooms) and its bets and closing refresh the
    // local seat's money.
    AtRoomPrice,
    // The room carries no Tài Xỉu icon: the base screen's handling stands.
    BaseScreens,
  };
  // Whether the entry step writes the room's own log line after the base screen's.
  enum class EntryStepLog { Written, BaseScreensOnly };

  explicit CardRoomScene(const char* commandPrefix, TaiXiuTable taiXiu = TaiXiuTable::AtRoomPrice,
                         EntryStepLog entryLog = EntryStepLog::Written);
  ~CardRoomScene() override;

  // Entering the room takes the charge; leaving gives it up (RoomSkeleton::leave); the entry
  // transition's end starts the room ping under the room's class name; the exit transition's
  // start stops the deal sound.
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  // A player list has been read and the seats bound again; the room may check it further.
  virtual void playerListTaken() {}

  static int64_t myPlayerId() { return cards::myPlayerId(); }
  // The local seat's money label from the stored profile.
  void refreshMoney();

  RoomSkeleton skeleton;
  std::unique_ptr<PlayerManager> playerManager = std::make_unique<PlayerManager>();
  bool started = false;

 private:
  TaiXiuTable taiXiuTable;
  EntryStepLog entryStepLog;
};

}  // namespace cards
