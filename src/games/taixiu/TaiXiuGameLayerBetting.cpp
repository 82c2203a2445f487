// Bets on TÀI or XỈU, the double and the withdrawal of the Tài Xỉu table, by the betting
// rules: the local balance, my bet in the shared record, the chips and the zone commands.
#include <json/json.h>

#include <algorithm>

#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "framework/FrameworkDelegates.h"
#include "framework/GameBaseLayer.h"
#include "framework/Toast.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/MoneySprite.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"
#include "model/PublicUserProfile.h"
#include "model/RoomConfig.h"

namespace {
constexpr float kChipScale = 0.5f;
// Shared by chips flying in and chips flying out, so both directions take equally long.
constexpr float kChipFlight = 0.3f;
}  // namespace

// True also means that the record is not null, which is why the button handlers use getGamePlay's
// result unchecked after this test.
bool TaiXiuGameLayer::isBettingOpen() const {
  const TaiXiuGamePlay* shown = getGamePlay();
  return shown != nullptr && taixiu::isBettingWindowOpen(shown->getState(), playerInfo->isNotTimeOut());
}

// Without a profile the balance counts as 0, so the rules find no price that fits.
uint64_t TaiXiuGameLayer::myBalance() const {
  const PublicUserProfile* me = GameBaseLayer::getPublicUserProfile();
  return me ? me->getCurrentMoney(MONEY_TYPE_ZUBO) : 0;
}

void TaiXiuGameLayer::setMyBalance(uint64_t balance) {
  if (PublicUserProfile* me = GameBaseLayer::getPublicUserProfile())
    me->setCurrentMoney(MONEY_TYPE_ZUBO, balance);
}

// One entry for each button, in button order, so that an index from the rules also fits
// priceButtons. A button without an item gives 0, which canAfford refuses, instead of being
// skipped and shifting the rest.
taixiu::PriceList TaiXiuGameLayer::buttonPrices() const {
  taixiu::PriceList prices;
  for (ButtonPrice* button : priceButtons)
    prices.push_back(button->getPriceItem() ? button->getPriceItem()->getPrice() : 0);
  return prices;
}

// The price is read from the chip's tag, in the order of myChips, so the indexes in restakedChips
// point at the same chips. Bets beyond the drawing cap have no chip here: with 70 bets of 100 only
// 6000 of 7000 can be restaked as chips, and planDouble looks for the last 1000 among the buttons.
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
  // The price bet may be lower than the selected one. With buttons 100, 500 and 1000, the last one
  // selected, a balance of 1200 and 400 to keep, 1000 would leave 200 and is passed over; 500
  // leaves 700 and is bet. The selection does not move.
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
      // The amount named in the toast starts from the record's lowest price, or from 0 when it has
      // none.
      const PriceItem* lowest = shown->getMinPrice();
      showRefusal(taixiu::notEnoughMoneyText(roomPrice, lowest ? lowest->getPrice() : 0, minRemain));
      return;
    }
  }
}

// Expects a price that decideBet has accepted for the current balance, because the unsigned
// subtraction below would wrap on a larger one. The bet is applied locally without waiting for an
// answer.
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
  // Raised before sending, because sendCommand puts the current value into the request; the first
  // command of a new table carries 1.
  ++betSequence;
  sendCommand("zone.taixiu.bet", price, side);
  playerInfo->updateMoneyInfo();
  // The chip starts at the button that was actually bet, which can lie left of the selected one.
  // The position is turned into world space because the button and the chip may have different
  // parents.
  addChip(side, priceIndex, button->getParent()->convertToWorldSpace(button->getPosition()), true);
}

void TaiXiuGameLayer::buttonDoubleClicked() {
  if (!isBettingOpen()) return;
  TaiXiuGamePlay* shown = getGamePlay();
  const int64_t minRemain = shown->getInGameMinRequireZubo(roomPrice);
  // The plan is worked out in full before anything changes, so a refusal leaves balance, record
  // and chips as they were.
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

  // This one assignment pays for the restaked chips and the top-up together; the loops below only
  // record the bet and draw it.
  setMyBalance(plan.balanceAfter);
  if (delegate) delegate->onChangeMyOrderBet();
  const engine::Vec2 from = avatarWorldPosition();
  // The chips staked again first (clones of mine), then the top-up from the price buttons.
  const std::vector<engine::RefPtr<MoneySprite>> staked = myChips;
  // The indexes count my chips as they stood when the plan was made, and the copy keeps that list
  // fixed while addChipNode appends clones to myChips.
  for (size_t index : plan.restakedChips) {
    const MoneySprite* original = staked.at(index).get();
    // Recorded before the cap is checked, so a chip that is not drawn still counts as money.
    shown->increaseMyBettingValue(plan.side, static_cast<uint64_t>(original->getTag()));
    if (myChips.size() >= kMaxChipsShown) continue;
    MoneySprite* clone = original->createClone();
    if (!clone) continue;
    // The tag carries the price, which the next double reads through myChipPrices.
    clone->setTag(original->getTag());
    addChipNode(clone, plan.side, from, true);
    clone->release();  // createClone's reference; the table and the list hold it now
  }
  const taixiu::PriceList prices = buttonPrices();
  for (const taixiu::ChipRun& run : plan.topUps) {
    // The whole run is recorded in one step, 5 chips of 100 as 500, while the loop below draws
    // them one by one and stops at the cap.
    shown->increaseMyBettingValue(
        plan.side, run.count * static_cast<uint64_t>(prices[static_cast<size_t>(run.priceIndex)]));
    for (uint64_t k = 0; k < run.count && myChips.size() < kMaxChipsShown; ++k)
      addChip(plan.side, run.priceIndex, from, true);
  }
  playerInfo->updateMoneyInfo();
  refreshMyMoneyInfo();
  ++betSequence;
  // Held at the signed maximum, because a larger amount could turn negative in the cast and
  // sendCommand would then leave it out.
  sendCommand("zone.taixiu.double", static_cast<int64_t>(std::min<uint64_t>(plan.added, INT64_MAX)),
              TAI_XIU_PORT_NONE);
  GameUtils::playSoundEffect(SFX_BET_ORDER);
}

void TaiXiuGameLayer::buttonResetClicked() {
  if (!isBettingOpen()) return;
  TaiXiuGamePlay* shown = getGamePlay();
  // Must be read before the bet is set to 0 below, or there would be nothing to hand back.
  const uint64_t credit = taixiu::withdrawalCredit(shown->getMyTotalBet(TAI_XIU_PORT_TAI),
                                                   shown->getMyTotalBet(TAI_XIU_PORT_XIU));
  // Without a bet nothing is sent and the sequence number stays.
  if (credit == 0) {
    GameUtils::playSoundEffect(SFX_SELECT);
    return;
  }
  sendMyChipsTo(avatarWorldPosition(), 0.3f);
  setMyBalance(taixiu::addMoney(myBalance(), credit));
  statusLabel->setString(kChooseSideText);
  if (delegate) delegate->onChangeMyOrderBet();
  playerInfo->updateMoneyInfo();
  // Clears the bet in the shared record before the labels are refreshed from it.
  shown->setMyBettingValue(0);
  refreshMyMoneyInfo();
  GameUtils::playSoundEffect(SFX_BET_ORDER);
  ++betSequence;
  // The -1 leaves out the amount, and the missing side leaves out the port, so this request
  // carries only the sequence number.
  sendCommand("zone.taixiu.redo", -1, TAI_XIU_PORT_NONE);
}

// A negative money value or TAI_XIU_PORT_NONE means that the field is not sent at all. A money
// value of 0 is sent.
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

// Picks a point inside the side's word, away from its edges: a draw of 50 on a word 200 wide gives
// x = 100. The result is in world space, so callers convert it to their own.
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

// At the cap this returns without a sign to the caller, so the money must be booked separately, as
// both betting paths do.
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
  // Stores the price on the chip, since myChipPrices has no other source for it.
  chip->setTag(button->getPriceItem() ? button->getPriceItem()->getPrice() : 0);
  addChipNode(chip, side, from, fly);
}

// Chips are children of the table, so both points are converted into its space. The table and
// myChips each hold a reference, which lets the double release its own afterwards.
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
    // A chip may still be flying to its side; without this the two moves would pull at it
    // together.
    chip->stopAllActions();
    chip->runAction(engine::Sequence::create(engine::MoveTo::create(kChipFlight, local),
                                             engine::FadeOut::create(fadeSeconds),
                                             engine::RemoveSelf::create()));
  }
  // The list is emptied at once, though the nodes stay children of the table until their sequence
  // removes them. A new bet can therefore add chips while the old ones are still leaving.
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
  // Once the final picture is due, the old bet is not laid out again.
  if (taixiu::isResultPhaseOver(shown->getState(), shown->getOrgCountDownTime(), shown->getCountDownTime(),
                                shown->getMaxTime()))
    return;
  const int side = shown->getMyBettingPort();
  // A bet of 1700 with prices 100, 500 and 1000 comes back as one 1000, one 500 and two 100,
  // whatever chips it was made with. A rest smaller than the lowest price is not drawn.
  for (const taixiu::ChipRun& run : taixiu::representBet(shown->getMyBettingValue(), buttonPrices())) {
    for (uint64_t k = 0; k < run.count && myChips.size() < kMaxChipsShown; ++k)
      addChip(side, run.priceIndex, engine::Vec2(), false);
  }
}

// Runs when the betting ring ends, so the buttons disappear without waiting for the next server
// update.
void TaiXiuGameLayer::finishActionProgressTimer() {
  doubleButton->setVisible(false);
  withdrawButton->setVisible(false);
}
