// The shared Tài Xỉu game record: what each key does, how events accumulate, the countdown
// on the wall clock, and the operations of my bet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordFixture.h"
#include "games/taixiu/TaiXiuGamePlay.h"

namespace taixiutest {
namespace {

using GamePlayTest = RecordTest;

TEST_F(GamePlayTest, ANewRecordHasNoGameNoSideAndTheDefaultKeepMoneyFactor) {
  TaiXiuGamePlay record;
  EXPECT_EQ(record.getState(), TAI_XIU_STATE_NONE);
  // No side has to be a value of its own, because 0 is a real side: a later case reads
  // "bettingPort": 0 and keeps it as my side.
  EXPECT_EQ(record.getMyBettingPort(), TAI_XIU_PORT_NONE);
  EXPECT_EQ(record.getMyBettingValue(), 0u);
  // This default is what getInGameMinRequireZubo multiplies by until a record brings a
  // "keepMoneyFactor", so a price of 100 asks for 3000.
  EXPECT_EQ(record.getKeepMoneyFactor(), 30);
  EXPECT_EQ(record.getOrgCountDownTime(), 0);
  EXPECT_TRUE(record.getListPrices().empty());
  // With no prices there is nothing to point to, so callers have to check for null before using
  // the result.
  EXPECT_EQ(record.getMinPrice(), nullptr);
}

// The later tests read partial records over this same JSON and expect these values to survive, for
// example the bet of 6000, the factor of 20 and the three prices. Changing the fixture changes
// their expectations too.
TEST_F(GamePlayTest, AFullRecordReadsEveryKey) {
  TaiXiuGamePlay record;
  ASSERT_TRUE(readOver(record, fullRecordJson()));
  EXPECT_EQ(record.getState(), TAI_XIU_STATE_BETTING);
  EXPECT_EQ(record.getOrgCountDownTime(), 40);
  // The remaining time equals the original 40 only because the test clock has not moved since the
  // read.
  EXPECT_EQ(record.getCountDownTime(), 40);
  EXPECT_EQ(record.getMaxTime(), 45);
  EXPECT_EQ(record.getGameId(), 77u);
  EXPECT_TRUE(record.isReconnect());
  EXPECT_EQ(record.getGameResults(), (std::vector<int>{2, 5, 6}));
  EXPECT_EQ(record.getGameHistory(), (std::vector<int>{1, 0, -1, 1}));
  EXPECT_EQ(record.getPlayerCounters(), (std::vector<int>{3, 5}));
  EXPECT_EQ(record.getListBettingInfos(), (std::vector<uint64_t>{1000, 25000}));
  ASSERT_EQ(record.getListPrices().size(), 3u);
  EXPECT_EQ(record.getListPrices()[1]->getPrice(), 5000);
  EXPECT_EQ(record.getListPrices()[2]->getStatus(), 0);
  EXPECT_EQ(record.getMyBettingPort(), TAI_XIU_PORT_TAI);
  EXPECT_EQ(record.getMyBettingValue(), 6000u);
  EXPECT_EQ(record.getKeepMoneyFactor(), 20);
}

TEST_F(GamePlayTest, AbsentKeysKeepTheirValuesButTheStateIsReadFromEveryRecord) {
  TaiXiuGamePlay record;
  ASSERT_TRUE(readOver(record, fullRecordJson()));
  const std::string before = describe(record);

  // State 1 repeats the held state. Leaving the key out would reset the state, and the comparison
  // with the earlier snapshot would no longer be about absent keys.
  ASSERT_TRUE(readOver(record, R"({"state": 1})"));
  EXPECT_EQ(describe(record), before);

  ASSERT_TRUE(readOver(record, R"({"state": 2, "listBettingInfos": [4000, 30000]})"));
  EXPECT_EQ(record.getState(), TAI_XIU_STATE_BALANCING);
  EXPECT_EQ(record.getListBettingInfos(), (std::vector<uint64_t>{4000, 30000}));
  EXPECT_EQ(record.getMyBettingValue(), 6000u);
  EXPECT_EQ(record.getPlayerCounters(), (std::vector<int>{3, 5}));

  // An empty object is a readable record. It clears the state, the one key that does not keep its
  // value when absent, while the game id stays 77.
  ASSERT_TRUE(readOver(record, "{}"));
  EXPECT_EQ(record.getState(), TAI_XIU_STATE_NONE);
  EXPECT_EQ(record.getGameId(), 77u);
}

TEST_F(GamePlayTest, TheCountdownRunsOnTheWallClockFromTheRecordThatCarriedIt) {
  TaiXiuGamePlay record;
  ASSERT_TRUE(readOver(record, R"({"state": 1, "countDownTime": 40, "maxTime": 45})"));
  // The record holds no ticking counter. The remaining time is worked out on request from the
  // receive time: 40 - 7 = 33, while the original 40 stays as it was read.
  engine::WallClock::advanceForTesting(7);
  EXPECT_EQ(record.getCountDownTime(), 33);
  EXPECT_EQ(record.getOrgCountDownTime(), 40);

  // Without "countDownTime" (or with null) the receive time stays: the countdown keeps
  // running down, and "maxTime" alone is not read.
  ASSERT_TRUE(readOver(record, R"({"state": 1, "maxTime": 90, "listBettingPlayers": [1, 1]})"));
  ASSERT_TRUE(readOver(record, R"({"state": 1, "countDownTime": null, "maxTime": 90})"));
  EXPECT_EQ(record.getCountDownTime(), 33);
  EXPECT_EQ(record.getMaxTime(), 45);
  // Two more records have been read by now, but neither carried a usable countdown. A new stamp
  // here would have made the remaining time jump back to 40.
  EXPECT_EQ(record.getReceiveTime(), kStart);

  // 47 seconds have now passed since the stamp, so 40 - 47 = -7. The value is not held at zero,
  // and code that displays it has to expect negatives.
  engine::WallClock::advanceForTesting(40);
  EXPECT_EQ(record.getCountDownTime(), -7);

  // A new countdown restamps; its "maxTime" comes with it, 0 when absent.
  ASSERT_TRUE(readOver(record, R"({"state": 3, "countDownTime": 10})"));
  EXPECT_EQ(record.getReceiveTime(), kStart + 47);
  EXPECT_EQ(record.getCountDownTime(), 10);
  EXPECT_EQ(record.getMaxTime(), 0);
}

TEST_F(GamePlayTest, AListPresentReplacesTheHeldOneAndAnythingElseKeepsIt) {
  struct Case {
    const char* json;
    std::vector<int> history;
    size_t prices;
  };
  // Each case starts from a history of four and three prices. An empty array is a list and clears
  // the held one, while null, an object or a number in its place is ignored without refusing the
  // record. A null inside an array reads as 0, so [null, 1] becomes 0, 1.
  const Case cases[] = {
      {R"({"gameHistory": [0, 0], "listPriceItems": [{"id": 9, "price": 100}]})", {0, 0}, 1},
      {R"({"gameHistory": [], "listPriceItems": []})", {}, 0},
      {R"({"gameHistory": null, "listPriceItems": null})", {1, 0, -1, 1}, 3},
      {R"({"gameHistory": {"a": 1}, "listPriceItems": 5})", {1, 0, -1, 1}, 3},
      {R"({"gameHistory": [null, 1]})", {0, 1}, 3},
  };
  for (const Case& c : cases) {
    // A fresh record for each case keeps a list replaced by one case from being taken for the kept
    // list of the next.
    TaiXiuGamePlay record;
    ASSERT_TRUE(readOver(record, fullRecordJson()));
    EXPECT_TRUE(readOver(record, c.json)) << c.json;
    EXPECT_EQ(record.getGameHistory(), c.history) << c.json;
    EXPECT_EQ(record.getListPrices().size(), c.prices) << c.json;
  }
}

TEST_F(GamePlayTest, AValueOfTheWrongTypeRefusesTheWholeRecordAndChangesNothing) {
  // Most cases pair a readable key with a bad one, so a reader that stored values as it went would
  // be caught: with "gameResults": [1, "two", 3] the state must stay 1, not become 2. Negative
  // numbers are refused for the unsigned game id and betting infos, and 3000000000 is refused
  // because it is above 2147483647, the largest signed 32-bit value.
  const char* const bad[] = {
      R"({"state": "1", "bettingValue": 100})",
      R"({"countDownTime": "40", "state": 3})",
      R"({"state": 2, "maxTime": [1], "countDownTime": 5})",
      R"({"state": 2, "gameId": -1})",
      R"({"state": 2, "gameResults": [1, "two", 3]})",
      R"({"state": 2, "gameHistory": [[1]]})",
      R"({"state": 2, "listBettingPlayers": [1, {}]})",
      R"({"state": 2, "listBettingInfos": [100, -5]})",
      R"({"state": 2, "listPriceItems": [{"price": 100}, {"price": "x"}]})",
      R"({"state": 2, "listPriceItems": [3]})",
      R"({"state": 2, "bettingPort": "1"})",
      R"({"state": 2, "bettingValue": 3000000000})",
      R"({"state": 2, "keepMoneyFactor": "x", "bettingValue": 1})",
      R"([{"state": 2}])",
      R"("state")",
  };
  for (const char* json : bad) {
    TaiXiuGamePlay record;
    ASSERT_TRUE(readOver(record, fullRecordJson()));
    // Time has to pass before the bad read, or a wrongly renewed receive time would go unnoticed.
    // The untouched countdown gives 40 - 3 = 37; a new stamp would give 40, or 5 from the record
    // that carries that countdown.
    engine::WallClock::advanceForTesting(3);
    const std::string before = describe(record);
    EXPECT_FALSE(readOver(record, json)) << json;
    EXPECT_EQ(describe(record), before) << json;
    EXPECT_EQ(record.getCountDownTime(), 37) << json;
  }
}

TEST_F(GamePlayTest, MySideMyBetAndTheKeepMoneyFactorAreReadOnlyWhenPresentAndNotNull) {
  struct Case {
    const char* json;
    int port;
    uint64_t bet;
    int factor;
  };
  // The held values are side 1, bet 6000 and factor 20, and null leaves them alone just as an
  // absent key does. Side and bet are read independently: "bettingPort": 5 clears the side but the
  // bet stays 6000.
  const Case cases[] = {
      {R"({"bettingPort": null, "bettingValue": null, "keepMoneyFactor": null})", 1, 6000, 20},
      {R"({"bettingPort": 0, "bettingValue": 2500})", 0, 2500, 20},
      {R"({"keepMoneyFactor": 0})", 1, 6000, 0},
      // A negative bet is no bet; a side the game does not have is no side.
      {R"({"bettingValue": -400})", 1, 0, 20},
      {R"({"bettingPort": 5})", -1, 6000, 20},
      {R"({"bettingPort": -1, "bettingValue": 0})", -1, 0, 20},
  };
  for (const Case& c : cases) {
    TaiXiuGamePlay record;
    ASSERT_TRUE(readOver(record, fullRecordJson()));
    ASSERT_TRUE(readOver(record, c.json)) << c.json;
    EXPECT_EQ(record.getMyBettingPort(), c.port) << c.json;
    EXPECT_EQ(record.getMyBettingValue(), c.bet) << c.json;
    EXPECT_EQ(record.getKeepMoneyFactor(), c.factor) << c.json;
  }
}

// For these keys null is not the same as absent. A record without "gameId" keeps 77, but one with
// a null game id sets it to 0.
TEST_F(GamePlayTest, OtherScalarsPresentWithNullReadAsZeroOrFalse) {
  TaiXiuGamePlay record;
  ASSERT_TRUE(readOver(record, fullRecordJson()));
  ASSERT_TRUE(readOver(record, R"({"state": null, "gameId": null, "isReconnect": null})"));
  EXPECT_EQ(record.getState(), 0);
  EXPECT_EQ(record.getGameId(), 0u);
  EXPECT_FALSE(record.isReconnect());
}

TEST_F(GamePlayTest, TheKeepMoneyFactorStaysThirtyUntilARecordSaysOtherwiseAndThenForGood) {
  TaiXiuGamePlay record;
  ASSERT_TRUE(readOver(record, R"({"state": 1})"));
  EXPECT_EQ(record.getInGameMinRequireZubo(100), 3000);
  ASSERT_TRUE(readOver(record, R"({"state": 1, "keepMoneyFactor": 20})"));
  // This record does not mention the factor, so the 20 read before it must still hold and must not
  // fall back to 30.
  ASSERT_TRUE(readOver(record, R"({"state": 2})"));
  EXPECT_EQ(record.getKeepMoneyFactor(), 20);
  EXPECT_EQ(record.getInGameMinRequireZubo(100), 2000);
  EXPECT_EQ(record.getInGameMinRequireZubo(0), 0);
  // Beyond 32 bits: the room price and the factor multiply in 64.
  ASSERT_TRUE(readOver(record, R"({"keepMoneyFactor": 30})"));
  EXPECT_EQ(record.getInGameMinRequireZubo(2000000000), 60000000000LL);
}

TEST_F(GamePlayTest, TheDiceGiveTheScoreAndTheWinningSide) {
  struct Case {
    const char* dice;
    int score;
    int port;
  };
  // A side needs exactly three dice, each from 1 to 6: up to 10 is Xỉu, from 11 is Tài, as 3 + 4 +
  // 3 and 4 + 4 + 3 check at the border. The score is summed even when no side wins, and it stops
  // at the int limits instead of wrapping. The lowest int is written as -2147483647 - 1 because
  // 2147483648 does not fit an int literal.
  const Case cases[] = {
      {"[1, 2, 3]", 6, TAI_XIU_PORT_XIU},
      {"[4, 4, 3]", 11, TAI_XIU_PORT_TAI},
      {"[]", 0, TAI_XIU_PORT_NONE},
      {"[1, 1, 1]", 3, TAI_XIU_PORT_XIU},
      {"[3, 4, 3]", 10, TAI_XIU_PORT_XIU},
      {"[6, 6, 6]", 18, TAI_XIU_PORT_TAI},
      {"[1, 1]", 2, TAI_XIU_PORT_NONE},
      // A die that is not 1 to 6 decides no side.
      {"[0, 5, 6]", 11, TAI_XIU_PORT_NONE},
      {"[7, 1, 1]", 9, TAI_XIU_PORT_NONE},
      {"[2147483647, 2147483647, 1]", 2147483647, TAI_XIU_PORT_NONE},
      {"[-2147483648, -2147483648]", -2147483647 - 1, TAI_XIU_PORT_NONE},
  };
  for (const Case& c : cases) {
    TaiXiuGamePlay record;
    ASSERT_TRUE(readOver(record, std::string(R"({"gameResults": )") + c.dice + "}")) << c.dice;
    EXPECT_EQ(record.getResultScore(), c.score) << c.dice;
    EXPECT_EQ(record.getWinPort(), c.port) << c.dice;
  }
}

TEST_F(GamePlayTest, MyBetKeepsToOneSide) {
  struct Step {
    const char* what;  // "+port amount" increases, "=amount" sets
    int port;
    uint64_t amount;
    int side;
    uint64_t bet;
  };
  // The steps depend on their order, each starting from what the one before left. Setting 700
  // keeps side 0, but setting 0 frees the side, which is why side 1 is refused in the second step
  // and accepted near the end.
  const Step steps[] = {
      {"+", 0, 1000, 0, 1000},                      // no side yet: takes it
      {"+", 1, 500, 0, 1000},                       // the other side: nothing
      {"+", 0, 500, 0, 1500},                       // the same side: adds
      {"+", -1, 500, 0, 1500},                      // no side: nothing
      {"=", 0, 700, 0, 700},   {"=", 0, 0, -1, 0},  // no bet: no side
      {"+", 1, 2000, 1, 2000}, {"=", 0, 0, -1, 0},
  };
  TaiXiuGamePlay record;
  for (const Step& s : steps) {
    // Only the first character of the step is looked at. For "=" the port column is not passed on,
    // since setting an amount never picks a side.
    if (s.what[0] == '+') {
      record.increaseMyBettingValue(s.port, s.amount);
    } else {
      record.setMyBettingValue(s.amount);
    }
    EXPECT_EQ(record.getMyBettingPort(), s.side) << s.what << s.port << " " << s.amount;
    EXPECT_EQ(record.getMyBettingValue(), s.bet) << s.what << s.port << " " << s.amount;
  }
}

TEST_F(GamePlayTest, MyTotalBetIsMyBetOnMySideOnlyAndIsNotCutTo32Bits) {
  TaiXiuGamePlay record;
  // Cut to 32 bits this amount would come back as 705032704. The bet read from JSON is limited to
  // the signed 32-bit range, but the one added up here is not.
  record.increaseMyBettingValue(TAI_XIU_PORT_TAI, 5000000000ULL);
  EXPECT_EQ(record.getMyTotalBet(TAI_XIU_PORT_TAI), 5000000000ULL);
  EXPECT_EQ(record.getMyTotalBet(TAI_XIU_PORT_XIU), 0u);
  EXPECT_EQ(record.getMyTotalBet(TAI_XIU_PORT_NONE), 0u);
}

TEST_F(GamePlayTest, ANewGameDropsMyBetAndTheDiceAndKeepsTheRest) {
  TaiXiuGamePlay record;
  ASSERT_TRUE(readOver(record, fullRecordJson()));
  record.resetGameInfo();
  EXPECT_EQ(record.getMyBettingPort(), TAI_XIU_PORT_NONE);
  EXPECT_EQ(record.getMyBettingValue(), 0u);
  EXPECT_TRUE(record.getGameResults().empty());
  EXPECT_EQ(record.getGameHistory().size(), 4u);
  EXPECT_EQ(record.getPlayerCounters().size(), 2u);
  EXPECT_EQ(record.getListBettingInfos().size(), 2u);
  EXPECT_EQ(record.getListPrices().size(), 3u);
  // Resetting differs from reading a record without "state": the reset leaves the phase alone, the
  // read clears it.
  EXPECT_EQ(record.getState(), TAI_XIU_STATE_BETTING);
}

TEST_F(GamePlayTest, TheLowestPriceIsTheEarlierOneOnTies) {
  TaiXiuGamePlay record;
  ASSERT_TRUE(readOver(record, R"({"listPriceItems": [{"id": 1, "price": 5000}, {"id": 2, "price": 100},
                                                      {"id": 3, "price": 100}, {"id": 4, "price": 200}]})"));
  // The assertion ends the test on null, before the next line would follow the pointer. Ids 2 and
  // 3 both cost 100, and the earlier one wins.
  ASSERT_NE(record.getMinPrice(), nullptr);
  EXPECT_EQ(record.getMinPrice()->getId(), 2);
}

}  // namespace
}  // namespace taixiutest
