// Mậu Binh rules at the arrangement overlay's rate of use: every five-card set of a
// thirteen-card hand classified (target under 200 ns a set), a whole arrangement checked as
// after each swap (three classes, the special hand, two comparisons; target under 5 µs), and
// the plain evaluator on the same sets as the floor.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/games/maubinh/Deals.h"
#include "../tests/games/maubinh/MauBinhOracle.h"
#include "games/maubinh/CommonConstant.h"

namespace {

using MauBinh::CardList;
using MauBinh::CommonConstant;

// The hands the deals draw, so the classes and their tie-breaks all occur.
std::vector<CardList>& hands(mbdeals::Dealer& dealer) {
  static std::vector<CardList> drawn;
  if (drawn.empty())
    for (int i = 0; i < 16; ++i) drawn.push_back(dealer.hand());
  return drawn;
}

mbdeals::Dealer& dealer() {
  static mbdeals::Dealer shared(4242);
  return shared;
}

std::vector<CardList> fiveCardSets(const CardList& hand) {
  std::vector<CardList> out;
  for (size_t a = 0; a < hand.size(); ++a)
    for (size_t b = a + 1; b < hand.size(); ++b)
      for (size_t c = b + 1; c < hand.size(); ++c)
        for (size_t d = c + 1; d < hand.size(); ++d)
          for (size_t e = d + 1; e < hand.size(); ++e)
            out.push_back({hand[a], hand[b], hand[c], hand[d], hand[e]});
  return out;
}

std::vector<CardList>& allSets() {
  static std::vector<CardList> sets;
  if (sets.empty())
    for (const CardList& hand : hands(dealer())) {
      const std::vector<CardList> some = fiveCardSets(hand);
      sets.insert(sets.end(), some.begin(), some.end());
    }
  return sets;
}

void BM_ClassifyEveryFiveCardSet(benchmark::State& state) {
  const std::vector<CardList>& sets = allSets();
  for (auto _ : state)
    for (const CardList& set : sets) benchmark::DoNotOptimize(CommonConstant::getCardSetType(set));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sets.size()));
}
BENCHMARK(BM_ClassifyEveryFiveCardSet);

void BM_OracleClassifyEveryFiveCardSet(benchmark::State& state) {
  const std::vector<CardList>& sets = allSets();
  for (auto _ : state)
    for (const CardList& set : sets) benchmark::DoNotOptimize(oracle::classify(set));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sets.size()));
}
BENCHMARK(BM_OracleClassifyEveryFiveCardSet);

void BM_CompareSetPairs(benchmark::State& state) {
  const std::vector<CardList>& sets = allSets();
  std::vector<int> types;
  for (const CardList& set : sets) types.push_back(CommonConstant::getCardSetType(set));
  for (auto _ : state)
    for (size_t i = 1; i < sets.size(); ++i)
      benchmark::DoNotOptimize(
          CommonConstant::comparePowerCardSets(sets[i - 1], types[i - 1], sets[i], types[i]));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sets.size() - 1));
}
BENCHMARK(BM_CompareSetPairs);

// What the overlay computes after each swap.
int checkArrangement(const CardList& arrangement) {
  using C = CommonConstant;
  const CardList bottom = C::getListCardsOnHands(arrangement, MauBinh::HAND_BOTTOM);
  const CardList middle = C::getListCardsOnHands(arrangement, MauBinh::HAND_MIDDLE);
  const CardList top = C::getListCardsOnHands(arrangement, MauBinh::HAND_TOP);
  const int bottomType = C::getCardSetType(bottom), middleType = C::getCardSetType(middle),
            topType = C::getCardSetType(top);
  if (C::checkForPerfectType(arrangement) != MauBinh::PERFECT_NONE) return 0;
  return C::comparePowerCardSets(bottom, bottomType, middle, middleType) +
         C::comparePowerCardSets(middle, middleType, top, topType);
}

void BM_CheckWholeArrangement(benchmark::State& state) {
  const std::vector<CardList>& arrangements = hands(dealer());
  for (auto _ : state)
    for (const CardList& arrangement : arrangements) benchmark::DoNotOptimize(checkArrangement(arrangement));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(arrangements.size()));
}
BENCHMARK(BM_CheckWholeArrangement);

}  // namespace
