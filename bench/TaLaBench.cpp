// Tá Lả searches: the best phỏm combination on the worst hands and on random 10- and 11-card
// hands, and the send search with four seats of three laid phỏm each; each beside the
// brute-force reference on the same inputs, the floor the searches are measured against.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/games/tala/RandomHands.h"
#include "../tests/games/tala/TaLaCardText.h"
#include "../tests/games/tala/TaLaOracle.h"
#include "games/tala/CardManager.h"
#include "games/tala/PhomSearch.h"

namespace {

using namespace TaLa;

// An 11-card run of one suit (plain and with three eaten cards), four of a kind crossing
// runs, and every card eaten that can be.
const char* const kWorstHands[] = {
    "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS",   "AS 2S* 3S 4S 5S 6S* 7S 8S 9S 10S* JS",
    "3S 3C 3D 3H 4S 4C 4D 4H 5S 5C 5D",    "3S* 3C 3D 3H 4S 4C* 4D 4H 5S 5C 5D*",
    "4S* 4C* 4D* 5S 5C 5D 6S 6C 6D 7H 8H",
};

WinCardSetList best(const CardList& hand) {
  return PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(hand),
                                     PhomSearch::getListScoreCard(hand));
}

void BM_BestCombinationWorst(benchmark::State& state) {
  talatext::Deck deck;
  const CardList hand = deck.list(kWorstHands[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(best(hand));
  state.SetLabel(kWorstHands[state.range(0)]);
}
BENCHMARK(BM_BestCombinationWorst)->DenseRange(0, 4);

void BM_OracleWorst(benchmark::State& state) {
  talatext::Deck deck;
  const CardList hand = deck.list(kWorstHands[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(talaoracle::PartitionOracle(hand).score());
  state.SetLabel(kWorstHands[state.range(0)]);
}
BENCHMARK(BM_OracleWorst)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// 256 random hands of the given size, one per iteration in turn; the hands keep their own
// cards so the eaten marks of one do not touch another.
struct RandomHands {
  std::vector<std::unique_ptr<talahands::Dealer>> dealers;
  std::vector<CardList> hands;
  explicit RandomHands(int size) {
    for (uint32_t seed = 1; seed <= 256; ++seed) {
      dealers.push_back(std::make_unique<talahands::Dealer>(seed));
      hands.push_back(dealers.back()->hand(size));
    }
  }
};

void BM_BestCombinationRandom(benchmark::State& state) {
  const RandomHands random(static_cast<int>(state.range(0)));
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(best(random.hands[next++ % random.hands.size()]));
}
BENCHMARK(BM_BestCombinationRandom)->Arg(10)->Arg(11);

void BM_OracleRandom(benchmark::State& state) {
  const RandomHands random(static_cast<int>(state.range(0)));
  size_t next = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(talaoracle::PartitionOracle(random.hands[next++ % random.hands.size()]).score());
}
BENCHMARK(BM_OracleRandom)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);

// Four seats of three laid phỏm each and a hand of ten cards, most of which fit one or two
// of them.
struct SendTable {
  const char* const seats[4] = {"AS 2S 3S|9C 9D 9H|4D 5D 6D", "6S 7S 8S|3H 4H 5H|KC KD KH",
                                "2C 3C 4C|10H JH QH|10D JD QD", "6C 7C 8C|AC AD AH|9S 10S JS"};
  talatext::Deck deck;
  CardManager board;
  CardList hand;
  std::vector<CardList> laid;

  SendTable() {
    std::string seatsJson;
    for (int s = 0; s < 4; ++s) {
      std::string rows, text = seats[s];
      for (size_t start = 0;;) {
        const size_t bar = text.find('|', start);
        const CardList set =
            deck.list(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        laid.push_back(set);
        std::string ids;
        for (const Card* card : set)
          ids += (ids.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(card->getCardId()) + "}";
        rows += (rows.empty() ? "[" : ",[") + ids + "]";
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
      seatsJson += (seatsJson.empty() ? "" : ",") + std::string("{\"playerId\":") + std::to_string(s + 1) +
                   ",\"listWinCardSets\":[" + rows + "]}";
    }
    board.reSynchronize("{\"state\":1,\"listPlayerCards\":[" + seatsJson + "]}", 1);
    hand = deck.list("4S 5S 5C 7D 8D 2H 6H 7H QS KS");
  }
};

void BM_SendSearchFourSeats(benchmark::State& state) {
  const SendTable table;
  for (auto _ : state) benchmark::DoNotOptimize(table.board.getBestAppendCardSet(table.hand));
}
BENCHMARK(BM_SendSearchFourSeats);

void BM_SendOracleFourSeats(benchmark::State& state) {
  const SendTable table;
  for (auto _ : state) benchmark::DoNotOptimize(talaoracle::bestSendingTotal(table.hand, table.laid));
}
BENCHMARK(BM_SendOracleFourSeats)->Unit(benchmark::kMicrosecond);

}  // namespace
