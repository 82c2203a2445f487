/*
 * Decides what a tap, a withdrawal, a double or a press of the banker button leads to, and writes
 * the command bodies, without changing the caller's data. Taps and the copies of a double test
 * single chips through checkChip, while the top-up works out the same bounds in bulk. Money is
 * unsigned, so amounts are compared before they are subtracted, and the credit of a withdrawal and
 * the target of a double stop at the largest value instead of wrapping.
 */
#include "games/baucua/BettingRules.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/JsonRead.h"
#include "games/baucua/BetRecords.h"

namespace BauCua {

const char* const BettingMessages::NOT_ENOUGH_MONEY = "Bạn không đủ tiền để đặt tiếp cho cửa này.";
const char* const BettingMessages::FACE_AT_LIMIT = "Bạn đã đặt số tiền tối đa cho phép cho cửa này.";
const char* const BettingMessages::EVERY_FACE_AT_LIMIT = "Bạn đã đặt số tiền tối đa cho phép cho các cửa.";
const char* const BettingMessages::NO_STAKE_TO_DOUBLE = "Xin bạn vui lòng đặt cửa.";
const char* const BettingMessages::NOT_ENOUGH_MONEY_FOR_BANKER = "Bạn chưa đủ tiền để làm cái.";

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Room left under the limit for a face holding stake (the largest amount for no limit).
uint64_t roomUnderLimit(uint64_t stake, int64_t limit) {
  // The largest amount drops out of any minimum taken with it, so callers need no separate case
  // for a missing limit.
  if (limit < 0) return kMax;
  const uint64_t cap = static_cast<uint64_t>(limit);
  // A stake already past the limit gives 0, as 40 - 50 would wrap to a huge room.
  return stake >= cap ? 0 : cap - stake;
}

bool atLimit(uint64_t stake, int64_t limit) {
  return limit >= 0 && stake >= static_cast<uint64_t>(limit);
}

uint64_t saturatingAdd(uint64_t a, uint64_t b) {
  // Compares with the space left above a, because a + b may already have wrapped by the time it
  // could be tested.
  return b > kMax - a ? kMax : a + b;
}

}  // namespace

ChipCheck checkChip(uint64_t balance, uint64_t stake, int64_t limit, int64_t price) {
  // Money is tested before the limit, so a chip that fails both counts as not paid for, and that
  // choice reaches the player as the toast.
  if (price <= 0 || balance < static_cast<uint64_t>(price)) return ChipCheck::NOT_ENOUGH_MONEY;
  // Comparing with the room left avoids the sum stake + price. With a stake of 900 and a limit of
  // 1000, a chip of 100 still fits and one of 200 does not.
  if (static_cast<uint64_t>(price) > roomUnderLimit(stake, limit)) return ChipCheck::OVER_LIMIT;
  return ChipCheck::FITS;
}

StakeOutcome decideStake(int logicState, bool iAmBanker, bool ringRunning, const BettingTable& table,
                         int selectedIndex, uint64_t stakeOnFace) {
  StakeOutcome outcome;
  if (logicState != LOGIC_BETTING || iAmBanker || !ringRunning) return outcome;
  if (selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= table.prices.size()) return outcome;
  outcome.ignored = false;
  const ChipCheck selected = checkChip(table.balance, stakeOnFace, table.limit, table.prices[selectedIndex]);
  if (selected == ChipCheck::FITS) {
    outcome.priceIndex = selectedIndex;
    return outcome;
  }
  // With prices 10, 50, 100, 500, the 500 selected and a balance of 70, the walk passes over 100
  // and places 50.
  for (int i = selectedIndex - 1; i >= 0; --i) {
    if (chipFits(table.balance, stakeOnFace, table.limit, table.prices[static_cast<size_t>(i)])) {
      outcome.priceIndex = i;
      return outcome;
    }
  }
  outcome.toast = selected == ChipCheck::NOT_ENOUGH_MONEY ? BettingMessages::NOT_ENOUGH_MONEY
                                                          : BettingMessages::FACE_AT_LIMIT;
  return outcome;
}

RedoOutcome decideRedo(int logicState, const MyStakes& mine) {
  RedoOutcome outcome;
  if (logicState != LOGIC_BETTING) return outcome;
  outcome.ignored = false;
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    const FaceStake& stake = mine[static_cast<size_t>(face)];
    // The chips decide here, not the sum: a face without chips in its list is neither returned nor
    // credited.
    if (stake.chips.empty()) continue;
    outcome.faces.push_back(face);
    outcome.credit = saturatingAdd(outcome.credit, stake.stake);
  }
  return outcome;
}

std::vector<int32_t> FaceDouble::prices() const {
  std::vector<int32_t> out;
  out.reserve(chips.size());
  for (const DoubleChip& chip : chips) out.push_back(chip.price);
  return out;
}

DoubleOutcome decideDouble(int logicState, const BettingTable& table, const MyStakes& mine) {
  DoubleOutcome outcome;
  outcome.balanceAfter = table.balance;
  if (logicState != LOGIC_BETTING) return outcome;
  outcome.ignored = false;
  // An alias of the outcome's field, which is thus both the result and the budget left for the
  // following faces.
  uint64_t& balance = outcome.balanceAfter;
  bool anyStake = false, everyStakeAtLimit = true;
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face) {
    const FaceStake& before = mine[static_cast<size_t>(face)];
    if (before.stake == 0) continue;
    anyStake = true;
    everyStakeAtLimit = everyStakeAtLimit && atLimit(before.stake, table.limit);
    const uint64_t target = saturatingAdd(before.stake, before.stake);
    FaceDouble placed{static_cast<BAU_CUA_ITEM>(face), {}, before.stake};
    uint64_t& stake = placed.stakeAfter;
    // Makes no check of its own: the caller must know that the price is above 0 and covered by the
    // balance, or the subtraction wraps.
    auto place = [&](DoubleChip::Source source, int index, int32_t price) {
      placed.chips.push_back(DoubleChip{source, index, price});
      balance -= static_cast<uint64_t>(price);
      stake += static_cast<uint64_t>(price);
    };

    // Copies of my chips, highest price first (equal prices keep the square's order).
    std::vector<int> order(before.chips.size());
    // Sorts positions instead of prices, because the outcome names each copied chip by its index
    // in the square's list.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return before.chips[static_cast<size_t>(a)] > before.chips[static_cast<size_t>(b)];
    });
    for (int index : order) {
      const int32_t price = before.chips[static_cast<size_t>(index)];
      // Each copy is tested against what the earlier ones left, and a refusal does not end the
      // loop. With chips 100, 50, 10 and a balance of 120, the 100 leaves 20, the 50 is skipped
      // and the 10 is placed.
      if (chipFits(balance, stake, table.limit, price)) place(DoubleChip::COPY_OF_MY_CHIP, index, price);
    }

    // The top-up from the largest button down, never past the target. The count of each
    // button is worked out at once, so a small chip against a large gap costs no loop.
    int topUps = 0;
    // The cast to int lets the count start at -1 and skip the loop when there are no buttons.
    for (int button = static_cast<int>(table.prices.size()) - 1; button >= 0 && stake < target; --button) {
      const int32_t price = table.prices[static_cast<size_t>(button)];
      if (price <= 0) continue;
      const uint64_t q = static_cast<uint64_t>(price);
      // The loop condition keeps target - stake above 0. With stake 130, target 200, balance 65,
      // no limit and buttons 10 and 50, the room is 65 and one 50 is placed; then the room is 15
      // and one 10 follows, ending at stake 190 and balance 5.
      const uint64_t room = std::min({balance, roomUnderLimit(stake, table.limit), target - stake});
      // The cap is shared by all buttons of the face; as count never exceeds what is left of it,
      // the difference cannot turn negative.
      const uint64_t count =
          std::min<uint64_t>(room / q, static_cast<uint64_t>(MAX_TOP_UP_CHIPS_PER_FACE - topUps));
      for (uint64_t k = 0; k < count; ++k) place(DoubleChip::FROM_BUTTON, button, price);
      topUps += static_cast<int>(count);
    }

    if (!placed.chips.empty()) outcome.faces.push_back(placed);
  }
  // The toast stays null when some stake is below the limit and still no chip could be placed, so
  // the caller must expect an empty outcome without a text.
  if (outcome.faces.empty()) {
    if (!anyStake) {
      outcome.toast = BettingMessages::NO_STAKE_TO_DOUBLE;
    } else if (everyStakeAtLimit) {
      outcome.toast = BettingMessages::EVERY_FACE_AT_LIMIT;
    }
  }
  return outcome;
}

BankerAction decideBankerButton(bool roomHasBanker, bool iAmBanker, bool exitPending, uint64_t balance,
                                uint64_t minZuboRequire) {
  if (roomHasBanker) return iAmBanker && !exitPending ? BankerAction::ASK_EXIT_ZUBO : BankerAction::NONE;
  // A balance equal to the requirement is enough.
  return balance < minZuboRequire ? BankerAction::NOT_ENOUGH_MONEY : BankerAction::ASK_BECOME_ZUBO;
}

std::string betRequestJson(int orderId, int32_t price, int face) {
  Json::Value body;
  body["i"] = orderId;
  body["m"] = price;
  body["p"] = face;
  return jsonread::writeStyled(body);
}

std::string redoRequestJson(int orderId) {
  Json::Value body;
  body["i"] = orderId;
  return jsonread::writeStyled(body);
}

std::string doubleRequestJson(uint64_t myPlayerId, int orderId, const DoubleOutcome& outcome) {
  std::vector<BettingPort*> ports;
  for (const FaceDouble& face : outcome.faces) ports.push_back(new BettingPort(face.face, face.prices()));
  // The record takes over the ports made above and frees them on return, so the body has to be
  // written before that.
  BettingInfo info(myPlayerId, orderId, ports);
  Json::Value body;
  info.Serialize(body);
  return jsonread::writeStyled(body);
}

}  // namespace BauCua
