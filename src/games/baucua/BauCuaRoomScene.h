#pragma once
// The screen of one Bầu Cua room (game type 8). It follows the server: the player list
// places the banker and up to nine players on the board's seats, the board data drives the
// phases of a round (waiting, count-down, shake, betting, betting closed, results) with
// their texts and timers, and the bets, withdrawals and doubles of the other players arrive
// as echoes. The local player stakes chips on the six faces, withdraws and doubles them
// (checked first by the betting rules), asks for or gives up the banker role, registers to
// leave and chats. The server rolls the dice and settles the money.
//
// The header with the chat panel, the exit registration and the touch list are the card
// rooms' shared pieces; the rest is Bầu Cua's own.
//
// Sources: BauCuaRoomScene.cpp (entry, events, phases, seats, touches),
// BauCuaRoomSceneBetting.cpp (the local player's actions), BauCuaRoomSceneGui.cpp (layout),
// BauCuaRoomSceneBowl.cpp (bowl, payout and results).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/ChatDelegate.h"
#include "games/baucua/BauCuaItemSprite.h"
#include "games/baucua/BauCuaReportItemSprite.h"
#include "games/baucua/BauCuaUsersSprite.h"
#include "games/baucua/BettingRules.h"
#include "games/baucua/GamePlayLogic.h"
#include "games/baucua/PlayerInfoSprite.h"
#include "games/baucua/RoomCopy.h"
#include "games/cards/ExitRegistration.h"
#include "games/cards/RoomHeader.h"
#include "games/cards/RoomJoin.h"
#include "games/cards/RoomLifecycle.h"
#include "games/cards/RoomTouches.h"
#include "model/PlayerManager.h"

class PlayerInfo;

namespace BauCua {

class BauCuaRoomScene : public GameBaseLayer, public ChatDelegate {
 public:
  static constexpr int Z_CHAT_PANEL = 5;
  static constexpr int Z_CHIPS = 2;
  static constexpr int Z_PLATE = 4;
  static constexpr int Z_PROFILE = 9;
  static constexpr int BOARD_SEATS = 9;
  // Board seats in use while another player (or nobody) is the banker.
  static constexpr int PLAYER_BOARD_SEATS = 4;
  // Chips of one run that a catch-up or a double echo places at most.
  static constexpr int MAX_CHIPS_PER_RUN = 50;
  static constexpr const char* PING_COMMAND = "baucua.ping";

  static engine::Scene* createScene(const std::string& roomJson) { return Creator::createScene(roomJson); }
  static BauCuaRoomScene* create(const std::string& roomJson) { return Creator::create(roomJson); }
  // The room's entry of the room registry (game type 8).
  static RoomEntry roomEntry();
  const char* typeName() const override { return "BauCuaRoomScene"; }

  // ---- events
  void onChangePublicProfileInfo(const char* text) override;
  void onUpdateGameRoomVariableListPlayer(const char* text) override;
  void onUpdateGameRoomVariableBoardData(const char* text) override;
  void onRestartNewGame() override;
  void onReceivedPublicMessage(const char* text) override;
  bool onReceivedRegisterExit(const char* text) override;
  void onReceivedBetInfo(const char* text) override;
  void onReceivedBetRedoInfo(const char* text) override;
  void onReceivedBetDoubleInfo(const char* text) override;
  void onCloseTaiXiuGame() override;
  void onChangeMyOrderBet() override;
  void buttonTaiXiuClicked(engine::Node* sender) override;
  void onSelectEmotion(int emotionId) override;
  void onFinishEditChatMessage(const char* text) override;

  // ---- the local player's actions
  void buttonExitClicked();
  void buttonChatClicked();
  void buttonPriceClicked(ButtonPrice* button);
  void buttonBettingGameItemClicked(BauCuaItemSprite* square);
  void executeBettingOrder(ButtonPrice* button, BauCuaItemSprite* square);
  void buttonResetClicked();
  void buttonDoubleClicked();
  void buttonBecomeZuboClicked();
  void buttonAvatarClicked(PlayerInfoSprite* seat);
  // The node a touch at point acts on, or null.
  engine::Node* getTouchSprite(const engine::Vec2& point) const;

  // ---- what the room shows (tests, host)
  const RoomCopy& getRoomCopy() const { return roomCopy; }
  PlayerManager* getPlayerManager() const { return playerManager.get(); }
  GamePlayLogic* getGamePlayLogic() const { return gamePlayLogic.get(); }
  int getCountDown() const { return countDown; }
  int getOrderCounter() const { return orderCounter; }
  int getSelectedPriceIndex() const { return selectedPriceIndex; }
  unsigned getTickSoundId() const { return tickSoundId; }
  bool isTickRunning() const;
  bool isExitRegistered() const { return exit.isRegistered(); }
  bool isExitRequestPending() const { return exit.isInFlight(); }
  bool isBankerExitPending() const { return bankerExitPending; }
  bool iAmBanker() const;
  uint64_t getSeatPlayerId(int boardSeat) const { return seatPlayerIds.at(static_cast<size_t>(boardSeat)); }
  PlayerInfoSprite* getBoardSeat(int boardSeat) const {
    return listBoardSeats.at(static_cast<size_t>(boardSeat));
  }
  PlayerInfoSprite* getBankerSeat() const { return bankerSeat; }
  PlayerInfoSprite* getMySeat() const { return mySeat; }
  BauCuaUsersSprite* getUsersCounter() const { return usersCounter; }
  BauCuaItemSprite* getBauCuaItem(int face) const { return listBauCuaItems.at(static_cast<size_t>(face)); }
  BauCuaReportItemSprite* getReportItem(int face) const {
    return listReportItems.at(static_cast<size_t>(face));
  }
  const std::vector<ButtonPrice*>& getButtonPrices() const { return listButtonPrices; }
  engine::Sprite* getExitButton() const { return header.getBackButton(); }
  engine::Sprite* getChatButton() const { return header.getChatButton(); }
  engine::Node* getChatPanel() const { return header.getChatPanel(); }
  ButtonSprite* getRedoButton() const { return buttonRedo; }
  ButtonSprite* getDoubleButton() const { return buttonDouble; }
  ButtonSprite* getBankerButton() const { return buttonBanker; }
  engine::Label* getStateLabel() const { return stateLabel; }
  engine::Label* getCountDownLabel() const { return countDownLabel; }
  engine::Sprite* getBoard() const { return board; }
  engine::Sprite* getPlate() const { return plate; }
  engine::Sprite* getBowl() const { return bowl; }
  engine::Sprite* getSpreadGlow() const { return glow; }
  engine::Sprite* getDie(int index) const { return dice.at(static_cast<size_t>(index)); }
  // Whether a shake or an opening of the bowl has run for the current phase.
  bool isBowlAnimating() const;

 protected:
  using Creator = cards::RoomCreator<BauCuaRoomScene>;
  friend Creator;
  BauCuaRoomScene() = default;
  ~BauCuaRoomScene() override;

  using GameBaseLayer::init;
  bool init(const std::string& roomJson);
  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

 private:
  // ---- layout (BauCuaRoomSceneGui.cpp)
  void createGUI();
  void createBoardGUI();
  void createPriceButtons();
  void createSeats();
  void createPlateGUI();
  void createActionButtons();
  void createTouchListener();

  // ---- state (BauCuaRoomScene.cpp)
  static int64_t myPlayerId() { return cards::myPlayerId(); }
  PlayerInfo* findPlayer(uint64_t playerId) const;
  PlayerInfo* myRecord() const;
  PlayerInfoSprite* findSeat(uint64_t playerId) const;
  PlayerInfoSprite* findBoardSeat(uint64_t playerId) const;
  void syncMyBalance();
  void updateSeats();
  void updateBoard();
  void refreshHistory();
  void countDownTick();
  void stopCountDown();
  void stopTickSound();
  void startTickSound();
  void placeCatchUpStakes();
  void removeAllChips();
  void clearFace(BauCuaItemSprite* square);
  void dispatchTouch(engine::Node* node);
  bool readEcho(const char* text, IJsonSerializable& record);
  void updateBalances(uint64_t playerId, uint64_t zubo, uint64_t chip, engine::Node* start);
  engine::Node* chipStartNode(uint64_t playerId) const;
  ButtonPrice* buttonOfPrice(int32_t price) const;
  MoneySprite* createChip(uint64_t playerId, const PriceItem* item, int imageId);
  void flyChipTo(MoneySprite* chip, const engine::Vec2& from, BauCuaItemSprite* square, float delay = 0.f);
  void moveMoneySpriteToPosAndRemove(const BauCuaItemSprite::Chips& chips, const engine::Vec2& world,
                                     float fadeTime = 0.2f);

  // ---- betting (BauCuaRoomSceneBetting.cpp)
  BettingTable tableForRules() const;
  uint64_t myBalance() const;
  void bookMyChip(int32_t price);
  void bookMyCredit(uint64_t amount);
  PlayerInfoSprite* myShownSeat() const;

  // ---- bowl, payout and results (BauCuaRoomSceneBowl.cpp)
  void resetPlateAndBowlState();
  void playShakeBowlEffect();
  void playOpenBowlEffect();
  void playShowSpreadEffect();
  void finishShowSpreadEffect();
  void playShowResultEffect();
  void showWinMarks();
  void playZuboGetLooseMoney();
  void playZuboPaidForWinPort();
  void checkForPayWinMoneyForPlayer();
  void showFinalResultForPlayer();
  void stopPayout();
  engine::Vec2 boardCentre() const;
  engine::Vec2 worldOf(const engine::Node* node) const;

  // ---- records and state
  cards::RoomJoin join;
  RoomCopy roomCopy;
  cards::RoomHeader header;
  cards::ExitRegistration exit;
  cards::RoomTouches touches;
  std::unique_ptr<PlayerManager> playerManager = std::make_unique<PlayerManager>();
  std::unique_ptr<GamePlayLogic> gamePlayLogic = std::make_unique<GamePlayLogic>();
  int countDown = 0;
  int orderCounter = 0;
  int selectedPriceIndex = 0;
  unsigned tickSoundId = 0;
  bool bankerExitPending = false;
  bool transitioning = true;  // no tap acts until the entry has finished, nor once the exit began
  std::array<uint64_t, BOARD_SEATS> seatPlayerIds{};
  // The round and phase whose bowl animation ran, so a repeated board does not replay it.
  uint32_t animatedGameId = 0;
  int animatedLogicState = -1;
  // One run of equal chips a catch-up lays on a face.
  struct CatchUpRun {
    uint64_t playerId = 0;
    const PriceItem* item = nullptr;
    int imageId = 0;
    int chips = 0;
    bool mine = false;
    bool operator==(const CatchUpRun& o) const {
      return playerId == o.playerId && item == o.item && imageId == o.imageId && chips == o.chips &&
             mine == o.mine;
    }
  };
  // What the last catch-up left on a face: a catch-up that repeats the face's runs, while the
  // face still shows just those chips and stakes, leaves the face as it is.
  struct CatchUpFace {
    std::vector<CatchUpRun> runs;
    BauCuaItemSprite::Chips mine;
    BauCuaItemSprite::Chips others;
    uint64_t myStake = 0;
    uint64_t totalStake = 0;
  };
  std::array<CatchUpFace, BAU_CUA_ITEM_COUNT> catchUpFaces;
  bool catchUpFaceKept(size_t face, const std::vector<CatchUpRun>& runs) const;

  // ---- widgets (children of the room)
  std::vector<PlayerInfoSprite*> listBoardSeats;
  PlayerInfoSprite* bankerSeat = nullptr;
  PlayerInfoSprite* mySeat = nullptr;
  std::vector<PlayerInfoSprite*> listAllSeats;
  std::vector<PlayerInfoSprite*> listAvatarSeats;
  BauCuaUsersSprite* usersCounter = nullptr;
  std::vector<BauCuaItemSprite*> listBauCuaItems;
  std::vector<BauCuaReportItemSprite*> listReportItems;
  std::vector<ButtonPrice*> listButtonPrices;
  std::vector<engine::RefPtr<engine::Node>> listTopButtons;
  ButtonSprite* buttonRedo = nullptr;
  ButtonSprite* buttonDouble = nullptr;
  ButtonSprite* buttonBanker = nullptr;
  engine::Label* stateLabel = nullptr;
  engine::Label* countDownLabel = nullptr;
  engine::Sprite* background = nullptr;
  engine::Sprite* board = nullptr;
  engine::Sprite* plate = nullptr;
  engine::Sprite* bowl = nullptr;
  engine::Sprite* glow = nullptr;
  std::vector<engine::Sprite*> dice;
  engine::Vec2 plateRestPosition;
  float plateRestScale = 1.f;
};

}  // namespace BauCua
