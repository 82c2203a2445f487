// The arrangement overlay's check after a swap, as the overlay runs it: two cards of a
// seeded hand exchanged, then the rows classified, the special hand looked for and the rows
// compared (target under 5 µs a check).
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "../tests/games/maubinh/Deals.h"
#include "games/maubinh/ArrangementCheck.h"

namespace {

void BM_OverlaySwapAndCheck(benchmark::State& state) {
  mbdeals::Dealer dealer(2027);
  std::vector<cards::CardList> arrangements;
  for (int i = 0; i < 16; ++i) arrangements.push_back(dealer.hand());
  size_t step = 0;
  for (auto _ : state) {
    cards::CardList& arrangement = arrangements[step % arrangements.size()];
    std::swap(arrangement[step % 13], arrangement[(step * 7 + 3) % 13]);
    benchmark::DoNotOptimize(MauBinh::checkArrangement(arrangement));
    ++step;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_OverlaySwapAndCheck);

}  // namespace
