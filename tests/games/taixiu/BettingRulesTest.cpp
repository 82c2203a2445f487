// The betting rules of the Tài Xỉu table on the worked examples and the edges that matter:
// the balance rule, the side lock, the fall-back to smaller chips and its toasts, double,
// withdraw and showing my bet again.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "games/taixiu/TaiXiuBettingRules.h"

namespace taixiu {
void PrintTo(const ChipRun& run, std::ostream* out) {
  *out << run.count << " x button " << run.priceIndex;
}
}  // namespace taixiu

namespace taixiutest {
namespace {

using namespace taixiu;

const PriceList kPrices = {100, 500, 1000, 5000, 10000};

TEST(BettingRules, ABetMustBePositiveAffordableAndLeaveWhatTheRoomNeeds) {
  struct Case {
    uint64_t balance;
    int64_t price;
    int64_t minRemain;
    bool fits;
  };
  const Case cases[] = {
      {1000, 1000, 0, true},
      {999, 1000, 0, false},
      {3500, 500, 3000, true},
      {3500, 501, 3000, false},
      {3000, 100, 3000, false},
      {0, 1, 0, false},
      {1000, 0, 0, false},
      {1000, -500, 0, false},
      {1000, 1000, -5000, true},
      {1000, 1001, -5000, false},
      {UINT64_MAX, 1, INT64_MAX, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(canAfford(c.balance, c.price, c.minRemain), c.fits)
        << c.balance << " " << c.price << " " << c.minRemain;
  }
}

TEST(BettingRules, BetsAreTakenOnlyInTheBettingStateWhileTheRingRuns) {
  EXPECT_TRUE(isBettingWindowOpen(TAI_XIU_STATE_BETTING, true));
  EXPECT_FALSE(isBettingWindowOpen(TAI_XIU_STATE_BETTING, false));  // the ring has run out
  EXPECT_FALSE(isBettingWindowOpen(TAI_XIU_STATE_BALANCING, true));
  EXPECT_FALSE(isBettingWindowOpen(TAI_XIU_STATE_RESULT, true));
  EXPECT_FALSE(isBettingWindowOpen(TAI_XIU_STATE_NONE, true));
}

TEST(BettingRules, ATooDearSelectionBetsTheFirstSmallerChipThatFits) {
  // B = 1000, R = 0, 5000 selected while a 1000 price exists: 1000 is bet, the selection
  // is not the table's business here and stays.
  const BetDecision bet = decideBet(TAI_XIU_PORT_TAI, TAI_XIU_PORT_NONE, kPrices, 3, 1000, 0);
  EXPECT_EQ(bet.outcome, BetOutcome::Placed);
  EXPECT_EQ(bet.priceIndex, 2);
  EXPECT_EQ(bet.price, 1000);
  EXPECT_EQ(bet.balanceAfter, 0u);
}

TEST(BettingRules, InACardRoomABetMustLeaveTheRoomsZubo) {
  // Room price 100, keep-money factor 30: R = 3000. With B = 3500 a 500 bet goes through
  // and leaves 3000; a further 100 bet is refused with the lowest price plus R.
  const int64_t minRemain = 100 * 30;
  const BetDecision first = decideBet(TAI_XIU_PORT_XIU, TAI_XIU_PORT_NONE, kPrices, 1, 3500, minRemain);
  ASSERT_EQ(first.outcome, BetOutcome::Placed);
  EXPECT_EQ(first.price, 500);
  EXPECT_EQ(first.balanceAfter, 3000u);

  const BetDecision second =
      decideBet(TAI_XIU_PORT_XIU, TAI_XIU_PORT_XIU, kPrices, 0, first.balanceAfter, minRemain);
  EXPECT_EQ(second.outcome, BetOutcome::NotEnoughMoney);
  EXPECT_EQ(second.balanceAfter, 3000u);
  EXPECT_EQ(notEnoughMoneyText(100, 100, minRemain), "Bạn cần tối thiểu 3,100 để tiếp tục chơi tài xỉu");
}

TEST(BettingRules, TheNotEnoughMoneyToastSaysWhatTheRoomNeedsOnlyInACardRoom) {
  struct Case {
    int32_t roomPrice;
    int64_t lowest;
    int64_t minRemain;
    const char* text;
  };
  const Case cases[] = {
      {0, 100, 0, "Bạn không đủ tiền để có thể đặt thêm."},
      {-5, 100, -150, "Bạn không đủ tiền để có thể đặt thêm."},
      {1, 100, 30, "Bạn cần tối thiểu 130 để tiếp tục chơi tài xỉu"},
      {2000, 1000, 60000, "Bạn cần tối thiểu 61,000 để tiếp tục chơi tài xỉu"},
      {100, 0, 3000, "Bạn cần tối thiểu 3,000 để tiếp tục chơi tài xỉu"},  // no price items
      {100, 100, -3000, "Bạn cần tối thiểu 0 để tiếp tục chơi tài xỉu"},   // a negative factor
      {2000000000, 1000, 60000000000LL, "Bạn cần tối thiểu 60,000,001,000 để tiếp tục chơi tài xỉu"},
  };
  for (const Case& c : cases) EXPECT_EQ(notEnoughMoneyText(c.roomPrice, c.lowest, c.minRemain), c.text);
}

TEST(BettingRules, OnceOnASideTheOtherSideIsLocked) {
  struct Case {
    int side;
    int mySide;
    BetOutcome outcome;
  };
  const Case cases[] = {
      {TAI_XIU_PORT_XIU, TAI_XIU_PORT_TAI, BetOutcome::LockedOnTai},
      {TAI_XIU_PORT_TAI, TAI_XIU_PORT_XIU, BetOutcome::LockedOnXiu},
      {TAI_XIU_PORT_TAI, TAI_XIU_PORT_TAI, BetOutcome::Placed},
      {TAI_XIU_PORT_XIU, TAI_XIU_PORT_XIU, BetOutcome::Placed},
      {TAI_XIU_PORT_TAI, TAI_XIU_PORT_NONE, BetOutcome::Placed},
      {TAI_XIU_PORT_NONE, TAI_XIU_PORT_NONE, BetOutcome::Ignored},
  };
  for (const Case& c : cases) {
    const BetDecision bet = decideBet(c.side, c.mySide, kPrices, 0, 1000000, 0);
    EXPECT_EQ(bet.outcome, c.outcome) << c.side << " on " << c.mySide;
    if (c.outcome != BetOutcome::Placed) {
      EXPECT_EQ(bet.balanceAfter, 1000000u);
    }
  }
  EXPECT_STREQ(kLockedOnTaiText, "Bạn đang đặt cửa tài rồi.");
  EXPECT_STREQ(kLockedOnXiuText, "Bạn đang đặt cửa xỉu rồi.");
}

TEST(BettingRules, TheFallBackLooksOnlyLeftOfTheSelection) {
  struct Case {
    PriceList prices;
    int selected;
    uint64_t balance;
    int64_t minRemain;
    BetOutcome outcome;
    int index;
  };
  const Case cases[] = {
      {kPrices, 4, 10000, 0, BetOutcome::Placed, 4},
      {kPrices, 4, 9999, 0, BetOutcome::Placed, 3},
      {kPrices, 4, 120, 0, BetOutcome::Placed, 0},
      {kPrices, 0, 99, 0, BetOutcome::NotEnoughMoney, -1},
      {kPrices, 2, 1100, 1000, BetOutcome::Placed, 0},
      {{5000, 100}, 0, 1000, 0, BetOutcome::NotEnoughMoney, -1},  // a smaller chip on the right is not tried
      {{0, -100, 500}, 2, 400, 0, BetOutcome::NotEnoughMoney, -1},  // chips worth nothing never fit
      {kPrices, 9, 600, 0, BetOutcome::Placed, 1},                  // a selection past the buttons
      {kPrices, -1, 600, 0, BetOutcome::Ignored, -1},
      {{}, 0, 600, 0, BetOutcome::Ignored, -1},  // no price buttons: nothing at all
  };
  for (const Case& c : cases) {
    const BetDecision bet =
        decideBet(TAI_XIU_PORT_TAI, TAI_XIU_PORT_NONE, c.prices, c.selected, c.balance, c.minRemain);
    EXPECT_EQ(bet.outcome, c.outcome) << c.selected << " " << c.balance;
    EXPECT_EQ(bet.priceIndex, c.index) << c.selected << " " << c.balance;
  }
}

TEST(BettingRules, ADoubleRestakesMyChipsAndSendsWhatItAdded) {
  // Chips 1000 and 500 on TÀI with a large balance: both are staked again, "m" is 1500.
  const DoublePlan plan = planDouble(1500, 0, {500, 1000}, kPrices, 1000000, 0);
  EXPECT_EQ(plan.outcome, DoubleOutcome::Placed);
  EXPECT_EQ(plan.side, TAI_XIU_PORT_TAI);
  EXPECT_EQ(plan.baseBet, 1500u);
  EXPECT_EQ(plan.restakedChips, (std::vector<size_t>{1, 0}));  // highest price first
  EXPECT_TRUE(plan.topUps.empty());
  EXPECT_EQ(plan.added, 1500u);
  EXPECT_EQ(plan.balanceAfter, 1000000u - 1500u);
}

TEST(BettingRules, AShortDoubleSkipsWhatDoesNotFitAndTopsUpWithTheLargestPricesNeeded) {
  // B = 1200, R = 0: the 1000 chip is staked again, the 500 chip is skipped (200 left), then
  // the buttons from the highest: only 100 fits, twice, before the money runs out.
  const DoublePlan plan = planDouble(1500, 0, {1000, 500}, kPrices, 1200, 0);
  EXPECT_EQ(plan.outcome, DoubleOutcome::Placed);
  EXPECT_EQ(plan.restakedChips, (std::vector<size_t>{0}));
  EXPECT_EQ(plan.topUps, (std::vector<ChipRun>{{0, 2}}));
  EXPECT_EQ(plan.added, 1200u);
  EXPECT_EQ(plan.balanceAfter, 0u);
}

TEST(BettingRules, TheTopUpStopsOnceTheBetIsDoubledOrPasses) {
  struct Case {
    uint64_t tai, xiu;
    std::vector<int64_t> chips;
    PriceList prices;
    uint64_t balance;
    int64_t minRemain;
    int side;
    std::vector<size_t> restaked;
    std::vector<ChipRun> topUps;
    uint64_t added;
  };
  const Case cases[] = {
      // No chips on the table: the buttons alone, from the highest price that fits, even when
      // one chip passes the double.
      {0, 1600, {}, kPrices, 100000, 0, TAI_XIU_PORT_XIU, {}, {{4, 1}}, 10000},
      {0, 1600, {}, kPrices, 2000, 0, TAI_XIU_PORT_XIU, {}, {{2, 2}}, 2000},
      {0, 1600, {}, kPrices, 1900, 0, TAI_XIU_PORT_XIU, {}, {{2, 1}, {1, 1}, {0, 1}}, 1600},
      // The last chip may pass the double: 5000 is needed once although 1000 remain.
      {4000, 0, {}, {1000, 5000}, 100000, 0, TAI_XIU_PORT_TAI, {}, {{1, 1}}, 5000},
      // The room's Zubo stays out of the double.
      {1000, 0, {1000}, kPrices, 4000, 3000, TAI_XIU_PORT_TAI, {0}, {}, 1000},
      {1000, 0, {1000}, kPrices, 3900, 3000, TAI_XIU_PORT_TAI, {}, {{1, 1}, {0, 4}}, 900},
      // Chips on the table that add up to more than the bet (a partial refund): all go again.
      {600, 0, {500, 500}, kPrices, 100000, 0, TAI_XIU_PORT_TAI, {0, 1}, {}, 1000},
      // Prices worth nothing never loop and never fit.
      {1000, 0, {}, {0, -100, 0}, 100000, 0, TAI_XIU_PORT_TAI, {}, {}, 0},
      {1000, 0, {0, -5}, {0, 500}, 100000, 0, TAI_XIU_PORT_TAI, {}, {{1, 2}}, 1000},
      // A bet of more than 2^32 is doubled in full.
      {5000000000ULL, 0, {}, {1000000000}, 100000000000ULL, 0, TAI_XIU_PORT_TAI, {}, {{0, 5}}, 5000000000ULL},
  };
  for (const Case& c : cases) {
    const DoublePlan plan = planDouble(c.tai, c.xiu, c.chips, c.prices, c.balance, c.minRemain);
    const std::string where =
        std::to_string(c.tai) + "/" + std::to_string(c.xiu) + " B " + std::to_string(c.balance);
    EXPECT_EQ(plan.side, c.side) << where;
    EXPECT_EQ(plan.restakedChips, c.restaked) << where;
    EXPECT_EQ(plan.topUps, c.topUps) << where;
    EXPECT_EQ(plan.added, c.added) << where;
    EXPECT_EQ(plan.balanceAfter, c.balance - c.added) << where;
    EXPECT_EQ(plan.outcome, c.added > 0 ? DoubleOutcome::Placed : DoubleOutcome::NotEnoughMoney) << where;
  }
}

TEST(BettingRules, ADoubleNeedsABetAndPriceButtons) {
  EXPECT_EQ(planDouble(0, 0, {}, kPrices, 100000, 0).outcome, DoubleOutcome::NoBet);
  EXPECT_STREQ(kNoBetToDoubleText, "Xin bạn vui lòng đặt cửa.");
  EXPECT_EQ(planDouble(1000, 0, {1000}, {}, 100000, 0).outcome, DoubleOutcome::Ignored);
  const DoublePlan broke = planDouble(1000, 0, {1000}, kPrices, 50, 0);
  EXPECT_EQ(broke.outcome, DoubleOutcome::NotEnoughMoney);
  EXPECT_EQ(broke.balanceAfter, 50u);
}

TEST(BettingRules, AWithdrawalHandsBackMyWholeBetOnMySide) {
  EXPECT_EQ(withdrawalCredit(2500, 0), 2500u);
  EXPECT_EQ(withdrawalCredit(0, 700), 700u);
  EXPECT_EQ(withdrawalCredit(0, 0), 0u);  // no bet: the tap only sounds
  EXPECT_EQ(withdrawalCredit(5000000000ULL, 0), 5000000000ULL);
  EXPECT_EQ(addMoney(1000, 2500), 3500u);
  EXPECT_EQ(addMoney(UINT64_MAX - 1, 5), UINT64_MAX);
}

TEST(BettingRules, MyBetIsShownAgainHighestPriceFirst) {
  struct Case {
    uint64_t bet;
    PriceList prices;
    std::vector<ChipRun> chips;
  };
  const Case cases[] = {
      {16600, kPrices, {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}},
      {30000, kPrices, {{4, 3}}},
      {150, kPrices, {{0, 1}}},  // what no chip fits stays unshown
      {50, kPrices, {}},
      {0, kPrices, {}},
      {6000, {5000, 100, 1000}, {{0, 1}, {2, 1}}},    // by price, whatever the button order
      {1200, {500, 0, -100, 200}, {{0, 2}, {3, 1}}},  // chips worth nothing are skipped
      {1000, {500, 500}, {{0, 2}}},                   // equal prices: the earlier button
      {5000000000ULL, {1000000000}, {{0, 5}}},
  };
  for (const Case& c : cases) EXPECT_EQ(representBet(c.bet, c.prices), c.chips) << c.bet;
}

TEST(BettingRules, ReopeningLateInTheResultPhaseShowsOnlyTheFinalPicture) {
  struct Case {
    int state, received, countDown, maxTime;
    bool over;
  };
  const Case cases[] = {
      {TAI_XIU_STATE_RESULT, 15, 15, 15, false},   {TAI_XIU_STATE_RESULT, 15, 13, 15, false},
      {TAI_XIU_STATE_RESULT, 15, 12, 15, true},    {TAI_XIU_STATE_RESULT, 15, -3, 15, true},
      {TAI_XIU_STATE_RESULT, 0, 0, 15, false},     {TAI_XIU_STATE_BETTING, 15, 2, 15, false},
      {TAI_XIU_STATE_BALANCING, 15, 2, 15, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isResultPhaseOver(c.state, c.received, c.countDown, c.maxTime), c.over)
        << c.state << " " << c.received << " " << c.countDown << " " << c.maxTime;
  }
}

}  // namespace
}  // namespace taixiutest
