// The rules against the brute-force oracle on seeded random deals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SamDeals.h"
#include "SamOracle.h"
#include "games/cards/CardText.h"
#include "games/sam/PrivateCardManager.h"

namespace Sam {
namespace {

using R = SamRules;
using cardtext::names;

// Deals one hand to a real PrivateCardManager and compares its answers with the oracle's. The
// ASSERTs guard values that later checks build on and leave this function at once; the EXPECTs let
// the rest of the deal run, so one bad deal can report several mismatches.
void checkDeal(samdeals::Dealer& dealer, const samdeals::Deal& deal) {
  const CardList& table = deal.table;
  const int tableType = deal.tableType;
  ASSERT_EQ(R::getCardSetType(table), tableType) << names(table);

  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(cardtext::privateCardsJson(deal.hand)));
  // The oracle and the clicks below both use the manager's own list, so bit i of a mask and click
  // index i mean the same card.
  const CardList cards = hand.getListPrivateCards();
  const std::string where = "hand [" + names(cards) + "] table [" + names(table) + "]";

  // Hand-can-beat is true exactly when some subset classifies and beats the table.
  EXPECT_EQ(hand.checkPrivateCardCanAttack(table, tableType), samoracle::handCanBeat(cards, table, tableType))
      << where;

  // Classification and selection-can-beat on random selections.
  for (int round = 0; round < 24; ++round) {
    // The manager keeps its selection between rounds, so the last round's cards must go before the
    // new mask is clicked in.
    hand.deselectAllCards();
    // Each bit stands for one card. With ten cards the range is 1 to 1023, and starting at 1 keeps
    // the empty selection out.
    const uint32_t mask = static_cast<uint32_t>(dealer.pick(1, (1 << cards.size()) - 1));
    for (size_t i = 0; i < cards.size(); ++i)
      if (mask & (1u << i)) hand.doClickOnPrivateCard(static_cast<int>(i), true);
    const CardList selection = hand.getSelectedCards();
    const int kind = samoracle::classify(selection);
    ASSERT_EQ(R::getCardSetType(selection), kind) << names(selection);
    EXPECT_EQ(hand.checkSelectingCardCanAttack(table, tableType),
              samoracle::beats(table, tableType, selection, kind))
        << "selection [" << names(selection) << "] " << where;
  }

  // A follow hint is always a playable set through the tapped card.
  for (Card* tapped : cards) {
    const CardList hint = hand.getHintAttackCard(table, tableType, tapped);
    // An empty hint passes, so this loop checks that a given hint is right, not that one is given
    // whenever a play exists.
    if (hint.empty()) continue;
    EXPECT_TRUE(containsAll(cards, hint)) << where;
    EXPECT_TRUE(containsCard(hint, tapped)) << where;
    EXPECT_TRUE(samoracle::beats(table, tableType, hint, samoracle::classify(hint)))
        << "hint [" << names(hint) << "] for " << cardtext::name(tapped) << " " << where;
  }

  // A lead hint is always a valid set through both tapped cards.
  for (size_t i = 0; i < cards.size(); ++i) {
    for (size_t j = i + 1; j < cards.size(); ++j) {
      const CardList tapped{cards[i], cards[j]};
      const CardList hint = hand.getHintGreatestPowerGroup(tapped);
      if (hint.empty()) continue;
      EXPECT_TRUE(containsAll(hint, tapped)) << names(hint) << " " << where;
      EXPECT_NE(samoracle::classify(hint), samoracle::NONE) << "hint [" << names(hint) << "] " << where;
    }
  }

  // The smart order keeps every card once.
  const CardList smart = hand.getBestOrderCardsByGroup(cards);
  // Equal size alone would let one card replace another; together with containsAll it rules out
  // both losses and extras.
  EXPECT_EQ(smart.size(), cards.size()) << where;
  EXPECT_TRUE(containsAll(smart, cards)) << where;
}

void runDeals(uint32_t seed, int count, int handSize = 0) {
  samdeals::Dealer dealer(seed);
  // HasFailure stops the run after the first bad deal. The same dealer also draws the selections
  // inside checkDeal, so changing the number of picks there changes every later deal of a seed.
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) checkDeal(dealer, dealer.deal(handSize));
}

TEST(OracleTest, RulesAgreeWithTheOracleOnSeededDeals) {
  runDeals(20261227u, 3000);
}

TEST(OracleTest, RulesAgreeWithTheOracleOnFullHands) {
  runDeals(7u, 500, HAND_SIZE);
}

// The long run: --gtest_also_run_disabled_tests; SAM_ORACLE_CASES sets the count.
TEST(OracleTest, DISABLED_LongRun) {
  const char* count = std::getenv("SAM_ORACLE_CASES");
  // An unset variable means 100000 deals.
  runDeals(1u, count ? std::atoi(count) : 100000);
}

TEST(OracleTest, ClassificationAgreesOnEverySubsetOfDenseHands) {
  cardtext::Deck deck;
  const CardList hands[] = {
      deck.list("AS AC 2S 2C 3S 3D 4S 5H QS KS KD AD"),
      deck.list("JS JC QS QC QD KS KC AH 2D 2H 3C 4C"),
      deck.list("9S 9C 9D 9H 10S JS QH KD AC 2S 3H 8D"),
  };
  for (const CardList& hand : hands) {
    // Twelve cards give masks 1 to 4095, every subset but the empty one.
    for (uint32_t mask = 1; mask < (1u << hand.size()); ++mask) {
      const CardList set = samoracle::subset(hand, mask);
      ASSERT_EQ(R::getCardSetType(set), samoracle::classify(set)) << names(set);
    }
  }
}

}  // namespace
}  // namespace Sam
