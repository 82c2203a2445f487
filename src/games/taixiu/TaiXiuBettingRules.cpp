#include "games/taixiu/TaiXiuBettingRules.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/GameUtils.h"
#include "core/StringUtils.h"

namespace taixiu {

const char* const kLockedOnTaiText = "Bạn đang đặt cửa tài rồi.";
const char* const kLockedOnXiuText = "Bạn đang đặt cửa xỉu rồi.";
const char* const kNoBetToDoubleText = "Xin bạn vui lòng đặt cửa.";

namespace {

constexpr uint64_t kMaxMoney = std::numeric_limits<uint64_t>::max();

// The least balance a bet may leave: R, and never below nothing.
uint64_t floorAfterBet(int64_t minRemain) {
  return minRemain > 0 ? static_cast<uint64_t>(minRemain) : 0;
}

// How many bets of price in a row fit into balance (price > 0). Each bet needs the balance
// after it to stay at or above the floor, so k bets fit while balance - k * price >= floor.
uint64_t affordableCount(uint64_t balance, int64_t price, int64_t minRemain) {
  if (price <= 0) return 0;
  const uint64_t floor = floorAfterBet(minRemain);
  if (balance < floor) return 0;
  return (balance - floor) / static_cast<uint64_t>(price);
}

// How many chips of price bring total to at least target (price > 0).
uint64_t neededCount(uint64_t total, uint64_t target, int64_t price) {
  if (total >= target) return 0;
  const uint64_t missing = target - total;
  const uint64_t p = static_cast<uint64_t>(price);
  return missing / p + (missing % p != 0 ? 1 : 0);
}

// Button indexes by price from highest to lowest; equal prices keep button order.
std::vector<int> indexesByPriceDescending(const PriceList& prices) {
  std::vector<int> order(prices.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return prices[static_cast<size_t>(a)] > prices[static_cast<size_t>(b)];
  });
  return order;
}

}  // namespace

std::string notEnoughMoneyText(int32_t roomPrice, int64_t lowestPrice, int64_t minRemain) {
  if (roomPrice < 1) return "Bạn không đủ tiền để có thể đặt thêm.";
  int64_t needed = 0;
  if (__builtin_add_overflow(lowestPrice, minRemain, &needed))
    needed = lowestPrice > 0 ? std::numeric_limits<int64_t>::max() : 0;
  return format("Bạn cần tối thiểu %s để tiếp tục chơi tài xỉu",
                GameUtils::convertMoneyToString(needed > 0 ? static_cast<uint64_t>(needed) : 0).c_str());
}

bool isBettingWindowOpen(int state, bool ringRunning) {
  return state == TAI_XIU_STATE_BETTING && ringRunning;
}

bool canAfford(uint64_t balance, int64_t price, int64_t minRemain) {
  return affordableCount(balance, price, minRemain) >= 1;
}

BetDecision decideBet(int side, int mySide, const PriceList& prices, int selectedIndex, uint64_t balance,
                      int64_t minRemain) {
  BetDecision decision;
  decision.balanceAfter = balance;
  if (prices.empty() || selectedIndex < 0 || !isTaiXiuSide(side)) return decision;
  if (mySide == TAI_XIU_PORT_TAI && side == TAI_XIU_PORT_XIU) {
    decision.outcome = BetOutcome::LockedOnTai;
    return decision;
  }
  if (mySide == TAI_XIU_PORT_XIU && side == TAI_XIU_PORT_TAI) {
    decision.outcome = BetOutcome::LockedOnXiu;
    return decision;
  }
  // The selected button, then the smaller ones to its left. A selection beyond the buttons
  // starts at the last one.
  const int last = static_cast<int>(prices.size()) - 1;
  for (int index = std::min(selectedIndex, last); index >= 0; --index) {
    const int64_t price = prices[static_cast<size_t>(index)];
    if (canAfford(balance, price, minRemain)) {
      decision.outcome = BetOutcome::Placed;
      decision.priceIndex = index;
      decision.price = price;
      decision.balanceAfter = balance - static_cast<uint64_t>(price);
      return decision;
    }
  }
  decision.outcome = BetOutcome::NotEnoughMoney;
  return decision;
}

DoublePlan planDouble(uint64_t myTaiTotal, uint64_t myXiuTotal, const std::vector<int64_t>& myChipPrices,
                      const PriceList& prices, uint64_t balance, int64_t minRemain) {
  DoublePlan plan;
  plan.balanceAfter = balance;
  if (prices.empty()) return plan;
  if (myTaiTotal == 0 && myXiuTotal == 0) {
    plan.outcome = DoubleOutcome::NoBet;
    return plan;
  }
  plan.side = myTaiTotal > 0 ? TAI_XIU_PORT_TAI : TAI_XIU_PORT_XIU;
  plan.baseBet = myTaiTotal > 0 ? myTaiTotal : myXiuTotal;
  uint64_t total = plan.baseBet;

  // Every chip of mine once, highest price first; one that does not fit is skipped.
  std::vector<size_t> chips(myChipPrices.size());
  std::iota(chips.begin(), chips.end(), size_t{0});
  std::stable_sort(chips.begin(), chips.end(),
                   [&](size_t a, size_t b) { return myChipPrices[a] > myChipPrices[b]; });
  for (size_t chip : chips) {
    const int64_t price = myChipPrices[chip];
    if (!canAfford(plan.balanceAfter, price, minRemain)) continue;
    plan.balanceAfter -= static_cast<uint64_t>(price);
    total = addMoney(total, static_cast<uint64_t>(price));
    plan.restakedChips.push_back(chip);
  }

  // Then the buttons from the last, each as often as it fits and is needed. One pass is
  // enough: a price that no longer fits never fits again, the balance only goes down.
  const uint64_t target = addMoney(plan.baseBet, plan.baseBet);
  for (int index = static_cast<int>(prices.size()) - 1; index >= 0 && total < target; --index) {
    const int64_t price = prices[static_cast<size_t>(index)];
    const uint64_t count = std::min(affordableCount(plan.balanceAfter, price, minRemain),
                                    price > 0 ? neededCount(total, target, price) : 0);
    if (count == 0) continue;
    const uint64_t amount = count * static_cast<uint64_t>(price);  // at most the balance
    plan.balanceAfter -= amount;
    total = addMoney(total, amount);
    plan.topUps.push_back(ChipRun{index, count});
  }

  plan.added = total - plan.baseBet;
  plan.outcome = plan.added > 0 ? DoubleOutcome::Placed : DoubleOutcome::NotEnoughMoney;
  return plan;
}

uint64_t withdrawalCredit(uint64_t myTaiTotal, uint64_t myXiuTotal) {
  return myTaiTotal > 0 ? myTaiTotal : myXiuTotal;
}

uint64_t addMoney(uint64_t balance, uint64_t amount) {
  return amount > kMaxMoney - balance ? kMaxMoney : balance + amount;
}

bool isResultPhaseOver(int state, int receivedCountDown, int countDown, int maxTime) {
  if (state != TAI_XIU_STATE_RESULT || receivedCountDown <= 0) return false;
  return static_cast<int64_t>(maxTime) - countDown > 2;
}

std::vector<ChipRun> representBet(uint64_t myBet, const PriceList& prices) {
  std::vector<ChipRun> chips;
  uint64_t shown = 0;
  for (int index : indexesByPriceDescending(prices)) {
    const int64_t price = prices[static_cast<size_t>(index)];
    if (price <= 0) continue;  // a chip worth nothing shows nothing
    const uint64_t count = (myBet - shown) / static_cast<uint64_t>(price);
    if (count == 0) continue;
    shown += count * static_cast<uint64_t>(price);
    chips.push_back(ChipRun{index, count});
  }
  return chips;
}

}  // namespace taixiu
