// The betting rules against the step-by-step reference on seeded random tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "BettingOracle.h"
#include "games/taixiu/TaiXiuBettingRules.h"

namespace taixiutest {
namespace {

using namespace taixiu;

// One chip entry per chip of the runs.
std::vector<int> unrolled(const std::vector<ChipRun>& runs) {
  std::vector<int> out;
  // A run of 2 chips on button 0 becomes 0, 0, the form the reference returns. Only the chips and
  // their order are compared, not how they are grouped into runs.
  for (const ChipRun& run : runs) out.insert(out.end(), static_cast<size_t>(run.count), run.priceIndex);
  return out;
}

// Used in failure messages; the trailing space keeps the label that follows apart.
std::string describe(const std::vector<int64_t>& list) {
  std::string out;
  for (int64_t v : list) out += std::to_string(v) + " ";
  return out;
}

// Source of the random cases. All draws share one generator, so adding, dropping or reordering a
// draw changes every case after it for that seed.
class Tables {
 public:
  explicit Tables(uint32_t seed) : random(seed) {}
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  std::vector<int64_t> prices() {
    static const int64_t kValues[] = {-100, 0, 1, 50, 100, 200, 500, 1000, 2000, 5000};
    std::vector<int64_t> out(static_cast<size_t>(pick(0, 6)));
    // The index range must match the ten values above. Draws repeat freely, so equal prices and
    // prices worth nothing both come up.
    for (int64_t& price : out) price = kValues[pick(0, 9)];
    if (pick(0, 1) == 1) std::sort(out.begin(), out.end());  // the server's usual order
    return out;
  }
  int64_t minRemain() {
    const int kind = pick(0, 3);
    // A quarter of the draws are zero, a quarter negative and half positive.
    return kind == 0 ? 0 : kind == 1 ? -pick(1, 2000) : pick(1, 6000);
  }

 private:
  std::mt19937 random;
};

TEST(BettingOracle, BetsMatchTheReference) {
  Tables tables(20261227);
  for (int round = 0; round < 4000; ++round) {
    const std::vector<int64_t> prices = tables.prices();
    // There are at most six prices, so 6 and 7 always lie past the last button. With three prices,
    // a selection of 7 makes the reference start from index 2.
    const int selected = tables.pick(0, 7);
    const int64_t balance = tables.pick(0, 12000);
    const int64_t minRemain = tables.minRemain();
    // No side is held yet, so the side lock stays out and only the choice of price is compared.
    const BetDecision bet = decideBet(TAI_XIU_PORT_TAI, TAI_XIU_PORT_NONE, prices, selected,
                                      static_cast<uint64_t>(balance), minRemain);
    const std::string where = describe(prices) + "sel " + std::to_string(selected) + " B " +
                              std::to_string(balance) + " R " + std::to_string(minRemain);
    // Handled apart because the reference returns -1 here too, which would be read below as
    // NotEnoughMoney.
    if (prices.empty()) {
      EXPECT_EQ(bet.outcome, BetOutcome::Ignored) << where;
      continue;
    }
    const int expected = oracle::bet(prices, selected, balance, minRemain);
    EXPECT_EQ(bet.priceIndex, expected) << where;
    EXPECT_EQ(bet.outcome, expected >= 0 ? BetOutcome::Placed : BetOutcome::NotEnoughMoney) << where;
    if (expected >= 0) {
      EXPECT_EQ(static_cast<int64_t>(bet.balanceAfter), balance - prices[expected]) << where;
    }
  }
}

TEST(BettingOracle, DoublesMatchTheReference) {
  Tables tables(7);
  for (int round = 0; round < 4000; ++round) {
    const std::vector<int64_t> prices = tables.prices();
    std::vector<int64_t> chips = tables.prices();
    int64_t base = 0;
    // Chips worth nothing are left out, as the reference never stakes them again: 500, -100 and
    // 1000 give a base of 1500.
    for (int64_t chip : chips) base += chip > 0 ? chip : 0;
    if (tables.pick(0, 3) == 0) base = tables.pick(1, 8000);  // chips and bet apart (refunds)
    const int64_t balance = tables.pick(0, 20000);
    const int64_t minRemain = tables.minRemain();
    const bool onTai = tables.pick(0, 1) == 1;
    const uint64_t tai = onTai ? static_cast<uint64_t>(base) : 0,
                   xiu = onTai ? 0 : static_cast<uint64_t>(base);
    const DoublePlan plan = planDouble(tai, xiu, chips, prices, static_cast<uint64_t>(balance), minRemain);
    const std::string where = describe(prices) + "chips " + describe(chips) + "T0 " + std::to_string(base) +
                              " B " + std::to_string(balance) + " R " + std::to_string(minRemain);
    // Checked before the empty bet: with neither prices nor a bet, Ignored is expected rather than
    // NoBet.
    if (prices.empty()) {
      EXPECT_EQ(plan.outcome, DoubleOutcome::Ignored) << where;
      continue;
    }
    // The reference would add nothing here, which would be taken for NotEnoughMoney below.
    if (base == 0) {
      EXPECT_EQ(plan.outcome, DoubleOutcome::NoBet) << where;
      continue;
    }
    const oracle::Double expected = oracle::doubleBet(base, chips, prices, balance, minRemain);
    EXPECT_EQ(plan.side, onTai ? TAI_XIU_PORT_TAI : TAI_XIU_PORT_XIU) << where;
    // Order counts: highest chip first, and equal chips in the order they lie in the list.
    EXPECT_EQ(plan.restakedChips, expected.restaked) << where;
    EXPECT_EQ(unrolled(plan.topUps), expected.topUps) << where;
    EXPECT_EQ(static_cast<int64_t>(plan.added), expected.added) << where;
    EXPECT_EQ(static_cast<int64_t>(plan.balanceAfter), expected.balance) << where;
    // A double that falls short still counts as Placed, as long as at least one chip went down.
    EXPECT_EQ(plan.outcome, expected.added > 0 ? DoubleOutcome::Placed : DoubleOutcome::NotEnoughMoney)
        << where;
  }
}

TEST(BettingOracle, ReshownBetsMatchTheReference) {
  Tables tables(35);
  for (int round = 0; round < 4000; ++round) {
    const std::vector<int64_t> prices = tables.prices();
    const int64_t bet = tables.pick(0, 20000);
    // An empty price list needs no special case here: no chips are expected.
    EXPECT_EQ(unrolled(representBet(static_cast<uint64_t>(bet), prices)), oracle::represent(bet, prices))
        << describe(prices) << "bet " << bet;
  }
}

}  // namespace
}  // namespace taixiutest
