// The breadth-first combination search both Tá Lả searches share: its order, and its bound.
#include <gtest/gtest.h>

#include <vector>

#include "games/tala/CombinationSearch.h"

namespace TaLa {
namespace {

std::vector<std::vector<int>> combinationsOf(const std::vector<CardMask>& items) {
  std::vector<std::vector<int>> out;
  EXPECT_TRUE(forEachCombination(items, [&](const std::vector<int>& path) { out.push_back(path); }));
  return out;
}

TEST(CombinationSearchTest, LeavesAreRecordedRootByRootBreadthFirst) {
  // 0 shares a card with 1; 3 shares one with 1 and 2. Leaf first, root last.
  const std::vector<CardMask> items{0b0011, 0b0110, 0b1000, 0b1100};
  EXPECT_EQ(combinationsOf(items), (std::vector<std::vector<int>>{{2, 0}, {3, 0}, {2, 1}, {2}, {3}}));
}

TEST(CombinationSearchTest, TheSearchStopsAtItsBound) {
  // 70 items (beyond one bit set): pairs of cards 2k, 2k+1 for k < 35, each pair given twice.
  std::vector<CardMask> many;
  for (int k = 0; k < 35; ++k) {
    const CardMask pair = CardMask{3} << (k % 32 * 2);
    many.push_back(pair);
    many.push_back(pair);
  }
  // Too many ways: the search stops at its bound and reports it.
  EXPECT_FALSE(forEachCombination(many, [](const std::vector<int>&) {}));
  // A short list beyond 64 items: every item alone shares cards with all the others.
  std::vector<CardMask> overlapping(70, CardMask{1});
  size_t leaves = 0;
  EXPECT_TRUE(forEachCombination(overlapping, [&](const std::vector<int>& path) { leaves += path.size(); }));
  EXPECT_EQ(leaves, 70u);
}

TEST(CombinationSearchTest, IndependentItemsShareNoCardWithAnyOther) {
  EXPECT_EQ(independentItems({0b0011, 0b0110, 0b1000, 0b1000, 0b10000}),
            (std::vector<bool>{false, false, false, false, true}));
  EXPECT_TRUE(anyItemsShareACard({0b01, 0b11}));
  EXPECT_FALSE(anyItemsShareACard({0b01, 0b10, 0}));
}

}  // namespace
}  // namespace TaLa
