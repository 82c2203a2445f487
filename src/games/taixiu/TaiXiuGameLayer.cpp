#include "games/taixiu/TaiXiuGameLayer.h"

#include <json/json.h>

#include <algorithm>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "framework/FrameworkDelegates.h"
#include "framework/GameBaseLayer.h"
#include "framework/Toast.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/MoneySprite.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "framework/widgets/WidgetStyle.h"
#include "games/taixiu/TaiXiuBetRefund.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuIconSprite.h"
#include "games/taixiu/TaiXiuNodes.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"
#include "games/taixiu/TaiXiuResult.h"
#include "model/PublicUserProfile.h"
#include "model/RoomConfig.h"

namespace {

const engine::Color3B kTaiRed(255, 0, 0);
const engine::Color3B kTaiBetColour(255, 255, 0);
const engine::Color3B kXiuBetColour(0, 0, 0);
constexpr float kChipScale = 0.5f;
constexpr float kChipFlight = 0.3f;

// The scaled size of a node (its box in the parent's space).
engine::Size boxSize(const engine::Node* node) {
  return node->getBoundingBox().size;
}

// A label that keeps its colour when the button it sits on is tinted.
engine::Label* untintedLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithTTF(text, widgets::kTtfFont, size);
  label->setTag(TAG_NO_TINT);
  return label;
}

}  // namespace

TaiXiuGameLayer* TaiXiuGameLayer::create(TaiXiuGamePlay* record, TaiXiuGameDelegate* delegate,
                                         int roomPrice) {
  auto* table = new TaiXiuGameLayer();
  if (!table->init(record, delegate, roomPrice)) {
    delete table;
    return nullptr;
  }
  table->autorelease();
  return table;
}

TaiXiuGameLayer::~TaiXiuGameLayer() = default;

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

TaiXiuGamePlay* TaiXiuGameLayer::getGamePlay() const {
  return taixiu::stillHeld(record);
}

// ---- layout

engine::Sprite* TaiXiuGameLayer::createHalfTable(int side) {
  const bool tai = side == TAI_XIU_PORT_TAI;
  engine::Sprite* half = taixiu::pictureOrEmpty("taixiu_half_table.png");
  half->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  const engine::Size size = half->getContentSize();
  const float x = (tai ? 0.6f : 0.4f) * size.width;

  engine::Sprite* light = taixiu::pictureOrEmpty("rotate_light_yellow_small.png");
  light->setPosition(x, 0.53f * size.height);
  light->setVisible(false);
  half->addChild(light);
  lights[side] = light;

  engine::Label* word = engine::Label::createWithTTF(tai ? "TÀI" : "XỈU", widgets::kTtfFont, 100);
  if (tai) word->setTextColor(widgets::opaque(kTaiRed));
  word->setPosition(x, 0.53f * size.height);
  half->addChild(word);

  engine::Label* total = engine::Label::createWithTTF("0", widgets::kTtfFont, 42);
  total->setPosition(x, 0.7f * size.height);
  half->addChild(total);

  engine::Label* range = engine::Label::createWithTTF(tai ? "(11 - 18)" : "(3 - 10)", widgets::kTtfFont, 24);
  range->setPosition(x, 0.38f * size.height);
  half->addChild(range);

  engine::Sprite* button = taixiu::pictureOrEmpty(tai ? "btn_money_tai.png" : "btn_money_xiu.png");
  button->setPosition(x, 0.29f * size.height);
  half->addChild(button);
  const engine::Size buttonSize = button->getContentSize();
  engine::Sprite* plus = taixiu::pictureOrEmpty("btn_plus_taixiu.png");
  plus->setPosition(0.85f * buttonSize.width, 0.55f * buttonSize.height);
  button->addChild(plus);
  engine::Label* myBet = untintedLabel("0", 24);
  myBet->setTextColor(widgets::opaque(tai ? kTaiBetColour : kXiuBetColour));
  myBet->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  myBet->setPosition(0.1f * buttonSize.width, 0.6f * buttonSize.height);
  button->addChild(myBet);

  engine::Sprite* users = taixiu::pictureOrEmpty("taixiu_users.png");
  const float usersX = (tai ? 0.35f : 0.65f) * size.width;
  users->setPosition(usersX, 0.53f * size.height);
  half->addChild(users);
  engine::Label* players = engine::Label::createWithTTF("0", widgets::kTtfFont, 24);
  players->setPosition(usersX, 0.46f * size.height);
  half->addChild(players);

  (tai ? taiWord : xiuWord) = word;
  (tai ? taiTotal : xiuTotal) = total;
  (tai ? taiButton : xiuButton) = button;
  (tai ? taiMyBet : xiuMyBet) = myBet;
  (tai ? taiPlayers : xiuPlayers) = players;
  return half;
}

bool TaiXiuGameLayer::createGui() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float side = std::max(visible.width, visible.height);
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 230), side, side);
  dim->setPosition(origin);
  addChild(dim, Z_BACKGROUND);

  // The halves meet at 0.48 of the width: TÀI on the left, XỈU mirrored on the right.
  const engine::Vec2 seam(origin.x + 0.48f * visible.width, origin.y + 0.55f * visible.height);
  taiHalf = createHalfTable(TAI_XIU_PORT_TAI);
  taiHalf->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  taiHalf->setPosition(seam);
  addChild(taiHalf);
  xiuHalf = createHalfTable(TAI_XIU_PORT_XIU);
  xiuHalf->setFlippedX(true);
  xiuHalf->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  xiuHalf->setPosition(seam);
  addChild(xiuHalf);
  const engine::Size half = boxSize(xiuHalf);
  const float halfBottom = seam.y - half.height / 2;

  dealer = taixiu::pictureOrEmpty("girl_dealer.png");
  dealer->setPosition(seam.x, halfBottom + 0.87f * half.height);
  addChild(dealer);
  dealerPosition = convertToWorldSpace(dealer->getPosition());

  statusLabel = engine::Label::createWithTTF(kChooseSideText, widgets::kTtfFont, 30);
  statusLabel->setPosition(seam.x, halfBottom + 0.17f * half.height);
  addChild(statusLabel);

  closeButton = taixiu::pictureOrEmpty("taixiu_close.png");
  closeButton->setPosition(seam.x + half.width, seam.y + half.height / 2);
  addChild(closeButton, 1);

  innerIcon = TaiXiuIconSprite::create(taixiu::stillHeld(record));
  innerIcon->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  innerIcon->setPosition(seam.x + half.width + boxSize(innerIcon).width / 2, seam.y);
  addChild(innerIcon, Z_INNER_ICON);

  withdrawButton = ButtonSprite::create("btn_datlai.png", "Đặt Lại");
  doubleButton = ButtonSprite::create("btn_gapdoi.png", "Gấp Đôi");
  if (!withdrawButton || !doubleButton) return false;
  float stackTop = origin.y + 10;
  for (ButtonSprite* button : {withdrawButton, doubleButton}) {
    button->setScale(GlobalConstant::CONTENT_SCALE);
    button->setIsEnable(true);
    button->setVisible(false);
    const engine::Size size = boxSize(button);
    button->setPosition(origin.x + visible.width - 10 - size.width / 2, stackTop + size.height / 2);
    stackTop += size.height + 10;
    addChild(button, 1);
  }

  playerInfo = TaiXiuPlayerInfoSprite::create(MONEY_TYPE_ZUBO);
  if (!playerInfo) return false;
  addChild(playerInfo, 1);
  return true;
}

void TaiXiuGameLayer::createButtonBettingPrices() {
  TaiXiuGamePlay* shown = taixiu::stillHeld(record);
  if (shown == nullptr) return;
  const std::vector<PriceItem*>& items = shown->getListPrices();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == nullptr || items[i]->getStatus() != 1) continue;
    ButtonPrice* button = ButtonPrice::create(MONEY_TYPE_ZUBO, items[i], static_cast<int>(i));
    if (!button) continue;
    button->setIsEnable(true);
    priceButtons.push_back(button);
    addChild(button, 1);
  }
  for (size_t i = 0; i < priceButtons.size(); ++i)
    priceButtons[i]->setOpacity(static_cast<int>(i) == selectedPriceIndex ? 255 : 70);
}

// One row centred on the seam, 10 apart, halfway between the screen's bottom and the bar.
void TaiXiuGameLayer::placePriceButtons() {
  if (priceButtons.empty()) return;
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  float width = 10.f * static_cast<float>(priceButtons.size() - 1);
  for (ButtonPrice* button : priceButtons) width += boxSize(button).width;
  const float y = (origin.y + historyBar->getBoundingBox().getMinY()) / 2;
  float x = taiHalf->getPositionX() - width / 2;
  for (ButtonPrice* button : priceButtons) {
    const float w = boxSize(button).width;
    button->setPosition(x + w / 2, y);
    x += w + 10.f;
  }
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
    buttonDoubleClicked();
  } else if (auto* price = dynamic_cast<ButtonPrice*>(node)) {
    buttonPriceClicked(price);
  }
}

void TaiXiuGameLayer::buttonCloseClicked() {
  if (delegate) delegate->onCloseTaiXiuGame();  // the host removes the table
}

void TaiXiuGameLayer::buttonAvatarClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (PlayerProfileLayer* card = PlayerProfileLayer::create(GameBaseLayer::getPublicUserProfile()))
    addChild(card, Z_PROFILE);
}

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

// ---- betting

bool TaiXiuGameLayer::isBettingOpen() const {
  const TaiXiuGamePlay* shown = getGamePlay();
  return shown != nullptr && taixiu::isBettingWindowOpen(shown->getState(), playerInfo->isNotTimeOut());
}

uint64_t TaiXiuGameLayer::myBalance() const {
  const PublicUserProfile* me = GameBaseLayer::getPublicUserProfile();
  return me ? me->getCurrentMoney(MONEY_TYPE_ZUBO) : 0;
}

void TaiXiuGameLayer::setMyBalance(uint64_t balance) {
  if (PublicUserProfile* me = GameBaseLayer::getPublicUserProfile())
    me->setCurrentMoney(MONEY_TYPE_ZUBO, balance);
}

taixiu::PriceList TaiXiuGameLayer::buttonPrices() const {
  taixiu::PriceList prices;
  for (ButtonPrice* button : priceButtons)
    prices.push_back(button->getPriceItem() ? button->getPriceItem()->getPrice() : 0);
  return prices;
}

std::vector<int64_t> TaiXiuGameLayer::myChipPrices() const {
  std::vector<int64_t> prices;
  for (const auto& chip : myChips) prices.push_back(chip->getTag());
  return prices;
}

void TaiXiuGameLayer::showRefusal(const std::string& text) {
  GameUtils::playSoundEffect(SFX_SELECT);
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  if (engine::Label* label =
          toast::create(text, origin + engine::Vec2(visible.width / 2, visible.height / 2)))
    addChild(label, Z_TOAST);
}

void TaiXiuGameLayer::betOn(int side) {
  if (!isBettingOpen()) return;
  TaiXiuGamePlay* shown = getGamePlay();
  const int64_t minRemain = shown->getInGameMinRequireZubo(roomPrice);
  const taixiu::PriceList prices = buttonPrices();
  const taixiu::BetDecision decision =
      taixiu::decideBet(side, shown->getMyBettingPort(), prices, selectedPriceIndex, myBalance(), minRemain);
  switch (decision.outcome) {
    case taixiu::BetOutcome::Ignored:
      return;
    case taixiu::BetOutcome::LockedOnTai:
      showRefusal(taixiu::kLockedOnTaiText);
      return;
    case taixiu::BetOutcome::LockedOnXiu:
      showRefusal(taixiu::kLockedOnXiuText);
      return;
    case taixiu::BetOutcome::Placed:
      executeBetting(side, decision.priceIndex);
      return;
    case taixiu::BetOutcome::NotEnoughMoney: {
      const PriceItem* lowest = shown->getMinPrice();
      showRefusal(taixiu::notEnoughMoneyText(roomPrice, lowest ? lowest->getPrice() : 0, minRemain));
      return;
    }
  }
}

void TaiXiuGameLayer::executeBetting(int side, int priceIndex) {
  TaiXiuGamePlay* shown = getGamePlay();
  if (shown == nullptr || priceIndex < 0 || priceIndex >= static_cast<int>(priceButtons.size())) return;
  ButtonPrice* button = priceButtons[static_cast<size_t>(priceIndex)];
  const int64_t price = buttonPrices()[static_cast<size_t>(priceIndex)];
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  setMyBalance(myBalance() - static_cast<uint64_t>(price));  // the rules checked that it fits
  if (delegate) delegate->onChangeMyOrderBet();
  shown->increaseMyBettingValue(side, static_cast<uint64_t>(price));
  refreshMyMoneyInfo();
  ++betSequence;
  sendCommand("zone.taixiu.bet", price, side);
  playerInfo->updateMoneyInfo();
  addChip(side, priceIndex, button->getParent()->convertToWorldSpace(button->getPosition()), true);
}

void TaiXiuGameLayer::buttonDoubleClicked() {
  if (!isBettingOpen()) return;
  TaiXiuGamePlay* shown = getGamePlay();
  const int64_t minRemain = shown->getInGameMinRequireZubo(roomPrice);
  const taixiu::DoublePlan plan =
      taixiu::planDouble(shown->getMyTotalBet(TAI_XIU_PORT_TAI), shown->getMyTotalBet(TAI_XIU_PORT_XIU),
                         myChipPrices(), buttonPrices(), myBalance(), minRemain);
  switch (plan.outcome) {
    case taixiu::DoubleOutcome::Ignored:
      return;
    case taixiu::DoubleOutcome::NoBet:
      showRefusal(taixiu::kNoBetToDoubleText);
      return;
    case taixiu::DoubleOutcome::NotEnoughMoney: {
      const PriceItem* lowest = shown->getMinPrice();
      showRefusal(taixiu::notEnoughMoneyText(roomPrice, lowest ? lowest->getPrice() : 0, minRemain));
      return;
    }
    case taixiu::DoubleOutcome::Placed:
      break;
  }

  setMyBalance(plan.balanceAfter);
  if (delegate) delegate->onChangeMyOrderBet();
  const engine::Vec2 from = avatarWorldPosition();
  // The chips staked again first (clones of mine), then the top-up from the price buttons.
  const std::vector<engine::RefPtr<MoneySprite>> staked = myChips;
  for (size_t index : plan.restakedChips) {
    const MoneySprite* original = staked.at(index).get();
    shown->increaseMyBettingValue(plan.side, static_cast<uint64_t>(original->getTag()));
    if (myChips.size() >= kMaxChipsShown) continue;
    MoneySprite* clone = original->createClone();
    if (!clone) continue;
    clone->setTag(original->getTag());
    addChipNode(clone, plan.side, from, true);
    clone->release();  // createClone's reference; the table and the list hold it now
  }
  const taixiu::PriceList prices = buttonPrices();
  for (const taixiu::ChipRun& run : plan.topUps) {
    shown->increaseMyBettingValue(
        plan.side, run.count * static_cast<uint64_t>(prices[static_cast<size_t>(run.priceIndex)]));
    for (uint64_t k = 0; k < run.count && myChips.size() < kMaxChipsShown; ++k)
      addChip(plan.side, run.priceIndex, from, true);
  }
  playerInfo->updateMoneyInfo();
  refreshMyMoneyInfo();
  ++betSequence;
  sendCommand("zone.taixiu.double", static_cast<int64_t>(std::min<uint64_t>(plan.added, INT64_MAX)),
              TAI_XIU_PORT_NONE);
  GameUtils::playSoundEffect(SFX_BET_ORDER);
}

void TaiXiuGameLayer::buttonResetClicked() {
  if (!isBettingOpen()) return;
  TaiXiuGamePlay* shown = getGamePlay();
  const uint64_t credit = taixiu::withdrawalCredit(shown->getMyTotalBet(TAI_XIU_PORT_TAI),
                                                   shown->getMyTotalBet(TAI_XIU_PORT_XIU));
  if (credit == 0) {
    GameUtils::playSoundEffect(SFX_SELECT);
    return;
  }
  sendMyChipsTo(avatarWorldPosition(), 0.3f);
  setMyBalance(taixiu::addMoney(myBalance(), credit));
  statusLabel->setString(kChooseSideText);
  if (delegate) delegate->onChangeMyOrderBet();
  playerInfo->updateMoneyInfo();
  shown->setMyBettingValue(0);
  refreshMyMoneyInfo();
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  ++betSequence;
  sendCommand("zone.taixiu.redo", -1, TAI_XIU_PORT_NONE);
}

void TaiXiuGameLayer::sendCommand(const char* command, int64_t money, int side) {
  Json::Value params(Json::objectValue);
  params["i"] = betSequence;
  if (money >= 0) params["m"] = static_cast<Json::Int64>(money);
  if (side != TAI_XIU_PORT_NONE) params["p"] = side;
  NativeHelper::sendZoneExtensionRequest(command, jsonread::writeStyled(params).c_str());
}

void TaiXiuGameLayer::refreshMyMoneyInfo() {
  const TaiXiuGamePlay* shown = getGamePlay();
  taiMyBet->setString(GameUtils::convertMoneyToString(shown ? shown->getMyTotalBet(TAI_XIU_PORT_TAI) : 0));
  xiuMyBet->setString(GameUtils::convertMoneyToString(shown ? shown->getMyTotalBet(TAI_XIU_PORT_XIU) : 0));
}

engine::Vec2 TaiXiuGameLayer::getRandomWorlPos(int side) const {
  const engine::Label* word = side == TAI_XIU_PORT_TAI ? taiWord : xiuWord;
  const engine::Size size = word->getContentSize();
  const float x = static_cast<float>(GameUtils::getRandomNumber(10, 90)) / 100.f * size.width;
  const float y = static_cast<float>(GameUtils::getRandomNumber(20, 80)) / 100.f * size.height;
  return word->convertToWorldSpace(engine::Vec2(x, y));
}

engine::Vec2 TaiXiuGameLayer::avatarWorldPosition() const {
  return playerInfo->getParent()->convertToWorldSpace(playerInfo->getPosition());
}

void TaiXiuGameLayer::addChip(int side, int priceIndex, const engine::Vec2& from, bool fly) {
  if (myChips.size() >= kMaxChipsShown) return;
  ButtonPrice* button = priceButtons.at(static_cast<size_t>(priceIndex));
  const PublicUserProfile* me = GameBaseLayer::getPublicUserProfile();
  const unsigned long long playerId =
      me && me->getPlayerId() > 0 ? static_cast<unsigned long long>(me->getPlayerId()) : 0;
  MoneySprite* chip =
      MoneySprite::create(MONEY_TYPE_ZUBO, playerId, button->getPriceItem(), button->getMoneySpriteId());
  if (!chip) return;
  chip->setScale(kChipScale);
  chip->setTag(button->getPriceItem() ? button->getPriceItem()->getPrice() : 0);
  addChipNode(chip, side, from, fly);
}

void TaiXiuGameLayer::addChipNode(MoneySprite* chip, int side, const engine::Vec2& from, bool fly) {
  const engine::Vec2 target = convertToNodeSpace(getRandomWorlPos(side));
  chip->setPosition(fly ? convertToNodeSpace(from) : target);
  addChild(chip, Z_CHIP);
  if (fly) chip->runAction(engine::MoveTo::create(kChipFlight, target));
  myChips.emplace_back(chip);
}

void TaiXiuGameLayer::sendMyChipsTo(const engine::Vec2& target, float fadeSeconds) {
  const engine::Vec2 local = convertToNodeSpace(target);
  for (const auto& chip : myChips) {
    chip->stopAllActions();
    chip->runAction(engine::Sequence::create(engine::MoveTo::create(kChipFlight, local),
                                             engine::FadeOut::create(fadeSeconds),
                                             engine::RemoveSelf::create()));
  }
  myChips.clear();
}

void TaiXiuGameLayer::removeMyChips() {
  for (const auto& chip : myChips) chip->removeFromParent();
  myChips.clear();
}

void TaiXiuGameLayer::checkAndRepresentMyBetting() {
  const TaiXiuGamePlay* shown = getGamePlay();
  if (shown == nullptr || shown->getMyBettingValue() == 0 || shown->getMyBettingPort() == TAI_XIU_PORT_NONE)
    return;
  if (taixiu::isResultPhaseOver(shown->getState(), shown->getOrgCountDownTime(), shown->getCountDownTime(),
                                shown->getMaxTime()))
    return;
  const int side = shown->getMyBettingPort();
  for (const taixiu::ChipRun& run : taixiu::representBet(shown->getMyBettingValue(), buttonPrices())) {
    for (uint64_t k = 0; k < run.count && myChips.size() < kMaxChipsShown; ++k)
      addChip(side, run.priceIndex, engine::Vec2(), false);
  }
}

void TaiXiuGameLayer::finishActionProgressTimer() {
  doubleButton->setVisible(false);
  withdrawButton->setVisible(false);
}

// ---- the server's updates

void TaiXiuGameLayer::updateChangeTotalBetData() {
  const TaiXiuGamePlay* shown = getGamePlay();
  if (shown == nullptr) return;
  const std::vector<uint64_t>& totals = shown->getListBettingInfos();
  const std::vector<int>& counts = shown->getPlayerCounters();
  auto total = [&](size_t side) { return side < totals.size() ? totals[side] : 0; };
  auto count = [&](size_t side) { return side < counts.size() ? counts[side] : 0; };
  taiTotal->setString(GameUtils::convertMoneyToString(total(TAI_XIU_PORT_TAI)));
  xiuTotal->setString(GameUtils::convertMoneyToString(total(TAI_XIU_PORT_XIU)));
  taiPlayers->setString(format("%i", count(TAI_XIU_PORT_TAI)));
  xiuPlayers->setString(format("%i", count(TAI_XIU_PORT_XIU)));
}

void TaiXiuGameLayer::updateGameBoardData(TaiXiuGamePlay* gamePlay) {
  record = gamePlay;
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
    if (!playerInfo->isNotTimeOut())
      playerInfo->setOpenBettingProgress(shown->getMaxTime(), countDown,
                                         [this] { finishActionProgressTimer(); });
  } else if (shown->getState() == TAI_XIU_STATE_RESULT && shown->getOrgCountDownTime() > 0) {
    if (taixiu::isResultPhaseOver(shown->getState(), shown->getOrgCountDownTime(), countDown,
                                  shown->getMaxTime()))
      onlyShowFinalResult();
    else
      playShakeBowlEffect();
  }
}

void TaiXiuGameLayer::onReceivedRefundTaiXiuBetInfo(const TaiXiuBetRefund* refund) {
  if (refund == nullptr) return;
  if (refund->getRefund() == refund->getTotalBet()) sendMyChipsTo(avatarWorldPosition(), 0.2f);
  refreshMyMoneyInfo();
  playerInfo->updateMoneyInfo();
  playerInfo->showMoneyChange(refund->getRefund(), true, 0.f);
  innerIcon->refundMoney(refund->getRefund());
}

void TaiXiuGameLayer::updateTaiXiuResult(const TaiXiuResult* result) {
  if (getGamePlay() == nullptr || result == nullptr) return;
  playerInfo->showGameResult(result);
  innerIcon->onReceivedTaiXiuResult(result);
}

void TaiXiuGameLayer::startNewGame() {
  removeMyChips();
  resetPlateAndBowlState();
  updateBulletBarState();
}

void TaiXiuGameLayer::scheduleUpdateGameInfo(TaiXiuGamePlay* gamePlay) {
  record = gamePlay;
  innerIcon->scheduleUpdateGameInfo(gamePlay);
}

void TaiXiuGameLayer::onChangePublicProfileInfo() {
  playerInfo->updateMoneyInfo();
}
