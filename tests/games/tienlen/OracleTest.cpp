// The rules against the brute-force oracle on seeded random deals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "HandJson.h"
#include "RandomDeals.h"
#include "TienLenOracle.h"
#include "games/cards/CardText.h"
#include "games/tienlen/PrivateCardManager.h"

namespace TienLenMienNam {
namespace {

using R = TienLenRules;
using cardtext::names;

// The hand's cards that match these ids (the hand owns its own Card objects).
CardList held(const PrivateCardManager& hand) {
  return hand.getListPrivateCards();
}

void checkDeal(deals::Dealer& dealer, const deals::Deal& deal) {
  const CardList& table = deal.table;
  const int tableType = deal.tableType;
  ASSERT_EQ(R::getCardSetType(table), tableType) << names(table);

  PrivateCardManager hand;
  ASSERT_TRUE(hand.reSynchronize(privateCardsJson(deal.hand)));
  const CardList cards = held(hand);
  const std::string where = "hand [" + names(cards) + "] table [" + names(table) + "]";

  // Hand-can-beat is true exactly when some subset classifies and beats the table.
  EXPECT_EQ(hand.checkPrivateCardCanAttack(table, tableType), oracle::handCanBeat(cards, table, tableType))
      << where;

  // Classification and selection-can-beat on random selections.
  for (int round = 0; round < 24; ++round) {
    hand.deselectAllCards();
    const uint32_t mask = static_cast<uint32_t>(dealer.pick(1, (1 << cards.size()) - 1));
    for (size_t i = 0; i < cards.size(); ++i)
      if (mask & (1u << i)) hand.doClickOnPrivateCard(static_cast<int>(i), true);
    const CardList selection = hand.getSelectedCards();
    const int kind = oracle::classify(selection);
    ASSERT_EQ(R::getCardSetType(selection), kind) << names(selection);
    EXPECT_EQ(hand.checkSelectingCardCanAttack(table, tableType),
              oracle::beats(table, tableType, selection, kind))
        << "selection [" << names(selection) << "] " << where;
  }

  // A follow hint is always a playable set through the tapped card.
  for (Card* tapped : cards) {
    const CardList hint = hand.getHintAttackCard(table, tableType, tapped);
    if (hint.empty()) continue;
    EXPECT_TRUE(containsAll(cards, hint)) << where;
    EXPECT_TRUE(containsCard(hint, tapped)) << where;
    EXPECT_TRUE(oracle::beats(table, tableType, hint, oracle::classify(hint)))
        << "hint [" << names(hint) << "] for " << cardtext::name(tapped) << " " << where;
  }

  // A lead hint is always a valid set through both tapped cards.
  for (size_t i = 0; i < cards.size(); ++i) {
    for (size_t j = i + 1; j < cards.size(); ++j) {
      const CardList tapped{cards[i], cards[j]};
      const CardList hint = hand.getHintGreatestPowerGroup(tapped);
      if (hint.empty()) continue;
      EXPECT_TRUE(containsAll(hint, tapped)) << names(hint) << " " << where;
      EXPECT_NE(oracle::classify(hint), oracle::NONE) << "hint [" << names(hint) << "] " << where;
    }
  }
}

void runDeals(uint32_t seed, int count) {
  deals::Dealer dealer(seed);
  for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) checkDeal(dealer, dealer.deal());
}

TEST(OracleTest, RulesAgreeWithTheOracleOnSeededDeals) {
  runDeals(20261227u, 3000);
}

TEST(OracleTest, RulesAgreeWithTheOracleOnFullHands) {
  deals::Dealer dealer(7u);
  for (int i = 0; i < 300 && !HasFailure(); ++i) checkDeal(dealer, dealer.deal(13));
}

// The long run: --gtest_also_run_disabled_tests; TIENLEN_ORACLE_CASES sets the count.
TEST(OracleTest, DISABLED_LongRun) {
  const char* count = std::getenv("TIENLEN_ORACLE_CASES");
  runDeals(1u, count ? std::atoi(count) : 100000);
}

TEST(OracleTest, ClassificationAgreesOnEverySubsetOfDenseHands) {
  cardtext::Deck deck;
  const CardList hands[] = {
      deck.list("3S 3C 3D 4S 4C 5S 5C 5D 6S 6H 7C 7D 7H"),
      deck.list("JS JC QS QC QD KS KC AS AC AD 2S 2C 2H"),
      deck.list("9S 9C 9D 9H 10S 10C JS JC QS QH KD AH 2D"),
  };
  for (const CardList& hand : hands) {
    for (uint32_t mask = 1; mask < (1u << hand.size()); ++mask) {
      const CardList set = oracle::subset(hand, mask);
      ASSERT_EQ(R::getCardSetType(set), oracle::classify(set)) << names(set);
    }
  }
}

}  // namespace
}  // namespace TienLenMienNam
