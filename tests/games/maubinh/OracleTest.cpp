// The rules against the plain evaluator over every five-card and three-card set of seeded
// thirteen-card hands, and over arrangements of those hands for the special hands.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Cards.h"
#include "Deals.h"
#include "MauBinhOracle.h"
#include "games/maubinh/CommonConstant.h"

namespace MauBinh {
namespace {

using C = CommonConstant;
using mbcards::names;

// Every subset of `size` cards of the hand.
std::vector<CardList> subsets(const CardList& hand, size_t size) {
  std::vector<CardList> out;
  std::vector<bool> chosen(hand.size(), false);
  std::fill(chosen.begin(), chosen.begin() + static_cast<long>(size), true);
  do {
    CardList set;
    for (size_t i = 0; i < hand.size(); ++i)
      if (chosen[i]) set.push_back(hand[i]);
    out.push_back(set);
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return out;
}

struct Classified {
  CardList cards;
  int type;
};

std::vector<Classified> classifyAll(const CardList& hand, size_t size) {
  std::vector<Classified> out;
  for (const CardList& set : subsets(hand, size)) {
    const int type = C::getCardSetType(set);
    EXPECT_EQ(type, oracle::classify(set)) << names(set);
    out.push_back({set, type});
  }
  return out;
}

void expectSameComparison(const Classified& a, const Classified& b) {
  const CardList before = a.cards;
  EXPECT_EQ(C::comparePowerCardSets(a.cards, a.type, b.cards, b.type), oracle::compare(a.cards, b.cards))
      << "[" << names(a.cards) << "] against [" << names(b.cards) << "]";
  EXPECT_EQ(a.cards, before);  // the caller's order is never changed
}

TEST(OracleTest, ClassificationAndComparisonAgreeOverEveryFiveAndThreeCardSet) {
  mbdeals::Dealer dealer(20261227);
  std::array<int, 10> seen{};
  for (int round = 0; round < 60; ++round) {
    const CardList hand = dealer.hand();
    const std::vector<Classified> fives = classifyAll(hand, 5);
    const std::vector<Classified> threes = classifyAll(hand, 3);
    if (HasFailure()) return;
    for (const Classified& set : fives) ++seen[static_cast<size_t>(set.type)];

    // Each five-card set against a few others of the hand and against a three-card row, both
    // ways round.
    for (size_t i = 0; i < fives.size(); ++i) {
      for (int k = 0; k < 3; ++k) {
        const Classified& other =
            fives[static_cast<size_t>(dealer.pick(0, static_cast<int>(fives.size()) - 1))];
        expectSameComparison(fives[i], other);
      }
      const Classified& top =
          threes[static_cast<size_t>(dealer.pick(0, static_cast<int>(threes.size()) - 1))];
      expectSameComparison(fives[i], top);
      expectSameComparison(top, fives[i]);
      if (HasFailure()) return;
    }
    for (size_t i = 0; i + 1 < threes.size(); ++i) expectSameComparison(threes[i], threes[i + 1]);
  }
  // The deals reach every class, so every branch of the comparison was compared.
  for (int type = CARD_SET_HIGH_CARD; type <= CARD_SET_STRAIGHT_FLUSH; ++type)
    EXPECT_GT(seen[static_cast<size_t>(type)], 0) << "class " << type;
}

TEST(OracleTest, SameClassSetsOfDifferentHandsCompareLikeTheEvaluator) {
  // Two hands, so equal classes meet with every kind of tie-break, not only disjoint ones.
  mbdeals::Dealer dealer(7);
  for (int round = 0; round < 40; ++round) {
    const std::vector<Classified> first = classifyAll(dealer.hand(), 5);
    const std::vector<Classified> second = classifyAll(dealer.hand(), 5);
    for (const Classified& a : first)
      for (int k = 0; k < 4; ++k) {
        const Classified& b =
            second[static_cast<size_t>(dealer.pick(0, static_cast<int>(second.size()) - 1))];
        if (a.type == b.type) expectSameComparison(a, b);
      }
    if (HasFailure()) return;
  }
}

TEST(OracleTest, GroupsAndRunsAgreeOverSeededHands) {
  mbdeals::Dealer dealer(99);
  for (int round = 0; round < 300; ++round) {
    const CardList hand = dealer.hand();
    const CardList part(hand.begin(), hand.begin() + dealer.pick(1, 13));
    // Every number held two or more times is one group, larger groups first, then the
    // weaker number first.
    const oracle::Counts counts = oracle::count(part);
    const GroupList groups = C::getListSameCardValues(part);
    size_t grouped = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
      const CardList& group = groups[i];
      const int rank = oracle::high(group.front());
      EXPECT_EQ(static_cast<int>(group.size()), counts.byRank[static_cast<size_t>(rank)]) << names(part);
      for (const Card* card : group) EXPECT_EQ(oracle::high(card), rank) << names(part);
      if (i > 0) {
        const CardList& before = groups[i - 1];
        EXPECT_TRUE(before.size() > group.size() ||
                    (before.size() == group.size() && oracle::high(before.front()) < rank))
            << names(part);
      }
      grouped += group.size();
    }
    size_t inGroups = 0;
    for (int n : counts.byRank) inGroups += n >= 2 ? static_cast<size_t>(n) : 0;
    EXPECT_EQ(grouped, inGroups) << names(part);
    EXPECT_EQ(C::checkIsSequence(part), oracle::consecutive(part)) << names(part);
    if (HasFailure()) return;
  }
}

TEST(OracleTest, SpecialHandsAgreeOverArrangementsOfSeededHands) {
  mbdeals::Dealer dealer(1013);
  std::array<int, 7> seen{};
  for (int round = 0; round < 4000; ++round) {
    CardList arrangement = dealer.hand();
    for (int order = 0; order < 3; ++order) {
      const CardList before = arrangement;
      const int type = C::checkForPerfectType(arrangement);
      ASSERT_EQ(type, oracle::perfectType(arrangement)) << names(arrangement);
      ASSERT_EQ(arrangement, before);
      ++seen[static_cast<size_t>(type)];
      dealer.shuffle(arrangement);
    }
  }
  for (int type = PERFECT_NONE; type <= PERFECT_SAME_SUIT_DRAGON; ++type)
    EXPECT_GT(seen[static_cast<size_t>(type)], 0) << "special hand " << type;
}

}  // namespace
}  // namespace MauBinh
