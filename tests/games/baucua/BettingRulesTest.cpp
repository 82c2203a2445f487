// The betting rules of the Bầu Cua room: the stake with its gates and fall-back, the
// withdrawal, the double with its top-up, the banker button and the command bodies, on the
// worked examples and the edge cases that matter; the double also against a chip-by-chip
// reference on seeded random tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/JsonRead.h"
#include "games/baucua/BettingRules.h"

namespace BauCua {
namespace {

constexpr int kBetting = LOGIC_BETTING;
// In rising order, which the fall-back cases rely on: index 2 is the chip of 100, and stepping
// down to index 0 gives cheaper chips.
const std::vector<int32_t> kPrices{10, 50, 100};

// The limit is signed because -1 stands for no limit, while 0 is a real limit that admits nothing.
// A test that needs other chip buttons passes its own prices.
BettingTable table(uint64_t balance, int64_t limit, std::vector<int32_t> prices = kPrices) {
  BettingTable t;
  t.balance = balance;
  t.limit = limit;
  t.prices = std::move(prices);
  return t;
}

FaceStake chips(std::vector<int32_t> prices) {
  FaceStake face;
  // Each price is widened before it is added, so two chips of 2000000000 give 4000000000 instead
  // of overflowing 32 bits. The loop has to come before the move below, which empties the
  // parameter.
  for (int32_t price : prices) face.stake += static_cast<uint64_t>(price);
  face.chips = std::move(prices);
  return face;
}

Json::Value parsed(const std::string& text) {
  Json::Value value;
  // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that returns
  // void. After a failed parse the caller still gets a value, and its own comparison runs too.
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

std::string toastOf(const char* toast) {
  // A std::string cannot be built from a null pointer, so null gets a text of its own. Comparing
  // the results as strings also compares the wording of two toasts instead of their addresses.
  return toast ? toast : "(none)";
}

// ---- One chip ------------------------------------------------------------------------------

TEST(ChipCheckTest, BalanceFirstThenTheLimit) {
  struct Case {
    uint64_t balance, stake;
    int64_t limit, price;
    ChipCheck expected;
  };
  // Serves the wrap-around rows: max - 5 + 10 wraps to 4, which would look far below a limit of
  // INT64_MAX. The expected OVER_LIMIT holds only if the check avoids the plain sum.
  const uint64_t max = UINT64_MAX;
  const Case cases[] = {
      {100, 0, 500, 100, ChipCheck::FITS},  // the balance exactly covers it
      {99, 0, 500, 100, ChipCheck::NOT_ENOUGH_MONEY},
      {500, 400, 500, 100, ChipCheck::FITS},  // exactly up to the limit
      {500, 401, 500, 100, ChipCheck::OVER_LIMIT},
      {50, 450, 500, 100, ChipCheck::NOT_ENOUGH_MONEY},  // both fail: the balance is told
      {500, 600, 500, 10, ChipCheck::OVER_LIMIT},        // already above the limit
      {500, 0, 0, 10, ChipCheck::OVER_LIMIT},            // a limit of 0 takes nothing
      {500, 1000000, -1, 10, ChipCheck::FITS},           // -1: no limit
      {max, max - 5, -1, 10, ChipCheck::FITS},           // no overflow without a limit
      {max, max - 5, INT64_MAX, 10, ChipCheck::OVER_LIMIT},
      {500, 0, 500, 0, ChipCheck::NOT_ENOUGH_MONEY},  // 0 or less is no chip
      {500, 0, 500, -50, ChipCheck::NOT_ENOUGH_MONEY},
      {5000000000, 0, -1, INT32_MAX, ChipCheck::FITS},
  };
  for (const Case& c : cases) {
    // The two bounds are inclusive: 400 + 100 = 500 still fits a limit of 500, while 401 + 100
    // does not.
    EXPECT_EQ(checkChip(c.balance, c.stake, c.limit, c.price), c.expected)
        << c.balance << " " << c.stake << " " << c.limit << " " << c.price;
  }
}

// ---- A tap on a square ---------------------------------------------------------------------

TEST(StakeTest, WorkedExamples) {
  // Both selected and placed are indexes into kPrices, not prices, so 2, 1 and 0 mean the chips of
  // 100, 50 and 10.
  struct Case {
    const char* name;
    uint64_t balance, stake;
    int64_t limit;
    int selected;
    int placed;  // button index, -1 none
    const char* toast;
  };
  // In the row with balance 40 and stake 450, the 100 fails both checks, the 50 is within the
  // limit but costs more than 40, and the 10 fits, so index 0 is placed. With stake 495 even 10
  // would make 505, hence the limit toast.
  const Case cases[] = {
      {"balance 70 falls back to 50", 70, 0, 500, 2, 1, nullptr},
      {"balance 5: nothing fits", 5, 0, 500, 2, -1, BettingMessages::NOT_ENOUGH_MONEY},
      {"stake 450: 100 passes the limit, 50 fits", 500, 450, 500, 2, 1, nullptr},
      {"stake 495: nothing fits under the limit", 500, 495, 500, 2, -1, BettingMessages::FACE_AT_LIMIT},
      {"the selected chip fits", 1000, 0, 500, 2, 2, nullptr},
      {"the fall-back skips 50 for want of money", 40, 450, 500, 2, 0, nullptr},
      {"the fall-back never goes up", 1000, 0, 500, 0, 0, nullptr},
      {"the first button has no fall-back", 5, 0, 500, 0, -1, BettingMessages::NOT_ENOUGH_MONEY},
      {"no limit", 1000, 100000, -1, 2, 2, nullptr},
  };
  for (const Case& c : cases) {
    const StakeOutcome outcome =
        decideStake(kBetting, false, true, table(c.balance, c.limit), c.selected, c.stake);
    // A refused tap is not an ignored one: when no chip fits, the outcome still counts as handled
    // and carries a toast that says why.
    EXPECT_FALSE(outcome.ignored) << c.name;
    EXPECT_EQ(outcome.priceIndex, c.placed) << c.name;
    EXPECT_EQ(outcome.placed(), c.placed >= 0) << c.name;
    EXPECT_EQ(toastOf(outcome.toast), toastOf(c.toast)) << c.name;
  }
}

TEST(StakeTest, TheBetCarriesTheFallBackPrice) {
  const BettingTable room = table(70, 500);
  const StakeOutcome outcome = decideStake(kBetting, false, true, room, 2, 0);
  ASSERT_TRUE(outcome.placed());
  // The price is looked up with the outcome's index and not with the selected one: 100 is
  // selected, 70 pays for 50 at most, so "m" must be 50. Bodies are compared as parsed JSON, so
  // key order and spacing do not matter.
  EXPECT_EQ(parsed(betRequestJson(1, room.prices[static_cast<size_t>(outcome.priceIndex)], BAU_CUA_TOM)),
            parsed(R"({"i": 1, "m": 50, "p": 3})"));
}

TEST(StakeTest, GatesIgnoreTheTap) {
  struct Case {
    const char* name;
    int logicState;
    bool banker, ring;
    int selected;
    std::vector<int32_t> prices;
  };
  // In the first four rows the chip of 10 would fit balance 1000 and limit 500, so the named gate
  // alone can explain the ignored tap. Index 3 is the first one past the three buttons.
  const Case cases[] = {
      {"betting closed", LOGIC_STOP_BETTING, false, true, 0, kPrices},
      {"waiting", LOGIC_WAITING, false, true, 0, kPrices},
      {"the banker", kBetting, true, true, 0, kPrices},
      {"my ring ran out", kBetting, false, false, 0, kPrices},
      {"no chip buttons", kBetting, false, true, 0, {}},
      {"a selection past the buttons", kBetting, false, true, 3, kPrices},
      {"a negative selection", kBetting, false, true, -1, kPrices},
  };
  for (const Case& c : cases) {
    const StakeOutcome outcome =
        decideStake(c.logicState, c.banker, c.ring, table(1000, 500, c.prices), c.selected, 0);
    EXPECT_TRUE(outcome.ignored) << c.name;
    EXPECT_FALSE(outcome.placed()) << c.name;
    // An ignored tap is silent: the player gets no toast, unlike when money or the limit stands in
    // the way.
    EXPECT_EQ(outcome.toast, nullptr) << c.name;
  }
}

TEST(StakeTest, ChipsOfNoValueAreNeverPlaced) {
  // The selected chip is worth 0, so the fall-back steps down to index 0 and places the 10.
  const StakeOutcome zero = decideStake(kBetting, false, true, table(1000, 500, {10, 0}), 1, 0);
  EXPECT_EQ(zero.priceIndex, 0);
  // Neither button holds a real chip, so the walk ends empty-handed. The reported reason is money,
  // as it is for a price of 0 or less in checkChip.
  const StakeOutcome negative = decideStake(kBetting, false, true, table(1000, 500, {-10, -5}), 1, 0);
  EXPECT_FALSE(negative.placed());
  EXPECT_EQ(toastOf(negative.toast), BettingMessages::NOT_ENOUGH_MONEY);
}

// ---- "Đặt Lại" -----------------------------------------------------------------------------

TEST(RedoTest, EveryFaceWithMyChipsIsCreditedInOneRequest) {
  MyStakes mine;
  mine[BAU_CUA_GA] = chips({100, 50});
  mine[BAU_CUA_CA] = chips({10});
  const RedoOutcome outcome = decideRedo(kBetting, mine);
  EXPECT_FALSE(outcome.ignored);
  // Faces come out in face order, 0 and then 5, and the faces without chips are left out. The
  // credit is the sum over both: 100 + 50 + 10 = 160.
  EXPECT_EQ(outcome.faces, (std::vector<int>{0, 5}));
  EXPECT_EQ(outcome.credit, 160u);
  EXPECT_TRUE(outcome.send());
  EXPECT_EQ(outcome.sound(), SFX_BET_ORDER);
  EXPECT_EQ(parsed(redoRequestJson(3)), parsed(R"({"i": 3})"));
}

TEST(RedoTest, NothingToWithdrawAndOutsideBetting) {
  // Without chips the tap is still handled and plays the select sound, but no request goes out.
  // The closed case below differs: it is ignored even though 100 lies on a face.
  const RedoOutcome empty = decideRedo(kBetting, MyStakes{});
  EXPECT_FALSE(empty.ignored);
  EXPECT_FALSE(empty.send());
  EXPECT_EQ(empty.sound(), SFX_SELECT);
  MyStakes mine;
  mine[BAU_CUA_BAU] = chips({100});
  const RedoOutcome closed = decideRedo(LOGIC_STOP_BETTING, mine);
  EXPECT_TRUE(closed.ignored);
  EXPECT_FALSE(closed.send());
}

TEST(RedoTest, CreditsBeyondThirtyTwoBits) {
  MyStakes mine;
  // Six faces with 4000000000 each make 24000000000. One face alone already exceeds a signed
  // 32-bit number, so the face stake and the total both need 64 bits.
  for (FaceStake& face : mine) face = chips({2000000000, 2000000000});
  EXPECT_EQ(decideRedo(kBetting, mine).credit, 24000000000u);
}

// ---- "Gấp Đôi" -----------------------------------------------------------------------------

std::vector<std::pair<int32_t, int>> runsOf(const Json::Value& port) {
  // Keeps the runs in the order of the JSON array, so a comparison checks the order in which the
  // chips were placed as well as the counts.
  std::vector<std::pair<int32_t, int>> runs;
  for (const Json::Value& run : port["bettingPrices"])
    runs.emplace_back(run["price"].asInt(), run["counter"].asInt());
  return runs;
}

TEST(DoubleTest, TwoCopiesWhenTheLimitAllows) {
  MyStakes mine;
  mine[BAU_CUA_BAU] = chips({50, 50});
  const DoubleOutcome outcome = decideDouble(kBetting, table(500, 300), mine);
  ASSERT_EQ(outcome.faces.size(), 1u);
  const FaceDouble& face = outcome.faces[0];
  EXPECT_EQ(face.face, BAU_CUA_BAU);
  // Each entry holds the chip's origin, an index and a price. For a copy the index is the chip's
  // place among my chips on that face. For a button chip it is the button's place in the price
  // list.
  EXPECT_EQ(face.chips, (std::vector<DoubleChip>{{DoubleChip::COPY_OF_MY_CHIP, 0, 50},
                                                 {DoubleChip::COPY_OF_MY_CHIP, 1, 50}}));
  // The stake of 100 plus two copies of 50 reaches the target of 200, below the limit of 300. The
  // copies cost 100, which leaves 400 of the 500.
  EXPECT_EQ(face.stakeAfter, 200u);
  EXPECT_EQ(outcome.balanceAfter, 400u);
  EXPECT_EQ(outcome.sound(), SFX_BET_ORDER);
  EXPECT_EQ(outcome.toast, nullptr);
  EXPECT_EQ(parsed(doubleRequestJson(11, 4, outcome)), parsed(R"({"i": 4, "playerId": 11,
    "listPorts": [{"port": 2, "bettingPrices": [{"price": 50, "counter": 2}]}]})"));
}

TEST(DoubleTest, TheTopUpFillsUpToTheLimitWithSmallerButtons) {
  MyStakes mine;
  mine[BAU_CUA_BAU] = chips({50, 50});
  const DoubleOutcome outcome = decideDouble(kBetting, table(500, 180), mine);
  ASSERT_EQ(outcome.faces.size(), 1u);
  // The first copy lifts the stake to 150. The second would make 200, over the limit of 180, and
  // so would the buttons of 100 and 50. Three chips of 10 then fill it exactly.
  EXPECT_EQ(outcome.faces[0].chips, (std::vector<DoubleChip>{{DoubleChip::COPY_OF_MY_CHIP, 0, 50},
                                                             {DoubleChip::FROM_BUTTON, 0, 10},
                                                             {DoubleChip::FROM_BUTTON, 0, 10},
                                                             {DoubleChip::FROM_BUTTON, 0, 10}}));
  EXPECT_EQ(outcome.faces[0].stakeAfter, 180u);
  // Only the added chips are paid for: 50 + 30 = 80 out of 500.
  EXPECT_EQ(outcome.balanceAfter, 420u);
  const Json::Value body = parsed(doubleRequestJson(11, 4, outcome));
  ASSERT_EQ(body["listPorts"].size(), 1u);
  EXPECT_EQ(body["listPorts"][0]["port"].asInt(), 2);
  // Neighbouring chips of one price go out as one run with a counter, so four chips become two
  // runs.
  EXPECT_EQ(runsOf(body["listPorts"][0]), (std::vector<std::pair<int32_t, int>>{{50, 1}, {10, 3}}));
}

TEST(DoubleTest, NothingPlacedSaysWhy) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::vector<int32_t>>> stakes;  // face, my chips
    uint64_t balance;
    int64_t limit;
    const char* toast;
  };
  // The limit toast needs every staked face to be at the limit. In the mixed row face 1 is full at
  // 200 but face 2 lacks only money, so no toast is given.
  const Case cases[] = {
      {"no stake at all", {}, 1000, 500, BettingMessages::NO_STAKE_TO_DOUBLE},
      {"every staked face at the limit",
       {{1, {100, 100}}, {4, {50, 50, 100}}},
       1000,
       200,
       BettingMessages::EVERY_FACE_AT_LIMIT},
      {"a face above the limit counts as at it",
       {{1, {100, 100, 100}}},
       1000,
       200,
       BettingMessages::EVERY_FACE_AT_LIMIT},
      {"money ran short", {{1, {100}}}, 5, 500, nullptr},
      {"one face at the limit, the other short of money", {{1, {100, 100}}, {2, {100}}}, 5, 200, nullptr},
      {"no limit and no money", {{1, {100}}}, 0, -1, nullptr},
  };
  for (const Case& c : cases) {
    MyStakes mine;
    for (const auto& stake : c.stakes) mine[static_cast<size_t>(stake.first)] = chips(stake.second);
    const DoubleOutcome outcome = decideDouble(kBetting, table(c.balance, c.limit), mine);
    EXPECT_FALSE(outcome.ignored) << c.name;
    EXPECT_FALSE(outcome.send()) << c.name;
    EXPECT_EQ(outcome.sound(), SFX_SELECT) << c.name;
    EXPECT_EQ(toastOf(outcome.toast), toastOf(c.toast)) << c.name;
    // A double that places nothing must leave the balance as it was.
    EXPECT_EQ(outcome.balanceAfter, c.balance) << c.name;
  }
}

TEST(DoubleTest, OutsideBettingNothingHappens) {
  MyStakes mine;
  mine[0] = chips({100});
  // The stake of 100 could be doubled with balance 1000 and limit 500, so the closed betting state
  // is the only reason for the result.
  const DoubleOutcome outcome = decideDouble(LOGIC_SHAKE_BOWL, table(1000, 500), mine);
  EXPECT_TRUE(outcome.ignored);
  EXPECT_FALSE(outcome.send());
  EXPECT_EQ(outcome.toast, nullptr);
}

TEST(DoubleTest, CopiesGoHighestPriceFirstAndTheBalanceCarriesAcrossFaces) {
  MyStakes mine;
  mine[BAU_CUA_GA] = chips({10, 100, 50});  // stake 160
  mine[BAU_CUA_CA] = chips({100});
  // 160 to spend: face 0 takes copies of 100, 50 and 10 and reaches its target of 320;
  // face 5 finds nothing left.
  const DoubleOutcome outcome = decideDouble(kBetting, table(160, -1), mine);
  // A face that received no chip has no entry at all, so the request never carries a port with an
  // empty price list.
  ASSERT_EQ(outcome.faces.size(), 1u);
  // The indexes 1, 2, 0 point into my chips as they were placed, {10, 100, 50}. Sorting by price
  // changes the order of copying, not the numbering.
  EXPECT_EQ(outcome.faces[0].chips, (std::vector<DoubleChip>{{DoubleChip::COPY_OF_MY_CHIP, 1, 100},
                                                             {DoubleChip::COPY_OF_MY_CHIP, 2, 50},
                                                             {DoubleChip::COPY_OF_MY_CHIP, 0, 10}}));
  EXPECT_EQ(outcome.balanceAfter, 0u);
  EXPECT_EQ(outcome.toast, nullptr);

  // With 150 the 10 is skipped and face 5 still gets nothing.
  const DoubleOutcome shorter = decideDouble(kBetting, table(150, -1), mine);
  ASSERT_EQ(shorter.faces.size(), 1u);
  EXPECT_EQ(shorter.faces[0].prices(), (std::vector<int32_t>{100, 50}));
  EXPECT_EQ(shorter.balanceAfter, 0u);

  // Enough for both faces: ports in face order.
  const DoubleOutcome both = decideDouble(kBetting, table(1000, -1), mine);
  ASSERT_EQ(both.faces.size(), 2u);
  EXPECT_EQ(both.faces[0].face, BAU_CUA_GA);
  EXPECT_EQ(both.faces[1].face, BAU_CUA_CA);
  // Face 0 costs 160 and face 5 costs 100, so 1000 - 260 = 740 is left.
  EXPECT_EQ(both.balanceAfter, 740u);
}

TEST(DoubleTest, TheTopUpNeverPassesTheTargetAndSkipsChipsOfNoValue) {
  MyStakes mine;
  mine[BAU_CUA_TOM] = chips({100});
  // The copy of 100 does not fit the limit 170; the top-up walks 0 and -5 (no chips), 50,
  // then 10: 100 + 50 + 10 + 10 = 170.
  const DoubleOutcome outcome = decideDouble(kBetting, table(1000, 170, {10, -5, 50, 0}), mine);
  ASSERT_EQ(outcome.faces.size(), 1u);
  EXPECT_EQ(outcome.faces[0].prices(), (std::vector<int32_t>{50, 10, 10}));
  EXPECT_EQ(outcome.faces[0].stakeAfter, 170u);

  // Without a limit the target stops the top-up: copy 100 → 200, nothing more.
  const DoubleOutcome unlimited = decideDouble(kBetting, table(1000, -1, {10, 50, 0}), mine);
  EXPECT_EQ(unlimited.faces[0].prices(), (std::vector<int32_t>{100}));
}

TEST(DoubleTest, TheTopUpPlacesABoundedNumberOfChips) {
  MyStakes mine;
  mine[BAU_CUA_HUOU] = chips({1000000});
  // The copy is beyond the balance; the top-up with chips of 1 would take 500000 of them.
  const DoubleOutcome outcome = decideDouble(kBetting, table(500000, -1, {1}), mine);
  ASSERT_EQ(outcome.faces.size(), 1u);
  // Both the target, 1000000 away, and the money, good for 500000 chips, would allow far more. The
  // cap per face is what ends the loop.
  EXPECT_EQ(outcome.faces[0].chips.size(), static_cast<size_t>(MAX_TOP_UP_CHIPS_PER_FACE));
  EXPECT_EQ(outcome.faces[0].stakeAfter, 1000000u + MAX_TOP_UP_CHIPS_PER_FACE);
  EXPECT_EQ(outcome.balanceAfter, 500000u - MAX_TOP_UP_CHIPS_PER_FACE);
}

TEST(DoubleTest, AStakeNearTheTopOfSixtyFourBitsDoesNotWrap) {
  MyStakes mine;
  // The stake is set by hand, apart from the chips, to bring it within 10 of the maximum. Doubling
  // it in 64 bits would wrap to a target below the stake itself.
  mine[BAU_CUA_GA].stake = UINT64_MAX - 10;
  mine[BAU_CUA_GA].chips = {10};
  const DoubleOutcome outcome = decideDouble(kBetting, table(UINT64_MAX, -1, {10}), mine);
  ASSERT_EQ(outcome.faces.size(), 1u);
  // The copy of 10 lands exactly on the maximum. One more chip of 10 would wrap the stake to 9.
  EXPECT_EQ(outcome.faces[0].stakeAfter, UINT64_MAX);
}

// ---- The double against a chip-by-chip reference -------------------------------------------

// The double as a player would do it by hand: one chip at a time, the loops as written.
DoubleOutcome referenceDouble(const BettingTable& room, const MyStakes& mine) {
  DoubleOutcome out;
  // The reference covers open betting only and leaves the toast unset, so the comparison below
  // does not look at the toast.
  out.ignored = false;
  uint64_t balance = room.balance;
  // The balance is captured by reference, so each chip taken narrows what fits next. The sums are
  // plain additions, which is enough because the random tables keep the stakes small.
  auto fits = [&](uint64_t stake, int64_t price, uint64_t target) {
    // Has to come before the cast: a negative price turned into an unsigned number would become a
    // huge one.
    if (price <= 0) return false;
    const uint64_t q = static_cast<uint64_t>(price);
    const bool underLimit = room.limit < 0 || stake + q <= static_cast<uint64_t>(room.limit);
    return balance >= q && underLimit && stake + q <= target;
  };
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    const FaceStake& before = mine[static_cast<size_t>(face)];
    if (before.stake == 0) continue;
    FaceDouble placed{static_cast<BAU_CUA_ITEM>(face), {}, before.stake};
    // Taken from the stake before any chip is added, so it stays fixed while placed.stakeAfter
    // grows.
    const uint64_t target = 2 * before.stake;
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(before.chips.size()); ++i) order.push_back(i);
    // Stable, so chips of equal price keep the order they were placed in. The test compares chip
    // indexes too, and these would be arbitrary among equals otherwise.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return before.chips[a] > before.chips[b]; });
    for (int i : order) {
      // Copies get no target because together they add up to the old stake, so they cannot pass
      // its double. A chip that does not fit is skipped, not the end of the loop, since a cheaper
      // one may still fit.
      if (!fits(placed.stakeAfter, before.chips[i], UINT64_MAX)) continue;
      placed.chips.push_back({DoubleChip::COPY_OF_MY_CHIP, i, before.chips[i]});
      balance -= before.chips[i];
      placed.stakeAfter += before.chips[i];
    }
    // Declared outside the loop over the buttons, so the cap is shared by all buttons of the face
    // and does not start again with each one.
    int topUps = 0;
    for (int b = static_cast<int>(room.prices.size()) - 1; b >= 0 && placed.stakeAfter < target; --b) {
      // Stays on one button until it no longer fits, then moves to the next lower index. With 30
      // left to the target and buttons of 10 and 20, it places one 20 and one 10.
      while (topUps < MAX_TOP_UP_CHIPS_PER_FACE && fits(placed.stakeAfter, room.prices[b], target)) {
        placed.chips.push_back({DoubleChip::FROM_BUTTON, b, room.prices[b]});
        balance -= room.prices[b];
        placed.stakeAfter += room.prices[b];
        ++topUps;
      }
    }
    // Matches the rule that a face without new chips is not listed. Otherwise the face counts
    // compared in the test would differ.
    if (!placed.chips.empty()) out.faces.push_back(placed);
  }
  out.balanceAfter = balance;
  return out;
}

TEST(DoubleTest, MatchesTheChipByChipReference) {
  // A fixed seed gives the same tables on every run, so the round number printed with a failure is
  // enough to find the case again.
  std::mt19937 random(20261227);
  const std::vector<int32_t> chipValues{10, 20, 50, 100, 200, 500, 1000};
  for (int round = 0; round < 3000; ++round) {
    BettingTable room;
    // Each chip value is kept with even odds, which leaves the buttons in rising order and
    // sometimes with gaps. My chips are drawn from the full list, so a copy may have a price that
    // no button offers.
    for (int32_t value : chipValues)
      if (random() % 2) room.prices.push_back(value);
    room.balance = random() % 4000;
    // About one table in five has no limit. The others get 0 to 2999, which includes limits that
    // the stakes already exceed.
    room.limit = random() % 5 == 0 ? -1 : static_cast<int64_t>(random() % 3000);
    MyStakes mine;
    for (FaceStake& face : mine) {
      // Zero to three chips, so faces without a stake occur among the staked ones.
      const int count = static_cast<int>(random() % 4);
      std::vector<int32_t> placed;
      for (int i = 0; i < count; ++i) placed.push_back(chipValues[random() % chipValues.size()]);
      face = chips(placed);
    }
    const DoubleOutcome expected = referenceDouble(room, mine);
    const DoubleOutcome actual = decideDouble(kBetting, room, mine);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(actual.faces.size(), expected.faces.size()) << round;
    for (size_t i = 0; i < expected.faces.size(); ++i) {
      EXPECT_EQ(actual.faces[i].face, expected.faces[i].face) << round;
      EXPECT_EQ(actual.faces[i].chips, expected.faces[i].chips) << round;
      EXPECT_EQ(actual.faces[i].stakeAfter, expected.faces[i].stakeAfter) << round;
    }
    EXPECT_EQ(actual.balanceAfter, expected.balanceAfter) << round;
  }
}

// ---- The banker button and the order of requests -----------------------------------------

TEST(BankerButtonTest, WhatATapAsks) {
  struct Case {
    const char* name;
    bool hasBanker, iAmBanker, exitPending;
    uint64_t balance, minimum;
    BankerAction expected;
  };
  // Money counts only for taking the role: the banker may give it up with a balance of 0. The
  // minimum is inclusive, so 1000 is accepted and 999 is refused.
  const Case cases[] = {
      {"the banker asks to give up the role", true, true, false, 0, 1000, BankerAction::ASK_EXIT_ZUBO},
      {"a second tap while the exit is pending", true, true, true, 0, 1000, BankerAction::NONE},
      {"another player is the banker", true, false, false, 1000000, 1000, BankerAction::NONE},
      {"no banker, enough money", false, false, false, 1000, 1000, BankerAction::ASK_BECOME_ZUBO},
      {"no banker, too little money", false, false, false, 999, 1000, BankerAction::NOT_ENOUGH_MONEY},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decideBankerButton(c.hasBanker, c.iAmBanker, c.exitPending, c.balance, c.minimum), c.expected)
        << c.name;
  }
  EXPECT_STREQ(BettingMessages::NOT_ENOUGH_MONEY_FOR_BANKER, "Bạn chưa đủ tiền để làm cái.");
}

TEST(CommandsTest, EachRequestCarriesTheOrderItIsGiven) {
  // The room counts: bet, bet, redo, double send 1, 2, 3, 4.
  int order = 0;
  // The counter is raised before it is used, so the first request carries 1. The functions only
  // write the number they are given, and counting is up to the caller.
  EXPECT_EQ(parsed(betRequestJson(++order, 100, BAU_CUA_GA))["i"].asInt(), 1);
  EXPECT_EQ(parsed(betRequestJson(++order, 50, BAU_CUA_CA)), parsed(R"({"i": 2, "m": 50, "p": 5})"));
  EXPECT_EQ(parsed(redoRequestJson(++order)), parsed(R"({"i": 3})"));
  MyStakes mine;
  mine[BAU_CUA_CUA] = chips({100});
  const DoubleOutcome outcome = decideDouble(kBetting, table(1000, 500), mine);
  // The player id is larger than 32 bits can hold and must arrive in the body unchanged.
  EXPECT_EQ(parsed(doubleRequestJson(9000000000u, ++order, outcome)),
            parsed(R"({"i": 4, "playerId": 9000000000,
    "listPorts": [{"port": 4, "bettingPrices": [{"price": 100, "counter": 1}]}]})"));
}

}  // namespace
}  // namespace BauCua
