/*
 * Builds the betting table, sends touches to their handlers and shows the record's current phase.
 * The init method lays out the nodes first, then puts back the chips of a running bet and shows
 * the phase through updateGameBoardData. Later updates come from the hosting screen, which passes
 * in the shared record; the text shown is read from that record through getGamePlay, while the
 * avatar widget and inner icon are told about money and results. A null record leaves the phase
 * controls hidden, so the handlers that read the record check for null first.
 */
#include "games/taixiu/TaiXiuGameLayer.h"

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/Director.h"
#include "framework/FrameworkDelegates.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/MoneySprite.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "games/taixiu/TaiXiuBetRefund.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "games/taixiu/TaiXiuNodes.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"
#include "games/taixiu/TaiXiuResult.h"

TaiXiuGameLayer* TaiXiuGameLayer::create(TaiXiuGamePlay* record, TaiXiuGameDelegate* delegate,
                                         int roomPrice) {
  auto* table = new TaiXiuGameLayer();
  // A table whose init fails is not yet autoreleased, so it is deleted by hand here.
  if (!table->init(record, delegate, roomPrice)) {
    delete table;
    return nullptr;
  }
  table->autorelease();
  return table;
}

TaiXiuGameLayer::~TaiXiuGameLayer() = default;

// The order matters: the avatar widget, the side words and the price buttons must exist before the
// bet is shown again, and the touch list is filled last because it takes the finished nodes.
bool TaiXiuGameLayer::init(TaiXiuGamePlay* gamePlay, TaiXiuGameDelegate* host, int price) {
  if (!engine::Layer::init()) return false;
  record = gamePlay;
  delegate = host;
  roomPrice = price;
  if (!createGui()) return false;
  createButtonBettingPrices();
  createBulletBar();
  placePriceButtons();
  createPlateGUI();

  const engine::Size avatar = playerInfo->getContentSize();
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  playerInfo->setPosition(origin.x + avatar.width / 2 + 20, origin.y + avatar.height / 2 + 20);

  // Turns the stored bet back into chips, using the button prices for the denominations and the
  // side words for the places to put them.
  checkAndRepresentMyBetting();
  updateGameBoardData(record);

  // The first node under the finger wins, in this order; the words and bet buttons are hit
  // in their half's space, the rest in the table's.
  touchList.add(closeButton);
  touchList.add(withdrawButton);
  touchList.add(doubleButton);
  touchList.add(playerInfo);
  for (ButtonPrice* button : priceButtons) touchList.add(button);
  touchList.add(taiWord);
  touchList.add(taiButton);
  touchList.add(xiuWord);
  touchList.add(xiuButton);
  touchList.listenOn(this, [this](engine::Node* node) { onNodeClicked(node); });
  return true;
}

// Callers take null as having no table state to show or bet on.
TaiXiuGamePlay* TaiXiuGameLayer::getGamePlay() const {
  return taixiu::stillHeld(record);
}

// ---- touches

void TaiXiuGameLayer::onNodeClicked(engine::Node* node) {
  if (node == closeButton) {
    buttonCloseClicked();
  } else if (node == playerInfo) {
    buttonAvatarClicked();
  } else if (node == taiWord || node == taiButton) {
    buttonTaiClicked();
  } else if (node == xiuWord || node == xiuButton) {
    buttonXiuClicked();
  } else if (node == withdrawButton) {
    buttonResetClicked();
  } else if (node == doubleButton) {
    // The named buttons are compared by pointer first; what is left can only matter if it is one
    // of the price buttons.
    buttonDoubleClicked();
  } else if (auto* price = dynamic_cast<ButtonPrice*>(node)) {
    buttonPriceClicked(price);
  }
}

void TaiXiuGameLayer::buttonCloseClicked() {
  // Nothing may follow this call, since the table can be gone when it returns.
  if (delegate) delegate->onCloseTaiXiuGame();  // the host removes the table
}

void TaiXiuGameLayer::buttonAvatarClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (PlayerProfileLayer* card = PlayerProfileLayer::create(GameBaseLayer::getPublicUserProfile()))
    addChild(card, Z_PROFILE);
}

// Exactly the tapped button is fully opaque and the others are dimmed. The position in
// priceButtons becomes the selection that betOn starts from.
void TaiXiuGameLayer::buttonPriceClicked(ButtonPrice* button) {
  GameUtils::playSoundEffect(SFX_SELECT);
  for (size_t i = 0; i < priceButtons.size(); ++i) {
    const bool selected = priceButtons[i] == button;
    priceButtons[i]->setOpacity(selected ? 255 : 70);
    if (selected) selectedPriceIndex = static_cast<int>(i);
  }
}

void TaiXiuGameLayer::buttonTaiClicked() {
  betOn(TAI_XIU_PORT_TAI);
}
void TaiXiuGameLayer::buttonXiuClicked() {
  betOn(TAI_XIU_PORT_XIU);
}
// ---- the server's updates

void TaiXiuGameLayer::updateChangeTotalBetData() {
  const TaiXiuGamePlay* shown = getGamePlay();
  if (shown == nullptr) return;
  const std::vector<uint64_t>& totals = shown->getListBettingInfos();
  const std::vector<int>& counts = shown->getPlayerCounters();
  // The side constants index both lists. A list too short for a side reads as 0 instead of running
  // past its end.
  auto total = [&](size_t side) { return side < totals.size() ? totals[side] : 0; };
  auto count = [&](size_t side) { return side < counts.size() ? counts[side] : 0; };
  taiTotal->setString(GameUtils::convertMoneyToString(total(TAI_XIU_PORT_TAI)));
  xiuTotal->setString(GameUtils::convertMoneyToString(total(TAI_XIU_PORT_XIU)));
  taiPlayers->setString(format("%i", count(TAI_XIU_PORT_TAI)));
  xiuPlayers->setString(format("%i", count(TAI_XIU_PORT_XIU)));
}

void TaiXiuGameLayer::updateGameBoardData(TaiXiuGamePlay* gamePlay) {
  record = gamePlay;
  // Hidden up front and shown again only for open betting, so that a missing record or another
  // phase leaves none of them on screen.
  doubleButton->setVisible(false);
  withdrawButton->setVisible(false);
  statusLabel->setVisible(false);
  TaiXiuGamePlay* shown = getGamePlay();
  if (shown == nullptr) return;
  updateChangeTotalBetData();
  refreshMyMoneyInfo();

  const int countDown = shown->getCountDownTime();
  if (shown->getState() == TAI_XIU_STATE_BETTING && countDown > 0) {
    doubleButton->setVisible(true);
    withdrawButton->setVisible(true);
    statusLabel->setVisible(true);
    if (shown->getMyTotalBet(TAI_XIU_PORT_TAI) >= 1)
      statusLabel->setString(kOnTaiText);
    else if (shown->getMyTotalBet(TAI_XIU_PORT_XIU) >= 1)
      statusLabel->setString(kOnXiuText);
    else
      statusLabel->setString(kChooseSideText);
    // A ring that still runs is left alone, so a repeated update in the same phase does not
    // restart it. Its end calls finishActionProgressTimer, which hides double and withdraw;
    // isBettingOpen also depends on this ring.
    if (!playerInfo->isNotTimeOut())
      playerInfo->setOpenBettingProgress(shown->getMaxTime(), countDown,
                                         [this] { finishActionProgressTimer(); });
  } else if (shown->getState() == TAI_XIU_STATE_RESULT && shown->getOrgCountDownTime() > 0) {
    // With a maximum of 15, a countdown of 12 means 3 seconds have passed and the final picture is
    // shown; at 13 only 2 have passed, so the shake still plays.
    if (taixiu::isResultPhaseOver(shown->getState(), shown->getOrgCountDownTime(), countDown,
                                  shown->getMaxTime()))
      onlyShowFinalResult();
    else
      playShakeBowlEffect();
  }
}

void TaiXiuGameLayer::onReceivedRefundTaiXiuBetInfo(const TaiXiuBetRefund* refund) {
  if (refund == nullptr) return;
  // Chips fly back only when the whole bet is refunded. With 300 of 1000 returned they stay on the
  // table, and only the numbers change.
  if (refund->getRefund() == refund->getTotalBet()) sendMyChipsTo(avatarWorldPosition(), 0.2f);
  refreshMyMoneyInfo();
  playerInfo->updateMoneyInfo();
  playerInfo->showMoneyChange(refund->getRefund(), true, 0.f);
  innerIcon->refundMoney(refund->getRefund());
}

void TaiXiuGameLayer::updateTaiXiuResult(const TaiXiuResult* result) {
  // Without a record a result is dropped, and neither the avatar widget nor the icon hears of it.
  if (getGamePlay() == nullptr || result == nullptr) return;
  playerInfo->showGameResult(result);
  innerIcon->onReceivedTaiXiuResult(result);
}

void TaiXiuGameLayer::startNewGame() {
  // The chips go at once, without the flight that a refund or withdrawal gives them.
  removeMyChips();
  resetPlateAndBowlState();
  updateBulletBarState();
}

void TaiXiuGameLayer::scheduleUpdateGameInfo(TaiXiuGamePlay* gamePlay) {
  // Only the pointer is replaced here; totals, labels and phase wait for the next full update.
  record = gamePlay;
  innerIcon->scheduleUpdateGameInfo(gamePlay);
}

void TaiXiuGameLayer::onChangePublicProfileInfo() {
  playerInfo->updateMoneyInfo();
}
