// The Tài Xỉu table as a player taps it: the layout it opens with, bets on TÀI or XỈU with
// the side lock, the balance rules and the fall-back to smaller chips, double, withdraw,
// the commands sent and the toasts, sounds and chips seen.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/ProgressTimer.h"
#include "framework/widgets/ButtonPrice.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/MoneySprite.h"
#include "framework/widgets/PlayerProfileLayer.h"
#include "framework/widgets/WidgetStyle.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"
#include "model/RoomConfig.h"

namespace taixiutest {
namespace {

// These tests drive the Tài Xỉu table by touch and check the answer on several sides at once: the
// command sent, the balance, the held record, the toast, the sound and the chips. A case usually
// opens a table from a RecordSpec, picks a price button, taps a side or a betting button and reads
// the state back. Recorded calls and sounds pile up until they are cleared, so a case clears them
// just before the tap it wants to measure. Chip flights and the countdown ring move only when the
// harness advances its clock. Requests carry a running number "i" that belongs to one open table,
// so the expected JSON depends on how many requests went before.
const char* const kSelect = "sfx_select.mp3";
const char* const kBetOrder = "sfx_bet_order.mp3";

// A failed parse is reported with its text but does not stop the test; the value is then returned
// as it stands, and the comparison in the caller fails too.
Json::Value parsedJson(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

class TableBettingTest : public TableTest {};

// The third price has status 0, so four items give three buttons. The list is deliberately not
// sorted by price, which shows that the record's order is kept and that the first offered item,
// not the cheapest, is selected.
TEST_F(TableBettingTest, OpensWithTheSidesThePriceButtonsOfferedAndTheBettingButtonsOfAnOpenGame) {
  RecordSpec spec;
  spec.prices = {{1000, 1}, {5000, 1}, {500, 0}, {10000, 1}};
  openTable(spec);
  EXPECT_EQ(table->getLocalZOrder(), 6);
  EXPECT_EQ(table->getSideWord(TAI_XIU_PORT_TAI)->getString(), "TÀI");
  EXPECT_EQ(table->getSideWord(TAI_XIU_PORT_XIU)->getString(), "XỈU");
  // Ports index the record's lists: XỈU is port 0 and reads the first entry, TÀI is port 1 and
  // reads the second. The same holds for the player counts below.
  EXPECT_EQ(table->getSideTotal(TAI_XIU_PORT_TAI)->getString(), "25,000");
  EXPECT_EQ(table->getSideTotal(TAI_XIU_PORT_XIU)->getString(), "1,000");
  EXPECT_EQ(table->getPlayerCount(TAI_XIU_PORT_TAI)->getString(), "5");
  EXPECT_EQ(table->getPlayerCount(TAI_XIU_PORT_XIU)->getString(), "3");
  EXPECT_TRUE(shows("(11 - 18)"));
  EXPECT_TRUE(shows("(3 - 10)"));
  EXPECT_TRUE(table->getHalfTable(TAI_XIU_PORT_XIU)->isFlippedX());
  EXPECT_FALSE(table->getHalfTable(TAI_XIU_PORT_TAI)->isFlippedX());
  // The halves meet at 0.48 of the width.
  EXPECT_FLOAT_EQ(table->getHalfTable(TAI_XIU_PORT_TAI)->getBoundingBox().getMaxX(), 0.48f * 1280);
  EXPECT_FLOAT_EQ(table->getHalfTable(TAI_XIU_PORT_XIU)->getBoundingBox().getMinX(), 0.48f * 1280);

  // Only the items offered (status 1), in the record's order, the first one selected.
  const auto& buttons = table->getPriceButtons();
  // A fatal assert, because the lines below index the buttons and would read past the end of a
  // shorter list.
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->getPriceItem()->getPrice(), 1000);
  EXPECT_EQ(buttons[1]->getPriceItem()->getPrice(), 5000);
  EXPECT_EQ(buttons[2]->getPriceItem()->getPrice(), 10000);
  EXPECT_EQ(buttons[2]->getMoneySpriteId(), 3);  // its place in the record's list
  EXPECT_EQ(buttons[0]->getOpacity(), 255);
  // Selection is shown by opacity alone: 255 for the selected button and 70 for the others.
  EXPECT_EQ(buttons[1]->getOpacity(), 70);
  EXPECT_EQ(table->getSelectedPriceIndex(), 0);
  // One row, 10 apart, below the history bar.
  EXPECT_FLOAT_EQ(buttons[1]->getBoundingBox().getMinX() - buttons[0]->getBoundingBox().getMaxX(), 10.f);
  EXPECT_LT(buttons[0]->getBoundingBox().getMaxY(), table->getHistoryBar()->getBoundingBox().getMinY());

  EXPECT_TRUE(table->getDoubleButton()->isVisible());
  EXPECT_TRUE(table->getWithdrawButton()->isVisible());
  EXPECT_EQ(table->getDoubleButton()->getLabel()->getString(), "Gấp Đôi");
  EXPECT_EQ(table->getWithdrawButton()->getLabel()->getString(), "Đặt Lại");
  EXPECT_GT(table->getDoubleButton()->getBoundingBox().getMinY(),
            table->getWithdrawButton()->getBoundingBox().getMaxY());
  EXPECT_EQ(table->getStatusLabel()->getString(), "Xin mời bạn đặt cửa.");
  EXPECT_TRUE(table->getStatusLabel()->isVisible());
  // The ring shows the 40 s left of 45 and runs down.
  EXPECT_NEAR(table->getPlayerInfo()->getBettingRing()->getPercentage(), 100.f * 40 / 45, 0.5f);
  EXPECT_TRUE(table->getPlayerInfo()->isNotTimeOut());
  // The expected text comes from the same helper the table uses for short money, so the test
  // checks which amount is shown and not how it is shortened.
  EXPECT_EQ(table->getPlayerInfo()->getMoneyLabel()->getString(), GameUtils::getShortDisplayMoney(100000));
  EXPECT_EQ(table->getPlayerInfo()->getNameLabel()->getString(),
            GameUtils::getShortDisplayString("Người chơi"));
  EXPECT_FALSE(table->getPlayerInfo()->getVipMark()->isVisible());
  EXPECT_EQ(table->getMyChipCount(), 0u);
  EXPECT_EQ(zoneRequests(), 0u);
}

// One tap has to move everything together: the command, the balance, the host's notice, the bet
// label, the record and the chip. The later cases rely on this path and check only what differs.
TEST_F(TableBettingTest, ATapOnTaiBetsTheSelectedChipAndSendsTheBet) {
  openTable(RecordSpec());
  selectPrice(2);  // 1000
  // Selecting a price plays its own sound, which would otherwise stand before the bet sound in the
  // exact list compared below.
  clearSounds();
  tapSide(TAI_XIU_PORT_TAI);

  const auto bets = commands("zone.taixiu.bet");
  ASSERT_EQ(bets.size(), 1u);
  // "m" is the amount staked by this tap and "p" the port, 1 for TÀI. The 1000 leaves the balance
  // at once, 100000 - 1000 = 99000, with no reply from the server in between.
  EXPECT_EQ(bets[0], parsedJson(R"({"i": 1, "m": 1000, "p": 1})"));
  EXPECT_EQ(balance(), 99000u);
  EXPECT_EQ(host->balanceChanges, 1);
  EXPECT_EQ(sounds(), std::vector<std::string>{kBetOrder});
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "1,000");
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_XIU)->getString(), "0");
  EXPECT_EQ(table->getGamePlay()->getMyBettingPort(), TAI_XIU_PORT_TAI);
  EXPECT_EQ(table->getPlayerInfo()->getMoneyLabel()->getString(), GameUtils::getShortDisplayMoney(99000));

  // The chip starts at the price button and lands on the TÀI word in 0.3 s.
  ASSERT_EQ(table->getMyChipCount(), 1u);
  MoneySprite* chip = table->getMyChip(0);
  // A chip carries its price as its tag, which the later cases use to tell which chips were laid.
  EXPECT_EQ(chip->getTag(), 1000);
  EXPECT_EQ(chip->getLocalZOrder(), TaiXiuGameLayer::Z_CHIP);
  EXPECT_FLOAT_EQ(chip->getScale(), 0.5f);
  EXPECT_EQ(chip->getPlayerId(), 11u);
  EXPECT_EQ(chip->getMoneyImageName(), "zubo_2.png");
  harness.advance(0.3f);
  // The word's box is in the space of its half of the table, while the chip is a child of the
  // table itself. The chip's position therefore goes through world space into the half's space
  // before the two can be compared.
  const engine::Rect word = table->getSideWord(TAI_XIU_PORT_TAI)->getBoundingBox();
  const engine::Vec2 landed = table->getHalfTable(TAI_XIU_PORT_TAI)
                                  ->convertToNodeSpace(table->convertToWorldSpace(chip->getPosition()));
  EXPECT_TRUE(word.containsPoint(landed)) << landed.x << "," << landed.y;

  // XỈU works the same way on its side; "i" keeps counting.
  tapSide(TAI_XIU_PORT_TAI);
  // The second tap on TÀI sends "i" 2, and "m" is again 1000: each command carries what the tap
  // added, not the 2000 now staked.
  EXPECT_EQ(commands("zone.taixiu.bet").back(), parsedJson(R"({"i": 2, "m": 1000, "p": 1})"));
}

// No price is picked first, so the bet uses the button selected on opening, the 100 chip. Port 0
// in the command is XỈU.
TEST_F(TableBettingTest, TheBetButtonOfASideBetsAsItsWordDoes) {
  openTable(RecordSpec());
  tap(table->getBetButton(TAI_XIU_PORT_XIU));
  ASSERT_EQ(commands("zone.taixiu.bet").size(), 1u);
  EXPECT_EQ(commands("zone.taixiu.bet")[0], parsedJson(R"({"i": 1, "m": 100, "p": 0})"));
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_XIU)->getString(), "100");
}

// Both orders are tried because the toast names the side already held, not the side tapped. A
// refused tap still plays the select sound but must leave the requests, balance and chips alone.
TEST_F(TableBettingTest, TheOtherSideIsLockedOnceIBet) {
  struct Case {
    int first, second;
    const char* toast;
  };
  for (const Case& c : {Case{TAI_XIU_PORT_TAI, TAI_XIU_PORT_XIU, "Bạn đang đặt cửa tài rồi."},
                        Case{TAI_XIU_PORT_XIU, TAI_XIU_PORT_TAI, "Bạn đang đặt cửa xỉu rồi."}}) {
    SCOPED_TRACE(c.toast);
    if (host->table()) host->onCloseTaiXiuGame();
    openTable(RecordSpec());
    tapSide(c.first);
    bridge.clearCalls();
    clearSounds();
    // Read after the first bet, so the comparison covers only the refused tap and does not depend
    // on what the earlier pass left in the balance.
    const uint64_t before = balance();
    tapSide(c.second);
    EXPECT_TRUE(shows(c.toast));
    EXPECT_EQ(sounds(), std::vector<std::string>{kSelect});
    EXPECT_EQ(zoneRequests(), 0u);
    EXPECT_EQ(balance(), before);
    // The one chip is that of the first, accepted bet; the locked side adds none.
    EXPECT_EQ(table->getMyChipCount(), 1u);
  }
}

// The selected 5000 does not fit a balance of 1000, so the tap stakes the 1000 chip instead. Only
// this bet uses the smaller chip: button 1 stays selected and fully opaque, ready for when the
// balance grows again.
TEST_F(TableBettingTest, AChipThatDoesNotFitFallsBackToASmallerOneAndTheSelectionStays) {
  RecordSpec spec;
  spec.prices = {{1000, 1}, {5000, 1}};
  openTable(spec);
  setBalance(1000);
  selectPrice(1);
  tapSide(TAI_XIU_PORT_TAI);
  ASSERT_EQ(commands("zone.taixiu.bet").size(), 1u);
  EXPECT_EQ(commands("zone.taixiu.bet")[0]["m"], 1000);
  EXPECT_EQ(table->getSelectedPriceIndex(), 1);
  EXPECT_EQ(table->getPriceButtons()[1]->getOpacity(), 255);
  // Spending the balance down to exactly 0 is allowed here, because the table was opened without a
  // room price.
  EXPECT_EQ(balance(), 0u);
  EXPECT_EQ(table->getMyChip(0)->getTag(), 1000);
}

// The two refusals differ in their reason. With no room price, 50 is below the cheapest chip of
// 100. In the room, 3050 would pay for a 100 chip but leave 2950, under the 3000 to be kept, so
// the toast asks for 3000 + 100 = 3,100.
TEST_F(TableBettingTest, WhenNoChipFitsTheToastSaysWhatIsMissing) {
  struct Case {
    int roomPrice;
    uint64_t balance;
    const char* toast;
  };
  // In a lobby; in a room of price 100 with the factor 30 the Zubo needed is 3000 plus
  // the lowest price.
  for (const Case& c : {Case{0, 50, "Bạn không đủ tiền để có thể đặt thêm."},
                        Case{100, 3050, "Bạn cần tối thiểu 3,100 để tiếp tục chơi tài xỉu"}}) {
    SCOPED_TRACE(c.toast);
    if (host->table()) host->onCloseTaiXiuGame();
    openTable(RecordSpec(), c.roomPrice);
    // Set after opening, so that the table is built in the usual way and only the tap meets the
    // low balance.
    setBalance(c.balance);
    clearSounds();
    tapSide(TAI_XIU_PORT_TAI);
    EXPECT_TRUE(shows(c.toast));
    EXPECT_EQ(sounds(), std::vector<std::string>{kSelect});
    EXPECT_EQ(zoneRequests(), 0u);
    EXPECT_EQ(balance(), c.balance);
    EXPECT_EQ(host->balanceChanges, 0);
  }
}

// The edge of the room rule: 3500 - 500 leaves exactly 100 * 30 = 3000, which is still allowed.
// The next 100 would leave 2900 and is refused, although the balance itself could pay for it.
TEST_F(TableBettingTest, ARoomPriceKeepsTheRoomsMoneyOutOfTheBets) {
  openTable(RecordSpec(), 100);
  setBalance(3500);
  selectPrice(1);  // 500
  tapSide(TAI_XIU_PORT_XIU);
  ASSERT_EQ(commands("zone.taixiu.bet").size(), 1u);
  EXPECT_EQ(commands("zone.taixiu.bet")[0]["m"], 500);
  EXPECT_EQ(balance(), 3000u);
  // 100 more would leave less than 3000.
  selectPrice(0);
  // The accepted bet is dropped from the recorded calls, so a count of 0 below speaks for the
  // second tap alone.
  bridge.clearCalls();
  tapSide(TAI_XIU_PORT_XIU);
  EXPECT_EQ(zoneRequests(), 0u);
  EXPECT_TRUE(shows("Bạn cần tối thiểu 3,100 để tiếp tục chơi tài xỉu"));
}

TEST_F(TableBettingTest, PriceButtonsSelectWithASound) {
  openTable(RecordSpec());
  selectPrice(3);
  EXPECT_EQ(table->getSelectedPriceIndex(), 3);
  EXPECT_EQ(sounds(), std::vector<std::string>{kSelect});
  // Checks all four default buttons, so a selection that failed to dim the button chosen before
  // would show up here.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(table->getPriceButtons()[i]->getOpacity(), i == 3 ? 255 : 70) << i;
  EXPECT_EQ(zoneRequests(), 0u);
}

// Chips of 1000 and 500 are laid, then the double lays the same two again. The price indices
// follow this spec's own list, where button 1 is the 1000.
TEST_F(TableBettingTest, DoubleRestakesMyChipsAndSendsWhatItAdded) {
  RecordSpec spec;
  spec.prices = {{500, 1}, {1000, 1}};
  openTable(spec);
  selectPrice(1);
  tapSide(TAI_XIU_PORT_TAI);
  selectPrice(0);
  tapSide(TAI_XIU_PORT_TAI);
  ASSERT_EQ(table->getMyChipCount(), 2u);
  bridge.clearCalls();
  clearSounds();
  const int changes = host->balanceChanges;

  tap(table->getDoubleButton());
  const auto doubles = commands("zone.taixiu.double");
  ASSERT_EQ(doubles.size(), 1u);
  // The two bets used numbers 1 and 2, so the double is 3. It has no port, and "m" is the 1500 it
  // added and not the new total of 3000.
  EXPECT_EQ(doubles[0], parsedJson(R"({"i": 3, "m": 1500})"));
  EXPECT_EQ(balance(), 100000u - 3000u);
  EXPECT_EQ(table->getGamePlay()->getMyBettingValue(), 3000u);
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "3,000");
  EXPECT_EQ(table->getMyChipCount(), 4u);
  // Only asks that the host heard of a change; how many notices one double causes is left open.
  EXPECT_GT(host->balanceChanges, changes);
  EXPECT_EQ(sounds(), std::vector<std::string>{kBetOrder});
  // The new chips come from my avatar.
  const engine::Vec2 avatar = table->getPlayerInfo()->getPosition();
  EXPECT_FLOAT_EQ(table->getMyChip(2)->getPosition().x, avatar.x);
  EXPECT_FLOAT_EQ(table->getMyChip(3)->getPosition().y, avatar.y);
}

// The stake of 1500 cannot be matched from 1200. The double first walks my chips and repeats those
// that fit, then fills the rest with offered prices, so 1000 + 100 + 100 = 1200 is added.
TEST_F(TableBettingTest, DoubleWithLittleMoneySkipsWhatDoesNotFitAndTopsUpWithTheLargestPricesThatDo) {
  RecordSpec spec;
  spec.prices = {{100, 1}, {500, 1}, {1000, 1}};
  openTable(spec);
  selectPrice(2);
  tapSide(TAI_XIU_PORT_TAI);
  selectPrice(1);
  tapSide(TAI_XIU_PORT_TAI);
  // Set after the bets, which were paid from the starting balance; the double then has exactly
  // 1200 to spend.
  setBalance(1200);
  bridge.clearCalls();

  // The 1000 chip again (200 left), the 500 chip skipped, then two 100 chips.
  tap(table->getDoubleButton());
  ASSERT_EQ(commands("zone.taixiu.double").size(), 1u);
  EXPECT_EQ(commands("zone.taixiu.double")[0]["m"], 1200);
  EXPECT_EQ(balance(), 0u);
  // 1500 already staked plus the 1200 added; a full double would have reached 3000.
  EXPECT_EQ(table->getGamePlay()->getMyBettingValue(), 2700u);
  ASSERT_EQ(table->getMyChipCount(), 5u);
  EXPECT_EQ(table->getMyChip(2)->getTag(), 1000);
  EXPECT_EQ(table->getMyChip(3)->getTag(), 100);
  EXPECT_EQ(table->getMyChip(4)->getTag(), 100);
}

// The two refusals have different toasts: without a bet there is nothing to repeat, and with a bet
// but a balance of 0 not even the cheapest chip fits.
TEST_F(TableBettingTest, DoubleWithoutABetOrWithoutMoneyIsRefusedWithAToast) {
  openTable(RecordSpec());
  tap(table->getDoubleButton());
  EXPECT_TRUE(shows("Xin bạn vui lòng đặt cửa."));
  EXPECT_EQ(sounds(), std::vector<std::string>{kSelect});

  tapSide(TAI_XIU_PORT_TAI);
  // The bet must be placed before the balance is emptied, or the tap on TÀI would itself be
  // refused and the first toast would be tested again.
  setBalance(0);
  bridge.clearCalls();
  clearSounds();
  tap(table->getDoubleButton());
  EXPECT_TRUE(shows("Bạn không đủ tiền để có thể đặt thêm."));
  EXPECT_EQ(sounds(), std::vector<std::string>{kSelect});
  EXPECT_EQ(zoneRequests(), 0u);
}

// Two bets of 1000 are handed back in one go, and the whole bet is cleared from the balance, the
// record and the labels before any chip has moved.
TEST_F(TableBettingTest, WithdrawHandsMyBetBackAndSendsTheRedo) {
  openTable(RecordSpec());
  selectPrice(2);
  tapSide(TAI_XIU_PORT_XIU);
  tapSide(TAI_XIU_PORT_XIU);
  harness.advance(0.3f);
  bridge.clearCalls();
  clearSounds();
  const int changes = host->balanceChanges;

  tap(table->getWithdrawButton());
  ASSERT_EQ(commands("zone.taixiu.redo").size(), 1u);
  // The redo carries only its running number, 3 after the two bets, and no amount or port: it
  // takes back the whole bet.
  EXPECT_EQ(commands("zone.taixiu.redo")[0], parsedJson(R"({"i": 3})"));
  EXPECT_EQ(balance(), 100000u);
  EXPECT_EQ(host->balanceChanges, changes + 1);
  EXPECT_EQ(table->getGamePlay()->getMyBettingValue(), 0u);
  EXPECT_EQ(table->getGamePlay()->getMyBettingPort(), TAI_XIU_PORT_NONE);
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_XIU)->getString(), "0");
  EXPECT_EQ(table->getStatusLabel()->getString(), "Xin mời bạn đặt cửa.");
  EXPECT_EQ(sounds(), std::vector<std::string>{kBetOrder});
  // The table's list of my chips empties at once, while the sprites stay its children until their
  // flight ends. The two counts differ on purpose.
  EXPECT_EQ(table->getMyChipCount(), 0u);
  // The chips fly to my avatar, fade and go.
  auto chipsOnTable = [&] {
    // Counts the chip sprites among the table's direct children, which still include chips that
    // are flying away and no longer in the list.
    size_t n = 0;
    for (engine::Node* child : table->getChildren()) n += dynamic_cast<MoneySprite*>(child) != nullptr;
    return n;
  };
  EXPECT_EQ(chipsOnTable(), 2u);
  harness.advance(0.6f);
  EXPECT_EQ(chipsOnTable(), 0u);

  // With no bet the tap only sounds; the other side is free again.
  bridge.clearCalls();
  clearSounds();
  tap(table->getWithdrawButton());
  EXPECT_EQ(sounds(), std::vector<std::string>{kSelect});
  EXPECT_EQ(zoneRequests(), 0u);
  tapSide(TAI_XIU_PORT_TAI);
  // Number 4 shows that the empty withdraw used up no number. The bet is 1000 because a withdraw
  // leaves the price selection alone, and TÀI is accepted because the lock on XỈU went with the
  // bet.
  EXPECT_EQ(commands("zone.taixiu.bet")[0], parsedJson(R"({"i": 4, "m": 1000, "p": 1})"));
}

// Covers two ways for the window to be shut: the countdown reaching its end without a new record,
// and a record that is not in the betting phase. Unlike a refused bet, a tap here gives neither
// toast sound nor select sound.
TEST_F(TableBettingTest, OutsideTheBettingWindowTapsDoNothingAtAll) {
  RecordSpec spec;
  spec.countDownTime = 2;
  openTable(spec);
  // The ring runs out with the countdown; the buttons go.
  harness.advance(2.1f);
  // The name reads as a double negative: false means that the betting time is over.
  EXPECT_FALSE(table->getPlayerInfo()->isNotTimeOut());
  EXPECT_FALSE(table->getDoubleButton()->isVisible());
  clearSounds();
  tapSide(TAI_XIU_PORT_TAI);
  tap(table->getBetButton(TAI_XIU_PORT_XIU));
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(zoneRequests(), 0u);

  // Balancing: the buttons stay hidden and a side does nothing either.
  if (host->table()) host->onCloseTaiXiuGame();
  // State 2 is sent with the spec's usual countdown, so it is the state and not the time that
  // keeps the window shut here.
  RecordSpec balancing;
  balancing.state = 2;
  openTable(balancing);
  EXPECT_FALSE(table->getDoubleButton()->isVisible());
  EXPECT_FALSE(table->getStatusLabel()->isVisible());
  tapSide(TAI_XIU_PORT_TAI);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(zoneRequests(), 0u);
}

// An item with status 0 gets no button, so there is no selected price and a tap has nothing to
// stake. The window itself is open, which sets this apart from the case above.
TEST_F(TableBettingTest, WithoutPriceButtonsTheSidesAndTheDoubleDoNothing) {
  RecordSpec spec;
  spec.prices = {{1000, 0}};
  openTable(spec);
  EXPECT_TRUE(table->getPriceButtons().empty());
  tapSide(TAI_XIU_PORT_TAI);
  tap(table->getDoubleButton());
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(zoneRequests(), 0u);
}

// The tint must not reach the label of my bet, which has to stay white and readable while the
// button is held.
TEST_F(TableBettingTest, APressedNodeTurnsGreyWhileItsLabelsKeepTheirColour) {
  openTable(RecordSpec());
  engine::Sprite* button = table->getBetButton(TAI_XIU_PORT_TAI);
  harness.touchDown(harness.worldCentre(button));
  EXPECT_EQ(button->getColor(), widgets::kPressedTint);
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getColor(), engine::Color3B::white());
  // Sliding off releases it and bets nothing.
  harness.touchMove(engine::Vec2(5, 700));
  // A bet is made on release over the node, so lifting the finger elsewhere has to cancel it and
  // restore the colour.
  harness.touchUp(engine::Vec2(5, 700));
  EXPECT_EQ(button->getColor(), widgets::kReleasedTint);
  EXPECT_EQ(zoneRequests(), 0u);
}

// Shown through the host directly, because openTable would send a record first. Everything that
// reads the record has to cope with a null one.
TEST_F(TableBettingTest, ATableOpenedBeforeAnyRecordWaitsWithoutButtons) {
  table = host->showTable(0);
  ASSERT_NE(table, nullptr);
  harness.step();
  bridge.clearCalls();  // the registration for the bet events
  EXPECT_EQ(table->getGamePlay(), nullptr);
  EXPECT_TRUE(table->getPriceButtons().empty());
  EXPECT_FALSE(table->getDoubleButton()->isVisible());
  tapSide(TAI_XIU_PORT_TAI);
  tap(table->getWithdrawButton());
  EXPECT_EQ(zoneRequests(), 0u);
  EXPECT_TRUE(sounds().empty());
  // The first record shows its totals and opens the window; without buttons a side still
  // takes nothing.
  sendRecord(106, RecordSpec());
  // The table fills in its totals from a record that arrives after it was opened.
  EXPECT_EQ(table->getSideTotal(TAI_XIU_PORT_TAI)->getString(), "25,000");
  // The price buttons are not built by a late record, although the betting buttons appear with it.
  // A side tap therefore finds no selected price and sends nothing.
  EXPECT_TRUE(table->getDoubleButton()->isVisible());
  tapSide(TAI_XIU_PORT_TAI);
  EXPECT_EQ(zoneRequests(), 0u);
}

TEST_F(TableBettingTest, CloseReportsToTheHostWithoutASoundAndTheAvatarOpensMyProfile) {
  openTable(RecordSpec());
  tap(table->getPlayerInfo());
  EXPECT_EQ(sounds(), std::vector<std::string>{kSelect});
  // The profile card is looked up by type among the table's children, since the table hands out no
  // pointer to it.
  PlayerProfileLayer* card = nullptr;
  for (engine::Node* child : table->getChildren())
    if (auto* found = dynamic_cast<PlayerProfileLayer*>(child)) card = found;
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getLocalZOrder(), 9);
  // The card lies above the table, so it is taken away, and a frame run, before the sides are
  // tapped again.
  card->removeFromParent();
  harness.step();

  // Leaves a bet of 100 in the held record, which the reopened table further down has to pick up.
  tapSide(TAI_XIU_PORT_TAI);
  clearSounds();
  tap(table->getCloseButton());
  EXPECT_EQ(host->closes, 1);
  EXPECT_EQ(host->table(), nullptr);
  EXPECT_TRUE(sounds().empty());

  // A table opened again counts its requests from 1 and shows my bet again.
  bridge.clearCalls();
  table = host->showTable(0);
  // No record is sent between closing and reopening. The one chip comes from the bet kept in the
  // record, which outlives the table.
  ASSERT_EQ(table->getMyChipCount(), 1u);
  tapSide(TAI_XIU_PORT_TAI);
  // Both the number and the selection belong to the table: "i" starts from 1 again and the
  // selection is back on the first price, 100.
  EXPECT_EQ(commands("zone.taixiu.bet")[0], parsedJson(R"({"i": 1, "m": 100, "p": 1})"));
}

// The record holds only a port and a sum, not the chips once laid. The sum is broken down from the
// highest price: 2700 = 2 * 1000 + 500 + 2 * 100.
TEST_F(TableBettingTest, ReopeningShowsMyBetAgainHighestChipsFirst) {
  RecordSpec spec;
  spec.prices = {{100, 1}, {500, 1}, {1000, 1}};
  spec.bettingPort = TAI_XIU_PORT_XIU;
  spec.bettingValue = 2700;
  openTable(spec);
  std::vector<int> tags;
  for (size_t i = 0; i < table->getMyChipCount(); ++i) tags.push_back(table->getMyChip(i)->getTag());
  EXPECT_EQ(tags, (std::vector<int>{1000, 1000, 500, 100, 100}));
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_XIU)->getString(), "2,700");
  EXPECT_EQ(table->getStatusLabel()->getString(), "Bạn đang chọn cửa XỈU.");
  // Lying on the XỈU word already.
  const engine::Rect word = table->getSideWord(TAI_XIU_PORT_XIU)->getBoundingBox();
  // The same change of spaces as for a chip that has just been bet; here no flight is waited for.
  const engine::Vec2 at =
      table->getHalfTable(TAI_XIU_PORT_XIU)
          ->convertToNodeSpace(table->convertToWorldSpace(table->getMyChip(0)->getPosition()));
  EXPECT_TRUE(word.containsPoint(at));
}

// Two hazards of breaking a sum into chips. A price of 1 would ask for two billion sprites, and a
// price of 0 or below would never bring the remainder down. The number of chips is capped, while
// the label still shows the full sum.
TEST_F(TableBettingTest, ABetInTinyChipsDrawsABoundedNumberOfChips) {
  RecordSpec spec;
  spec.prices = {{1, 1}, {0, 1}, {-5, 1}};
  spec.bettingPort = TAI_XIU_PORT_TAI;
  spec.bettingValue = 2000000000;
  openTable(spec);
  EXPECT_EQ(table->getMyChipCount(), TaiXiuGameLayer::kMaxChipsShown);
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "2,000,000,000");
}

// The new list has a single item of price 7, yet button 3 still bets 5000. The record hands out
// its prices as pointers, so buttons and chips must not depend on items that a later record
// replaces.
TEST_F(TableBettingTest, PriceButtonsKeepTheirPriceWhenTheRecordReplacesItsList) {
  openTable(RecordSpec());
  RecordSpec replaced;
  replaced.prices = {{7, 1}};
  sendRecord(107, replaced);
  selectPrice(3);
  tapSide(TAI_XIU_PORT_TAI);
  ASSERT_EQ(commands("zone.taixiu.bet").size(), 1u);
  EXPECT_EQ(commands("zone.taixiu.bet")[0]["m"], 5000);
  EXPECT_EQ(table->getMyChip(0)->getPriceItem()->getPrice(), 5000);
}

// The table stays open while the record goes. It has to ask for the record each time it needs it,
// since a pointer kept from the opening would be left dangling.
TEST_F(TableBettingTest, AfterTheLogOutDeletedTheRecordTheTableTakesNoBet) {
  openTable(RecordSpec());
  GameBaseLayer::setTaiXiuGamePlay(nullptr);
  EXPECT_EQ(table->getGamePlay(), nullptr);
  tapSide(TAI_XIU_PORT_TAI);
  tap(table->getDoubleButton());
  tap(table->getWithdrawButton());
  // Lets frames run as well, so that the table's timed work also meets the missing record and not
  // only the taps.
  harness.advance(0.2f);
  EXPECT_EQ(zoneRequests(), 0u);
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace taixiutest
