#pragma once
// The betting rules written out step by step, one chip at a time, with small signed
// numbers: the reference the rules are compared with. Slow on purpose; keep it plain.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace oracle {

struct Chip {
  int index;  // price button, or my chip for a re-stake
};

inline bool fits(int64_t balance, int64_t price, int64_t minRemain) {
  return price > 0 && balance >= price && balance - price >= minRemain;
}

// decideBet: the index bet, or -1.
inline int bet(const std::vector<int64_t>& prices, int selected, int64_t balance, int64_t minRemain) {
  if (selected >= static_cast<int>(prices.size())) selected = static_cast<int>(prices.size()) - 1;
  for (int i = selected; i >= 0; --i) {
    if (fits(balance, prices[i], minRemain)) return i;
  }
  return -1;
}

struct Double {
  std::vector<size_t> restaked;
  std::vector<int> topUps;  // one entry per chip
  int64_t added = 0;
  int64_t balance = 0;
};

inline Double doubleBet(int64_t base, const std::vector<int64_t>& chips, const std::vector<int64_t>& prices,
                        int64_t balance, int64_t minRemain) {
  Double out;
  int64_t total = base;
  std::vector<size_t> order;
  for (size_t i = 0; i < chips.size(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return chips[a] > chips[b]; });
  for (size_t chip : order) {
    if (!fits(balance, chips[chip], minRemain)) continue;
    balance -= chips[chip];
    total += chips[chip];
    out.restaked.push_back(chip);
  }
  while (total < 2 * base) {
    bool placed = false;
    for (int i = static_cast<int>(prices.size()) - 1; i >= 0; --i) {
      while (fits(balance, prices[i], minRemain) && total < 2 * base) {
        balance -= prices[i];
        total += prices[i];
        out.topUps.push_back(i);
        placed = true;
      }
    }
    if (!placed) break;
  }
  out.added = total - base;
  out.balance = balance;
  return out;
}

// representBet: one entry per chip.
inline std::vector<int> represent(int64_t bet, const std::vector<int64_t>& prices) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(prices.size()); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return prices[a] > prices[b]; });
  std::vector<int> out;
  int64_t shown = 0;
  for (int i : order) {
    while (prices[i] > 0 && shown + prices[i] <= bet) {
      shown += prices[i];
      out.push_back(i);
    }
  }
  return out;
}

}  // namespace oracle
