// Tiến Lên rules on worst-case 13-card hands against every table type, with the subset
// oracle on the same inputs as the floor hand-can-beat is measured against.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/games/tienlen/HandJson.h"
#include "../tests/games/tienlen/RandomDeals.h"
#include "../tests/games/tienlen/TienLenOracle.h"
#include "games/tienlen/PrivateCardManager.h"

namespace {

using namespace TienLenMienNam;

// Builds the 52 cards at the first call and keeps them for the life of the program. A card sits at
// the index equal to its id, so the same id gives the same pointer in all lists. The index is
// unchecked: ids must lie in 0 to 51.
Card* deckCard(int id) {
  static std::vector<std::unique_ptr<Card>> deck;
  if (deck.empty())
    for (int i = 0; i < 52; ++i) deck.push_back(std::make_unique<Card>(i));
  return deck[static_cast<size_t>(id)].get();
}

// Keeps the order of the ids, which the callers that slice a hand depend on. The list only borrows
// its pointers from the static deck.
CardList ofIds(const std::vector<int>& ids) {
  CardList out;
  for (int id : ids) out.push_back(deckCard(id));
  return out;
}

// id = (number - 1) * 4 + suit
int id(int number, int suit) {
  // Numbers run from 1 to 13 and suits from 0 to 3: id(1, 0) is 0, id(3, 2) is 10 and id(13, 3) is
  // 51.
  return (number - 1) * 4 + suit;
}

// Thirteen cards heavy in pairs, stretches and fours: the searches' worst case.
CardList worstHand() {
  // Pairs of 3, 4, 5 and 6 come first, then all four 7s and a single 8. BM_Classification relies
  // on the first eight cards being the four consecutive pairs.
  return ofIds({id(3, 0), id(3, 1), id(4, 0), id(4, 1), id(5, 0), id(5, 1), id(6, 0), id(6, 1), id(7, 0),
                id(7, 1), id(7, 2), id(7, 3), id(8, 0)});
}

struct TableCase {
  CardList cards;
  int type;
};

// One table of each type, none sharing a card with the worst hand.
std::vector<TableCase> tables() {
  // The vector is built anew and returned by value, so callers must copy the row they want; a
  // reference to tables()[i] would dangle once the statement ends. Rows 0 to 6 match DenseRange(0,
  // 6), which has to grow with them. The pair sequences use suits 2 and 3 because the hand holds
  // suits 0 and 1 of the same numbers.
  return {
      {ofIds({id(2, 2)}), CARD_SET_SINGLE},
      {ofIds({id(2, 2), id(2, 3)}), CARD_SET_PAIR},
      {ofIds({id(9, 0), id(9, 1), id(9, 2)}), CARD_SET_TRIPLE},
      {ofIds({id(9, 3), id(10, 0), id(11, 0), id(12, 0), id(13, 0)}), CARD_SET_SEQUENCE},
      {ofIds({id(3, 2), id(3, 3), id(4, 2), id(4, 3), id(5, 2), id(5, 3)}), CARD_SET_THREE_PAIR_SEQUENCE},
      {ofIds({id(1, 0), id(1, 1), id(1, 2), id(1, 3)}), CARD_SET_FOUR_OF_A_KIND},
      {ofIds({id(3, 2), id(3, 3), id(4, 2), id(4, 3), id(5, 2), id(5, 3), id(6, 2), id(6, 3)}),
       CARD_SET_FOUR_PAIR_SEQUENCE},
  };
}

std::unique_ptr<PrivateCardManager> handOf(const CardList& cards) {
  auto hand = std::make_unique<PrivateCardManager>();
  hand->reSynchronize(privateCardsJson(cards));
  return hand;
}

void BM_Classification(benchmark::State& state) {
  const CardList hand = worstHand();
  const CardList pairs(hand.begin(), hand.begin() + 8);
  for (auto _ : state) {
    // Both calls fall in one iteration, so the time covers the mixed thirteen cards and the clean
    // eight-card pair sequence together.
    benchmark::DoNotOptimize(TienLenRules::getCardSetType(hand));
    benchmark::DoNotOptimize(TienLenRules::getCardSetType(pairs));
  }
}
BENCHMARK(BM_Classification);

void BM_BeatTest(benchmark::State& state) {
  const TableCase table = tables()[static_cast<size_t>(state.range(0))];
  // The same four consecutive pairs are tried against all seven tables, with their type passed in,
  // so classification is not part of this cost.
  const CardList mine =
      ofIds({id(3, 0), id(3, 1), id(4, 0), id(4, 1), id(5, 0), id(5, 1), id(6, 0), id(6, 1)});
  for (auto _ : state)
    benchmark::DoNotOptimize(
        TienLenRules::checkCanAttackListCards(table.cards, table.type, mine, CARD_SET_FOUR_PAIR_SEQUENCE));
}
BENCHMARK(BM_BeatTest)->DenseRange(0, 6);

void BM_HandCanBeat(benchmark::State& state) {
  const TableCase table = tables()[static_cast<size_t>(state.range(0))];
  auto hand = handOf(worstHand());
  for (auto _ : state) benchmark::DoNotOptimize(hand->checkPrivateCardCanAttack(table.cards, table.type));
}
BENCHMARK(BM_HandCanBeat)->DenseRange(0, 6);

void BM_OracleHandCanBeat(benchmark::State& state) {
  const TableCase table = tables()[static_cast<size_t>(state.range(0))];
  const CardList hand = worstHand();
  for (auto _ : state) benchmark::DoNotOptimize(oracle::handCanBeat(hand, table.cards, table.type));
}
BENCHMARK(BM_OracleHandCanBeat)->DenseRange(0, 6);

// The follow hint of the slowest tapped card.
void BM_FollowHint(benchmark::State& state) {
  const TableCase table = tables()[static_cast<size_t>(state.range(0))];
  auto hand = handOf(worstHand());
  // The tapped cards come from the manager's own list, since it was filled from JSON and not from
  // the pointers worstHand() returned.
  const CardList held = hand->getListPrivateCards();
  for (auto _ : state)
    for (Card* tapped : held)
      benchmark::DoNotOptimize(hand->getHintAttackCard(table.cards, table.type, tapped));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(held.size()));
}
BENCHMARK(BM_FollowHint)->DenseRange(0, 6);

void BM_LeadHint(benchmark::State& state) {
  auto hand = handOf(worstHand());
  const CardList held = hand->getListPrivateCards();
  int64_t calls = 0;
  for (auto _ : state) {
    // Thirteen held cards give twelve neighbouring pairs, and calls counts them so that the rate
    // is per hint, not per pass over the hand.
    for (size_t i = 0; i + 1 < held.size(); ++i) {
      benchmark::DoNotOptimize(hand->getHintGreatestPowerGroup({held[i], held[i + 1]}));
      ++calls;
    }
  }
  state.SetItemsProcessed(calls);
}
BENCHMARK(BM_LeadHint);

void BM_SmartOrder(benchmark::State& state) {
  auto hand = handOf(worstHand());
  const CardList held = hand->getListPrivateCards();
  for (auto _ : state) benchmark::DoNotOptimize(hand->getBestOrderCardsByGroup(held));
}
BENCHMARK(BM_SmartOrder);

// What the room evaluates on each board: the play and pass buttons and the out-of-turn chop.
void BM_BoardEvaluation(benchmark::State& state) {
  const std::vector<TableCase> all = tables();
  auto hand = handOf(worstHand());
  // Two slots are clicked before timing, so the selection check below has cards to judge.
  hand->doClickOnPrivateCard(0, true);
  hand->doClickOnPrivateCard(1, true);
  for (auto _ : state) {
    for (const TableCase& table : all) {
      benchmark::DoNotOptimize(hand->checkPrivateCardCanAttack(table.cards, table.type));
      benchmark::DoNotOptimize(hand->checkSelectingCardCanAttack(table.cards, table.type));
      benchmark::DoNotOptimize(hand->checkPokerNextSequenceAttack(table.cards, table.type));
    }
  }
  // An item is one table with its three checks: an iteration makes 21 calls but counts seven
  // items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_BoardEvaluation);

// Hand-can-beat against the oracle on 100,000 seeded deals; a disagreement fails the run.
void BM_OracleAgreement(benchmark::State& state) {
  for (auto _ : state) {
    deals::Dealer dealer(99u);
    int64_t disagreements = 0;
    for (int i = 0; i < 100000; ++i) {
      const deals::Deal deal = dealer.deal();
      // A manager is filled from JSON for each deal inside the timed loop, so the reported time
      // includes that setup as well as both searches.
      auto hand = handOf(deal.hand);
      const bool mine = hand->checkPrivateCardCanAttack(deal.table, deal.tableType);
      // The oracle is given the manager's own list instead of deal.hand, so both answers are about
      // the cards the manager really holds after loading.
      if (mine != oracle::handCanBeat(hand->getListPrivateCards(), deal.table, deal.tableType))
        ++disagreements;
    }
    state.counters["disagreements"] = static_cast<double>(disagreements);
    if (disagreements) state.SkipWithError("hand-can-beat disagrees with the oracle");
  }
}
// One iteration already plays all 100,000 deals, so the count is fixed instead of being left for
// the library to choose.
BENCHMARK(BM_OracleAgreement)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
