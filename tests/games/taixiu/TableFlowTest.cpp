// One Tài Xỉu game from the table's side, as the hosting screen passes the server's events
// on: bets and a double while the countdown runs, the balancing with a partial refund, the
// result with the reveal and the payout, my result, and the next game.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/JsonRead.h"
#include "framework/widgets/ButtonSprite.h"
#include "games/taixiu/TaiXiuPlayerInfoSprite.h"

namespace taixiutest {
namespace {

class TableFlowTest : public TableTest {};

TEST_F(TableFlowTest, AWholeGameFromTheFirstBetToTheNextGame) {
  RecordSpec betting;
  betting.history = {0, 1, 1};
  openTable(betting);
  selectPrice(2);
  tapSide(TAI_XIU_PORT_TAI);  // 1000
  selectPrice(1);
  tapSide(TAI_XIU_PORT_TAI);  // 500
  tap(table->getDoubleButton());
  ASSERT_EQ(commands("zone.taixiu.bet").size(), 2u);
  ASSERT_EQ(commands("zone.taixiu.double").size(), 1u);
  Json::Value expected;
  ASSERT_TRUE(jsonread::parse(R"({"i": 3, "m": 1500})", expected));
  EXPECT_EQ(commands("zone.taixiu.double")[0], expected);
  EXPECT_EQ(balance(), 97000u);

  // Other players bet; the server echoes my bet in the record.
  RecordSpec busy = betting;
  busy.totals = {40000, 63000};
  busy.players = {7, 9};
  busy.bettingPort = TAI_XIU_PORT_TAI;
  busy.bettingValue = 3000;
  busy.withCountDown = false;
  sendRecord(107, busy);
  EXPECT_EQ(table->getSideTotal(TAI_XIU_PORT_TAI)->getString(), "63,000");
  EXPECT_EQ(table->getPlayerCount(TAI_XIU_PORT_XIU)->getString(), "7");
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "3,000");

  // The countdown runs out: balancing, and 1000 of mine come back.
  RecordSpec balancing = busy;
  balancing.state = 2;
  balancing.withCountDown = true;
  balancing.countDownTime = 5;
  balancing.maxTime = 5;
  sendRecord(106, balancing);
  EXPECT_FALSE(table->getDoubleButton()->isVisible());
  send(108, R"({"refundBet": 1000, "totalBet": 3000})");
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "2,000");
  EXPECT_EQ(table->getMyChipCount(), 4u);

  // The dice: 5, 5, 6 is TÀI; my chips are paid and come home.
  RecordSpec result = balancing;
  result.state = 3;
  result.countDownTime = 15;
  result.maxTime = 15;
  result.results = {5, 5, 6};
  result.bettingValue = 2000;
  sendRecord(106, result);
  send(109, R"({"isWin": true, "amount": 2000, "exp": 3})");
  harness.advance(2.63f + 2.6f + 2.1f);
  EXPECT_EQ(table->getScoreLabel()->getString(), "16");
  EXPECT_TRUE(table->getSideLight(TAI_XIU_PORT_TAI)->isVisible());
  EXPECT_EQ(table->getMyChipCount(), 0u);
  harness.advance(0.5f);
  ASSERT_NE(table->getPlayerInfo()->getResultBanner(), nullptr);
  EXPECT_TRUE(table->getPlayerInfo()->getResultBanner()->isVisible());
  EXPECT_TRUE(harness.writeSnapshot(::testing::TempDir() + "taixiu_table_flow_result.svg"));

  // The next game: a clean table, the new game in the history, betting open again.
  RecordSpec next;
  next.history = {0, 1, 1, 1};
  next.countDownTime = 45;
  sendRecord(110, next);
  sendRecord(106, next);
  EXPECT_EQ(table->getMyBetLabel(TAI_XIU_PORT_TAI)->getString(), "0");
  EXPECT_FALSE(table->getSideLight(TAI_XIU_PORT_TAI)->isVisible());
  EXPECT_TRUE(table->getHistoryDot(3)->isVisible());
  EXPECT_TRUE(table->getDoubleButton()->isVisible());
  EXPECT_TRUE(table->getPlayerInfo()->isNotTimeOut());
  bridge.clearCalls();
  tapSide(TAI_XIU_PORT_XIU);
  ASSERT_EQ(commands("zone.taixiu.bet").size(), 1u);
  ASSERT_TRUE(jsonread::parse(R"({"i": 4, "m": 500, "p": 0})", expected));
  EXPECT_EQ(commands("zone.taixiu.bet")[0], expected);
}

}  // namespace
}  // namespace taixiutest
