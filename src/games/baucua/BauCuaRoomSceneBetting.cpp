// The local player's actions in the Bầu Cua room: choosing a chip, staking on a face,
// withdrawing, doubling and the banker button. The betting rules decide; the room books the
// money at once (the server's echoes of my own bets are ignored), shows the chips and sends
// the command.
#include <algorithm>

#include "core/GameUtils.h"
#include "core/NativeHelper.h"
#include "engine/Actions.h"
#include "games/baucua/BauCuaRoomScene.h"
#include "games/baucua/CommonConstant.h"
#include "model/PlayerInfo.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

namespace BauCua {

namespace {

// Takes a snapshot of my own stakes for the redo and double rules. The index is the face number,
// which works because createBoardGUI adds the squares in face order. The two bounds stop the loop
// at the shorter of the list and the array, so a board with fewer squares than faces is read
// without overrunning.
MyStakes stakesOf(const std::vector<BauCuaItemSprite*>& squares) {
  MyStakes mine;
  for (size_t face = 0; face < squares.size() && face < mine.size(); ++face) {
    mine[face].stake = squares[face]->getMyOrderPrice();
    mine[face].chips = squares[face]->getMyChipPrices();
  }
  return mine;
}

}  // namespace

// Without a profile the balance reads as 0, so the rules then judge me as a player with no money.
uint64_t BauCuaRoomScene::myBalance() const {
  const PublicUserProfile* me = getPublicUserProfile();
  return me ? me->getCurrentMoney(static_cast<MONEY_TYPE>(roomCopy.moneyType)) : 0;
}

BettingTable BauCuaRoomScene::tableForRules() const {
  BettingTable table;
  table.balance = myBalance();
  table.limit = roomCopy.maxBetOnAnItem;
  // The prices must stay index for index with listButtonPrices, because the rules answer with a
  // position in this list. A button without a price item therefore still adds an entry, with price
  // 0, instead of being skipped.
  for (ButtonPrice* button : listButtonPrices)
    table.prices.push_back(button->getPriceItem() ? button->getPriceItem()->getPrice() : 0);
  return table;
}

PlayerInfoSprite* BauCuaRoomScene::myShownSeat() const {
  return iAmBanker() ? bankerSeat : mySeat;
}

// Takes one chip's price out of both copies of my balance, the user profile and the room's player
// record. The seat is redrawn last, since it shows the record and would otherwise still carry the
// old amount.
void BauCuaRoomScene::bookMyChip(int32_t price) {
  const MONEY_TYPE type = static_cast<MONEY_TYPE>(roomCopy.moneyType);
  if (PublicUserProfile* me = getPublicUserProfile()) me->updateCurrentMoney(type, -price);
  if (PlayerInfo* record = myRecord()) {
    if (record->getUserProfile()) record->getUserProfile()->updateCurrentMoney(type, -price);
    myShownSeat()->displayForProfileInfo(record);
  }
}

void BauCuaRoomScene::bookMyCredit(uint64_t amount) {
  // Credited on all 64 bits: a stake may pass what one 32-bit change can carry.
  const MONEY_TYPE type = static_cast<MONEY_TYPE>(roomCopy.moneyType);
  // Reads the balance and sets the sum. A stake of 3,000,000,000, for example, is above
  // 2,147,483,647, the largest int32_t, so it could not go through as a single change.
  if (PublicUserProfile* me = getPublicUserProfile())
    me->setCurrentMoney(type, me->getCurrentMoney(type) + amount);
  if (PlayerInfo* record = myRecord()) {
    if (PublicUserProfile* profile = record->getUserProfile())
      profile->setCurrentMoney(type, profile->getCurrentMoney(type) + amount);
    mySeat->displayForProfileInfo(record);
  }
}

void BauCuaRoomScene::buttonPriceClicked(ButtonPrice* button) {
  GameUtils::playSoundEffect(SFX_SELECT);
  // The stored index is a position in listButtonPrices, not the place of the price in the room's
  // list. A button that is not in the list dims the whole row and leaves the old selection in
  // force.
  for (size_t i = 0; i < listButtonPrices.size(); ++i) {
    const bool selected = listButtonPrices[i] == button;
    listButtonPrices[i]->setOpacity(selected ? 255 : 70);
    if (selected) selectedPriceIndex = static_cast<int>(i);
  }
}

void BauCuaRoomScene::buttonBettingGameItemClicked(BauCuaItemSprite* square) {
  if (!square || listButtonPrices.empty()) return;
  const StakeOutcome outcome =
      decideStake(gamePlayLogic->getLogicState(), iAmBanker(), mySeat->isNotTimeOut(), tableForRules(),
                  selectedPriceIndex, square->getMyOrderPrice());
  if (outcome.ignored) return;
  if (outcome.placed()) {
    // The chip to stake comes from the outcome, not from selectedPriceIndex. Its index fits
    // listButtonPrices because tableForRules gave the rules one price per button, in the same
    // order.
    executeBettingOrder(listButtonPrices[static_cast<size_t>(outcome.priceIndex)], square);
    GameUtils::playSoundEffect(SFX_BET_ORDER);
  } else if (outcome.toast) {
    showToasMessage(outcome.toast);
  }
}

void BauCuaRoomScene::executeBettingOrder(ButtonPrice* button, BauCuaItemSprite* square) {
  const PriceItem* item = button->getPriceItem();
  if (!item) return;
  const int32_t price = item->getPrice();
  const MONEY_TYPE type = static_cast<MONEY_TYPE>(roomCopy.moneyType);
  if (PublicUserProfile* me = getPublicUserProfile()) me->updateCurrentMoney(type, -price);
  const int64_t me = myPlayerId();
  // A negative player id is raised to 0 before the unsigned cast, as -1 would otherwise turn into
  // 18446744073709551615.
  MoneySprite* chip =
      createChip(static_cast<uint64_t>(std::max<int64_t>(me, 0)), item, button->getMoneySpriteId());
  if (chip) flyChipTo(chip, worldOf(button), square);
  // Bets, withdrawals and doublings share this counter. It goes up before the request is built, so
  // each of these commands carries a new number.
  orderCounter += 1;
  NativeHelper::sendRoomExtensionRequest(
      "baucua.bet", betRequestJson(orderCounter, price, static_cast<int>(square->getBauCuaItem())).c_str());
  if (PlayerInfo* record = myRecord()) {
    if (record->getUserProfile()) record->getUserProfile()->updateCurrentMoney(type, -price);
    myShownSeat()->displayForProfileInfo(record);
  }
  if (chip) square->increaseMyOrderPrice(chip);
}

// Withdraws my stakes from the faces the rules name: the chips fly back to my seat and the money
// is credited. Nothing is staked again here.
void BauCuaRoomScene::buttonResetClicked() {
  const RedoOutcome outcome = decideRedo(gamePlayLogic->getLogicState(), stakesOf(listBauCuaItems));
  if (outcome.ignored) return;
  const engine::Vec2 seat = worldOf(mySeat);
  for (int face : outcome.faces) {
    BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(face)];
    // The amount is read before resetMyOrderPrice clears it, and the chips are handed to the
    // flight before that call too.
    const uint64_t stake = square->getMyOrderPrice();
    moveMoneySpriteToPosAndRemove(square->getListMyMoneySprites(), seat, 0.3f);
    bookMyCredit(stake);
    square->resetMyOrderPrice();
  }
  if (outcome.send()) {
    orderCounter += 1;
    NativeHelper::sendRoomExtensionRequest("baucua.redo", redoRequestJson(orderCounter).c_str());
  }
  GameUtils::playSoundEffect(outcome.sound());
}

void BauCuaRoomScene::buttonDoubleClicked() {
  const DoubleOutcome outcome =
      decideDouble(gamePlayLogic->getLogicState(), tableForRules(), stakesOf(listBauCuaItems));
  if (outcome.ignored) return;
  GameUtils::playSoundEffect(outcome.sound());
  // A refusal ends here, before any chip is made or any money booked, so a doubling is applied
  // only once the rules have accepted it as a whole.
  if (!outcome.send()) {
    if (outcome.toast) showToasMessage(outcome.toast);
    return;
  }
  const int64_t me = myPlayerId();
  const engine::Vec2 seat = worldOf(mySeat);
  for (const FaceDouble& face : outcome.faces) {
    BauCuaItemSprite* square = listBauCuaItems[static_cast<size_t>(face.face)];
    // A copy of the list as it stood when the rules saw it. Each new chip is added to the square
    // inside the loop below, while the indexes in the outcome count the earlier chips: with two
    // chips lying there, 0 and 1 keep meaning those two.
    const BauCuaItemSprite::Chips before = square->getListMyMoneySprites();
    for (const DoubleChip& placed : face.chips) {
      MoneySprite* chip = nullptr;
      // The index has two meanings: for a copy it counts my chips on this square, otherwise it
      // counts the price buttons. Each case checks it against its own list.
      if (placed.source == DoubleChip::COPY_OF_MY_CHIP) {
        if (placed.index < 0 || static_cast<size_t>(placed.index) >= before.size()) continue;
        chip = before[static_cast<size_t>(placed.index)]->createClone();
        if (chip) chip->autorelease();  // the room's child list holds it from here
      } else if (placed.index >= 0 && static_cast<size_t>(placed.index) < listButtonPrices.size()) {
        ButtonPrice* button = listButtonPrices[static_cast<size_t>(placed.index)];
        chip = createChip(static_cast<uint64_t>(std::max<int64_t>(me, 0)), button->getPriceItem(),
                          button->getMoneySpriteId());
      }
      // A chip that could not be made is passed over before booking, so it neither flies nor costs
      // anything here.
      if (!chip) continue;
      flyChipTo(chip, seat, square);
      bookMyChip(placed.price);
      square->increaseMyOrderPrice(chip);
    }
  }
  // One command and one counter step cover the whole doubling, however many faces and chips it
  // touched.
  orderCounter += 1;
  NativeHelper::sendRoomExtensionRequest(
      CommonConstant::GAME_CMD_DOUBLE,
      doubleRequestJson(static_cast<uint64_t>(std::max<int64_t>(me, 0)), orderCounter, outcome).c_str());
}

void BauCuaRoomScene::buttonBecomeZuboClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  switch (decideBankerButton(playerManager->checkRoomIsHaveRoomOwner(), iAmBanker(), bankerExitPending,
                             myBalance(), roomCopy.minZuboRequire)) {
    case BankerAction::ASK_EXIT_ZUBO:
      // Set before the request goes out, so that another press reaches decideBankerButton with the
      // exit already marked as pending. The disabled button shows the same state.
      bankerExitPending = true;
      buttonBanker->setIsEnable(false);
      NativeHelper::sendRoomExtensionRequest("baucua.askExitZubo");
      break;
    case BankerAction::ASK_BECOME_ZUBO:
      NativeHelper::sendRoomExtensionRequest("baucua.askBecomeZubo");
      break;
    case BankerAction::NOT_ENOUGH_MONEY:
      showToasMessage(BettingMessages::NOT_ENOUGH_MONEY_FOR_BANKER);
      break;
    case BankerAction::NONE:
      break;
  }
}

}  // namespace BauCua
