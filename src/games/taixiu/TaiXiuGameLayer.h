#pragma once
// The Tài Xỉu betting table: a modal overlay that a lobby or room adds over itself. It
// shows the two sides TÀI and XỈU with their totals and player counts, the chip-price
// buttons, my chips, the dealer, the dice plate with its bowl, the history bar, my avatar
// widget and the double, withdraw and close buttons. Bets are in Zubo only; each bet,
// double and withdrawal lowers or raises the local balance at once and goes to the server
// as a zone command. The server's Tài Xỉu events update the shared record, and the hosting
// screen then calls the table (updateGameBoardData and the others below).
//
// Sources: TaiXiuGameLayer.cpp (creation, touches, the server's updates),
// TaiXiuGameLayerGui.cpp (layout), TaiXiuGameLayerBetting.cpp (bets, double, withdraw),
// TaiXiuGameLayerEffects.cpp (plate, bowl, reveal, payout and the history bar).
#include <cstdint>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "framework/widgets/TouchList.h"
#include "games/taixiu/TaiXiuBettingRules.h"
#include "games/taixiu/TaiXiuTypes.h"

class ButtonPrice;
class ButtonSprite;
class MoneySprite;
class TaiXiuBetRefund;
class TaiXiuGameDelegate;
class TaiXiuGamePlay;
class TaiXiuIconSprite;
class TaiXiuPlayerInfoSprite;
class TaiXiuResult;

class TaiXiuGameLayer : public engine::Layer {
 public:
  static constexpr int Z_BACKGROUND = -1;
  static constexpr int Z_INNER_ICON = 1;
  static constexpr int Z_CHIP = 2;
  static constexpr int Z_PLATE = 4;
  static constexpr int Z_PROFILE = 9;
  static constexpr int Z_TOAST = 10;
  static constexpr int kHistoryDots = 35;
  // Chips of mine drawn on the table at most; bets beyond them count but draw nothing, so
  // a large bet in small chips cannot fill the scene with nodes.
  static constexpr size_t kMaxChipsShown = 60;
  // Node names that a script or a test finds the buttons by.
  static constexpr const char* kCloseButtonName = "taiXiuClose";
  static constexpr const char* kChooseSideText = "Xin mời bạn đặt cửa.";
  static constexpr const char* kOnTaiText = "Bạn đang chọn cửa TÀI.";
  static constexpr const char* kOnXiuText = "Bạn đang chọn cửa XỈU.";

  // record: the shared record (may be null; not owned). delegate: the hosting screen (not
  // owned). roomPrice: the price of the card room the table opens over, 0 in the lobbies.
  static TaiXiuGameLayer* create(TaiXiuGamePlay* record, TaiXiuGameDelegate* delegate, int roomPrice);
  const char* typeName() const override { return "TaiXiuGameLayer"; }
  virtual bool init(TaiXiuGamePlay* record, TaiXiuGameDelegate* delegate, int roomPrice);

  // ---- called by the hosting screen
  // Game record event (106): stores the record and shows its phase.
  void updateGameBoardData(TaiXiuGamePlay* record);
  // Bet event (107), and every full update: the side totals and player counts.
  void updateChangeTotalBetData();
  // Refund event (108), after the record took the refund.
  void onReceivedRefundTaiXiuBetInfo(const TaiXiuBetRefund* refund);
  // Result event (109).
  void updateTaiXiuResult(const TaiXiuResult* result);
  // New-game event (110), after the record started the new game.
  void startNewGame();
  // The 0.1 s refresh of the hosting screen: keeps the record, refreshes the inner icon.
  void scheduleUpdateGameInfo(TaiXiuGamePlay* record);
  // The balance changed (a public-profile event or a room's own money change).
  void onChangePublicProfileInfo();

  // ---- buttons
  void buttonTaiClicked();
  void buttonXiuClicked();
  void buttonPriceClicked(ButtonPrice* button);
  void buttonDoubleClicked();
  void buttonResetClicked();
  void buttonCloseClicked();
  void buttonAvatarClicked();

  // ---- what the table shows (tests and the hosting screen read it)
  TaiXiuGamePlay* getGamePlay() const;
  int getRoomPrice() const { return roomPrice; }
  int getBetSequence() const { return betSequence; }
  int getSelectedPriceIndex() const { return selectedPriceIndex; }
  const std::vector<ButtonPrice*>& getPriceButtons() const { return priceButtons; }
  size_t getMyChipCount() const { return myChips.size(); }
  MoneySprite* getMyChip(size_t index) const { return myChips.at(index).get(); }
  engine::Sprite* getHalfTable(int side) const { return side == TAI_XIU_PORT_TAI ? taiHalf : xiuHalf; }
  engine::Label* getSideWord(int side) const { return side == TAI_XIU_PORT_TAI ? taiWord : xiuWord; }
  engine::Label* getSideTotal(int side) const { return side == TAI_XIU_PORT_TAI ? taiTotal : xiuTotal; }
  engine::Label* getPlayerCount(int side) const { return side == TAI_XIU_PORT_TAI ? taiPlayers : xiuPlayers; }
  engine::Sprite* getBetButton(int side) const { return side == TAI_XIU_PORT_TAI ? taiButton : xiuButton; }
  engine::Label* getMyBetLabel(int side) const { return side == TAI_XIU_PORT_TAI ? taiMyBet : xiuMyBet; }
  // The rotating light of a side (XỈU 0, TÀI 1).
  engine::Sprite* getSideLight(int side) const;
  engine::Label* getStatusLabel() const { return statusLabel; }
  engine::Sprite* getDealer() const { return dealer; }
  // The dealer's centre in world space, where payouts start and losses go.
  engine::Vec2 getDealerPosition() const;
  engine::Sprite* getCloseButton() const { return closeButton; }
  ButtonSprite* getDoubleButton() const { return doubleButton; }
  ButtonSprite* getWithdrawButton() const { return withdrawButton; }
  TaiXiuIconSprite* getInnerIcon() const { return innerIcon; }
  TaiXiuPlayerInfoSprite* getPlayerInfo() const { return playerInfo; }
  engine::Sprite* getPlate() const { return plate; }
  engine::Sprite* getBowl() const { return bowl; }
  engine::Sprite* getDicePlace(int index) const { return dicePlaces[index]; }
  engine::Sprite* getScorePlate() const { return scorePlate; }
  engine::Label* getScoreLabel() const { return scoreLabel; }
  engine::Sprite* getSpread() const { return spread; }
  engine::Sprite* getHistoryBar() const { return historyBar; }
  engine::Sprite* getHistoryDot(int index) const { return historyDots[index]; }
  const engine::Vec2& getPlateRestPosition() const { return plateRestPosition; }
  float getPlateRestScale() const { return plateRestScale; }

  // ---- the plate, the reveal and the payout; the history bar
  void resetPlateAndBowlState();
  void playShakeBowlEffect();
  void playOpenBowlEffect();
  void onlyShowFinalResult();
  void updateBulletBarState();

  TaiXiuGameLayer() = default;
  ~TaiXiuGameLayer() override;

 protected:
  // The engine's own init stays reachable for the engine; the widget builds through its own.
  using engine::Layer::init;

 private:
  // layout
  bool createGui();
  engine::Sprite* createHalfTable(int side);
  void createButtonBettingPrices();
  void placePriceButtons();
  void createBulletBar();
  void createPlateGUI();

  // touches
  void onNodeClicked(engine::Node* node);

  // betting
  bool isBettingOpen() const;
  void betOn(int side);
  void executeBetting(int side, int priceIndex);
  void refreshMyMoneyInfo();
  void checkAndRepresentMyBetting();
  engine::Vec2 getRandomWorlPos(int side) const;
  void finishActionProgressTimer();
  void showRefusal(const std::string& text);
  taixiu::PriceList buttonPrices() const;
  std::vector<int64_t> myChipPrices() const;
  // A chip of the price button, at `from` (world space) flying to a random point of the
  // side in 0.3 s, or placed there at once; it joins my chips. Nothing beyond the cap.
  void addChip(int side, int priceIndex, const engine::Vec2& from, bool fly);
  void addChipNode(MoneySprite* chip, int side, const engine::Vec2& from, bool fly);
  // My chips fly to `target` (world space) in 0.3 s, fade out and go; the list is emptied.
  void sendMyChipsTo(const engine::Vec2& target, float fadeSeconds);
  void removeMyChips();
  engine::Vec2 avatarWorldPosition() const;
  uint64_t myBalance() const;
  void setMyBalance(uint64_t balance);
  void sendCommand(const char* command, int64_t money, int side);

  // the reveal and the payout
  void playShakeBowlSoundEffect();
  void showDice();
  void showWinningLight();
  void playShowSpreadEffect();
  void finishShowSpreadEffect();
  void playShowResultEffect();
  void playZuboPaidForWinPort(float);
  void checkForPayWinMoneyForPlayer(float);
  void playZuboGetLooseMoney(float);
  void showFinalResultForPlayer(float);

  TaiXiuGamePlay* record = nullptr;        // the shared record, not owned
  TaiXiuGameDelegate* delegate = nullptr;  // the hosting screen, not owned
  int roomPrice = 0;
  int betSequence = 0;
  int selectedPriceIndex = 0;
  std::vector<ButtonPrice*> priceButtons;  // children, in the order of the record's list
  std::vector<engine::RefPtr<MoneySprite>> myChips;
  widgets::TouchList touchList;

  engine::Sprite* taiHalf = nullptr;
  engine::Sprite* xiuHalf = nullptr;
  engine::Label* taiWord = nullptr;
  engine::Label* xiuWord = nullptr;
  engine::Label* taiTotal = nullptr;
  engine::Label* xiuTotal = nullptr;
  engine::Label* taiPlayers = nullptr;
  engine::Label* xiuPlayers = nullptr;
  engine::Sprite* taiButton = nullptr;
  engine::Sprite* xiuButton = nullptr;
  engine::Label* taiMyBet = nullptr;
  engine::Label* xiuMyBet = nullptr;
  engine::Sprite* lights[2] = {nullptr, nullptr};  // XỈU, TÀI
  engine::Label* statusLabel = nullptr;
  engine::Sprite* dealer = nullptr;
  engine::Sprite* closeButton = nullptr;
  ButtonSprite* withdrawButton = nullptr;
  ButtonSprite* doubleButton = nullptr;
  TaiXiuIconSprite* innerIcon = nullptr;
  TaiXiuPlayerInfoSprite* playerInfo = nullptr;

  engine::Sprite* plate = nullptr;
  engine::Vec2 plateRestPosition;
  float plateRestScale = 1.f;
  engine::Sprite* bowl = nullptr;
  engine::Sprite* dicePlaces[3] = {nullptr, nullptr, nullptr};
  engine::Sprite* scorePlate = nullptr;
  engine::Label* scoreLabel = nullptr;
  engine::Sprite* spread = nullptr;
  engine::Sprite* historyBar = nullptr;
  engine::Sprite* historyDots[kHistoryDots] = {};
};
