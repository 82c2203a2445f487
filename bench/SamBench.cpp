// Sâm rules on worst-case 10-card hands against every table type, with the subset oracle on
// the same inputs as the floor hand-can-beat is measured against.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/games/sam/SamDeals.h"
#include "../tests/games/sam/SamOracle.h"
#include "games/cards/CardText.h"
#include "games/sam/PrivateCardManager.h"

namespace {

using namespace Sam;

// One deck serves the whole program. It is built at the first call and, being a function-local
// static, stays alive while the lists taken from it are in use.
cardtext::Deck& deck() {
  static cardtext::Deck cards;
  return cards;
}

// Ten cards with runs in both orders through one another and a four of a kind: the searches'
// worst case.
CardList worstHand() {
  // The order of the text matters: BM_SamClassification takes the first five cards, AS 2C 3D 4H
  // 5S, as its run. The other five add three more 5s and extend the ranks to 7.
  return deck().list("AS 2C 3D 4H 5S 5C 5D 5H 6S 7C");
}

// The type is written beside the cards, not computed from them, so the two must agree when a row
// is edited.
struct TableCase {
  CardList cards;
  int type;
};

// One table of each type, none sharing a card with the worst hand.
const std::vector<TableCase>& tables() {
  // A row's position is the benchmark argument: 0 is the single, 3 the four-card run, 4 the four
  // of a kind. Since the vector is static, callers can hold a reference to a row.
  static const std::vector<TableCase> all = {
      {deck().list("2D"), CARD_SET_SINGLE},
      {deck().list("2D 2H"), CARD_SET_PAIR},
      {deck().list("9S 9C 9D"), CARD_SET_TRIPLE},
      {deck().list("AD 2S 3S 4S"), CARD_SET_SEQUENCE},
      {deck().list("KS KC KD KH"), CARD_SET_FOUR_OF_A_KIND},
  };
  return all;
}

// Loads the cards through the JSON that reSynchronize takes. The benchmarks build the manager
// before their timed loop, so parsing is not part of their figures.
std::unique_ptr<PrivateCardManager> handOf(const CardList& cards) {
  auto hand = std::make_unique<PrivateCardManager>();
  hand->reSynchronize(cardtext::privateCardsJson(cards));
  return hand;
}

void BM_SamClassification(benchmark::State& state) {
  const CardList hand = worstHand();
  const CardList run(hand.begin(), hand.begin() + 5);
  for (auto _ : state) {
    // One iteration makes both calls, so the reported time is the sum of the ten-card and
    // five-card cases.
    benchmark::DoNotOptimize(SamRules::getCardSetType(hand));
    benchmark::DoNotOptimize(SamRules::getCardSetType(run));
  }
}
BENCHMARK(BM_SamClassification);

void BM_SamBeatTest(benchmark::State& state) {
  const TableCase& table = tables()[static_cast<size_t>(state.range(0))];
  const CardList mine = deck().list("AS 2C 3D 4H 5S");
  for (auto _ : state)
    benchmark::DoNotOptimize(
        SamRules::checkCanAttackListCards(table.cards, table.type, mine, CARD_SET_SEQUENCE));
}
// Five runs, one for each row of tables(). Rows are fetched with an unchecked index, so the upper
// bound must stay one below the row count.
BENCHMARK(BM_SamBeatTest)->DenseRange(0, 4);

void BM_SamHandCanBeat(benchmark::State& state) {
  const TableCase& table = tables()[static_cast<size_t>(state.range(0))];
  auto hand = handOf(worstHand());
  for (auto _ : state) benchmark::DoNotOptimize(hand->checkPrivateCardCanAttack(table.cards, table.type));
}
BENCHMARK(BM_SamHandCanBeat)->DenseRange(0, 4);

void BM_SamOracleHandCanBeat(benchmark::State& state) {
  const TableCase& table = tables()[static_cast<size_t>(state.range(0))];
  const CardList hand = worstHand();
  for (auto _ : state) benchmark::DoNotOptimize(samoracle::handCanBeat(hand, table.cards, table.type));
}
BENCHMARK(BM_SamOracleHandCanBeat)->DenseRange(0, 4);

void BM_SamSelectionCanBeat(benchmark::State& state) {
  const TableCase& table = tables()[static_cast<size_t>(state.range(0))];
  auto hand = handOf(worstHand());
  // Slots 0 to 4 are clicked once before timing, so the loop measures only the check.
  for (int slot = 0; slot < 5; ++slot) hand->doClickOnPrivateCard(slot, true);
  for (auto _ : state) benchmark::DoNotOptimize(hand->checkSelectingCardCanAttack(table.cards, table.type));
}
BENCHMARK(BM_SamSelectionCanBeat)->DenseRange(0, 4);

// The follow hint of every held card, per card.
void BM_SamFollowHint(benchmark::State& state) {
  const TableCase& table = tables()[static_cast<size_t>(state.range(0))];
  auto hand = handOf(worstHand());
  const CardList held = hand->getListPrivateCards();
  for (auto _ : state)
    for (Card* tapped : held)
      benchmark::DoNotOptimize(hand->getHintAttackCard(table.cards, table.type, tapped));
  // An iteration asks for one hint per held card, so 1,000 iterations over ten cards count as
  // 10,000 items and the rate is per hint.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(held.size()));
}
BENCHMARK(BM_SamFollowHint)->DenseRange(0, 4);

void BM_SamLeadHint(benchmark::State& state) {
  auto hand = handOf(worstHand());
  const CardList held = hand->getListPrivateCards();
  int64_t calls = 0;
  for (auto _ : state) {
    // Neighbouring cards form the pairs: ten held cards give nine calls. The bound i + 1 < size
    // keeps an empty hand from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < held.size(); ++i) {
      benchmark::DoNotOptimize(hand->getHintGreatestPowerGroup({held[i], held[i + 1]}));
      ++calls;
    }
  }
  state.SetItemsProcessed(calls);
}
BENCHMARK(BM_SamLeadHint);

void BM_SamSmartOrder(benchmark::State& state) {
  auto hand = handOf(worstHand());
  const CardList held = hand->getListPrivateCards();
  for (auto _ : state) benchmark::DoNotOptimize(hand->getBestOrderCardsByGroup(held));
}
BENCHMARK(BM_SamSmartOrder);

// Hand-can-beat against the oracle on 100,000 seeded deals; a disagreement fails the run.
void BM_SamOracleAgreement(benchmark::State& state) {
  for (auto _ : state) {
    // Seeding inside the loop makes a repeated iteration replay the same deals.
    samdeals::Dealer dealer(99u);
    int64_t disagreements = 0;
    for (int i = 0; i < 100000; ++i) {
      const samdeals::Deal deal = dealer.deal();
      if (SamRules::canCardsAttack(deal.hand, deal.table, deal.tableType) !=
          samoracle::handCanBeat(deal.hand, deal.table, deal.tableType))
        ++disagreements;
    }
    state.counters["disagreements"] = static_cast<double>(disagreements);
    if (disagreements) state.SkipWithError("hand-can-beat disagrees with the oracle");
  }
}
BENCHMARK(BM_SamOracleAgreement)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
