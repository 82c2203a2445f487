// The phỏm search: candidate generation in its order, the best combination with its
// tie-breaks and eaten cards, and the order of the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaLaCardText.h"
#include "games/tala/PhomSearch.h"

namespace TaLa {
namespace {

using talatext::names;
using talatext::setNames;

std::string candidatesOf(talatext::Deck& deck, const std::string& hand) {
  return setNames(PhomSearch::findListAllWinCards(deck.list(hand)));
}

std::string bestOf(talatext::Deck& deck, const std::string& hand) {
  const CardList cards = deck.list(hand);
  return setNames(PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(cards),
                                              PhomSearch::getListScoreCard(cards)));
}

struct GenerationCase {
  const char* hand;
  const char* candidates;
};

TEST(PhomSearchTest, CandidatesComeFromEachStartCardInIdOrder) {
  const GenerationCase cases[] = {
      {"", ""},
      {"5S", ""},
      {"5S 5C", ""},
      {"5S 5C 5D 6S 7S", "[5S 5C 5D] [5S 6S 7S]"},
      // A four-card group: itself and three subsets from its first card, the fourth subset
      // from its second card.
      {"7H 7D 7C 7S", "[7S 7C 7D 7H] [7S 7D 7H] [7S 7C 7H] [7S 7C 7D] [7C 7D 7H]"},
      // Two eaten cards spoil the group and the subsets that keep both.
      {"7S 7C* 7D* 7H", "[7S 7D* 7H] [7S 7C* 7H]"},
      {"QS KS AS", ""},
      {"AS 2S 3S", "[AS 2S 3S]"},
      {"KS QS JS 10S", "[10S JS QS] [10S JS QS KS] [JS QS KS]"},
      {"3S 4S 5S 7C 7D 7H", "[3S 4S 5S] [7C 7D 7H]"},
      // A run never skips a number and never mixes suits.
      {"3S 4S 6S 7S 5C", ""},
      {"3S 4S 5S* 6S*", "[3S 4S 5S*]"},
  };
  for (const GenerationCase& c : cases) {
    talatext::Deck deck;
    EXPECT_EQ(candidatesOf(deck, c.hand), c.candidates) << c.hand;
  }
}

TEST(PhomSearchTest, TheCallersListIsNeitherReorderedNorMarked) {
  talatext::Deck deck;
  const CardList hand = deck.list("7S 5D 6S 5S 5C");
  const CardList before = hand;
  const auto best = PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(hand), {});
  EXPECT_EQ(hand, before);
  for (const Card* card : hand) EXPECT_FALSE(card->isVisited()) << talatext::name(card);
  EXPECT_EQ(setNames(best), "[5S 6S 7S]");
}

TEST(PhomSearchTest, MarksLeftByAnEarlierSearchDoNotChangeTheResult) {
  talatext::Deck deck;
  const CardList hand = deck.list("5S 5C 5D 6S 7S");
  for (Card* card : hand) card->setIsVisited(true);
  EXPECT_EQ(setNames(PhomSearch::getBestWinCards(PhomSearch::findListAllWinCards(hand), {})), "[5S 6S 7S]");
  for (const Card* card : hand) EXPECT_FALSE(card->isVisited()) << talatext::name(card);
}

struct BestCase {
  const char* hand;
  const char* best;
};

TEST(PhomSearchTest, BestCombination) {
  const BestCase cases[] = {
      // Worked examples: the higher total wins; an eaten card must be covered; equal totals
      // go to the combination with more same-number phỏm.
      {"5S 5C 5D 6S 7S", "[5S 6S 7S]"},
      {"5S 5C 5D* 6S 7S", "[5S 5C 5D*]"},
      {"3D 4S 4C 4D 5D", "[4S 4C 4D]"},
      // No overlap and nothing eaten: the candidates as generated, unsorted.
      {"3S 4S 5S 7C 7D 7H", "[3S 4S 5S] [7C 7D 7H]"},
      // No overlap with an eaten card: sorted, the phỏm with the eaten card first.
      {"3S 4S 5S 7C 7D* 7H", "[7C 7D* 7H] [3S 4S 5S]"},
      // Sorted: same-number phỏm before runs, then by the first card's number.
      {"9S 10S JS 2C 2D 2H 4C 4D 4H* 5H 6H 7H", "[4C 4D 4H*] [2C 2D 2H] [5H 6H 7H] [9S 10S JS]"},
      // An eaten card no phỏm holds: nothing.
      {"3S 4S 5S 9H*", ""},
      {"5S 5C 5D 6S 7S 9H*", ""},
      {"", ""},
      {"5S 5C", ""},
      // Overlapping candidates with an independent one beside them.
      {"5S 5C 5D 6S 7S 10H JH QH", "[5S 6S 7S] [10H JH QH]"},
      // Two eaten cards of one number: two runs (42) beat a group and a run (39).
      {"6S* 6C 6D 7S 8S 6H* 7H 8H", "[6H* 7H 8H] [6S* 7S 8S]"},
  };
  for (const BestCase& c : cases) {
    talatext::Deck deck;
    EXPECT_EQ(bestOf(deck, c.hand), c.best) << c.hand;
  }
}

TEST(PhomSearchTest, EqualTotalsAndEqualSameNumberCountsGoToTheFirstCombination) {
  talatext::Deck deck;
  // The eaten cards spoil the group; its two subsets with one eaten card tie on everything.
  const CardList hand = deck.list("7S 7C 7D* 7H*");
  const WinCardSetList candidates = PhomSearch::findListAllWinCards(hand);
  ASSERT_EQ(setNames(candidates), "[7S 7C 7H*] [7S 7C 7D*]");
  EXPECT_EQ(setNames(PhomSearch::getBestWinCards(candidates, {})), "[7S 7C 7H*]");
  // Both eaten cards cannot be covered at once.
  EXPECT_EQ(setNames(PhomSearch::getBestWinCards(candidates, PhomSearch::getListScoreCard(hand))), "");
}

TEST(PhomSearchTest, TheStepsOfTheCombinationSearch) {
  talatext::Deck deck;
  const WinCardSetList candidates = PhomSearch::findListAllWinCards(deck.list("5S 5C 5D 6S 7S 10H JH QH"));
  ASSERT_EQ(setNames(candidates), "[5S 5C 5D] [5S 6S 7S] [10H JH QH]");
  EXPECT_TRUE(PhomSearch::checkForCommonCard(candidates));
  EXPECT_FALSE(
      PhomSearch::checkForCommonCard(PhomSearch::findListAllWinCards(deck.list("3S 4S 5S 7C 7D 7H"))));
  EXPECT_EQ(setNames(PhomSearch::getIndependenceWinCardSet(candidates)), "[10H JH QH]");

  const std::vector<FinalWinCardSet> combinations = PhomSearch::getListFinalWinCardSet(candidates);
  std::vector<std::string> seen;
  for (const FinalWinCardSet& combination : combinations)
    seen.push_back(setNames(combination.getListWinCardSets()));
  // Leaf first, root last.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"[10H JH QH] [5S 5C 5D]", "[10H JH QH] [5S 6S 7S]", "[10H JH QH]"}));
  EXPECT_EQ(combinations[0].getTotalCardScore(), 48);
  EXPECT_EQ(combinations[0].getSameCardSuitCounter(), 1);
}

TEST(PhomSearchTest, ARecordOfOnePhom) {
  talatext::Deck deck;
  const WinCardSet run(deck.list("3S 4S 5S*"));
  EXPECT_TRUE(run.isHaveScoreCard());
  EXPECT_FALSE(run.isSameValue());
  EXPECT_EQ(run.getTotalScore(), 12);
  EXPECT_FALSE(run.checkHaveVisitedNode());
  run.flagVisitedStateForAllNode(true);
  EXPECT_TRUE(run.checkHaveVisitedNode());
  run.flagVisitedStateForAllNode(false);
  const FinalWinCardSet combination({run, WinCardSet(deck.list("9C 9D 9H"))});
  EXPECT_TRUE(combination.isIncludeAllScoreCards(deck.list("5S")));
  EXPECT_FALSE(combination.isIncludeAllScoreCards(deck.list("5S 6S")));
  EXPECT_TRUE(combination.isIncludeAllScoreCards({}));
  EXPECT_EQ(PhomSearch::getListScoreCard(deck.list("2C 5S 3H")), deck.list("5S"));
}

TEST(PhomSearchTest, AListLongerThanAnyHandHoldsNoPhom) {
  talatext::Deck deck;
  const CardList thirteen = deck.list("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS");
  EXPECT_FALSE(PhomSearch::findListAllWinCards(thirteen).empty());
  CardList fourteen = thirteen;
  fourteen.push_back(deck.card("AC"));
  EXPECT_TRUE(PhomSearch::findListAllWinCards(fourteen).empty());
}

}  // namespace
}  // namespace TaLa
