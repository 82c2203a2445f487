// The card rules: power order, run step, classification, the beat test with its chops, and
// the searches the hand-level tests build on.
#include <gtest/gtest.h>

#include "games/cards/CardText.h"
#include "games/tienlen/TienLenRules.h"

namespace TienLenMienNam {
namespace {

using R = TienLenRules;
using cardtext::names;

// GoogleTest builds a fresh fixture, and so a fresh deck, for every test. Cards are written as
// rank then suit letter (S, C, D, H), with a space between the cards of a list, so each table
// below reads like a hand.
class RulesTest : public ::testing::Test {
 protected:
  cardtext::Deck deck;
  CardList cards(const std::string& text) { return deck.list(text); }
  Card* card(const std::string& text) { return deck.card(text); }
};

// Rank decides first and suit only breaks ties, in the order S, C, D, H: 10H is weaker than JS
// although hearts is the top suit. A card compared with itself must give false, since a sort needs
// a strict ordering.
TEST_F(RulesTest, PowerOrderPutsThreesLowestTwosHighestAndSuitsBreakTies) {
  struct Case {
    const char* a;
    const char* b;
    bool weaker;
  };
  const Case cases[] = {
      {"3S", "3C", true},  {"3H", "3D", false}, {"3H", "4S", true},  {"KH", "AS", true},
      {"AS", "KH", false}, {"AH", "2S", true},  {"2S", "AH", false}, {"2D", "2H", true},
      {"10H", "JS", true}, {"9S", "10S", true}, {"2H", "2H", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::shortByPowerCardPriority(card(c.a), card(c.b)), c.weaker) << c.a << " vs " << c.b;
}

// A step looks at rank alone, so 3S to 4H counts. It must rise by exactly one rank, and a two
// neither follows an ace nor leads into a three, which rules out runs that wrap around.
TEST_F(RulesTest, RunStepEndsAtTheAceAndNeverTakesATwo) {
  struct Case {
    const char* a;
    const char* b;
    bool follows;
  };
  const Case cases[] = {
      {"3S", "4H", true},  {"QD", "KD", true},  {"KH", "AS", true},  {"AS", "2S", false}, {"2S", "3S", false},
      {"3S", "5S", false}, {"4S", "3S", false}, {"KS", "2S", false}, {"5S", "5C", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::isNextSequenceCard(card(c.a), card(c.b)), c.follows) << c.a << " then " << c.b;
}

TEST_F(RulesTest, ClassifiesEverySetType) {
  struct Case {
    const char* set;
    CARD_SET_TYPE type;
  };
  // The near misses matter most here. Six cards are not enough for three consecutive pairs: 3S 3C
  // 3D 4S 4C 5S splits three, two, one, and 3S 3C 4S 4C 4D 4H never reaches a third rank. Two
  // consecutive pairs have no type, and 5D 3S 4C shows that the input order of a run does not
  // matter.
  const Case cases[] = {
      {"", CARD_SET_NONE},
      {"3S", CARD_SET_SINGLE},
      {"2H", CARD_SET_SINGLE},
      {"3S 3H", CARD_SET_PAIR},
      {"3S 4S", CARD_SET_NONE},
      {"7S 7C 7D", CARD_SET_TRIPLE},
      {"9S 9C 9D 9H", CARD_SET_FOUR_OF_A_KIND},
      {"3S 4C 5D", CARD_SET_SEQUENCE},
      {"5D 3S 4C", CARD_SET_SEQUENCE},
      {"QS KS AS", CARD_SET_SEQUENCE},
      {"KS AS 2S", CARD_SET_NONE},
      {"AS 2S 3S", CARD_SET_NONE},
      {"3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS", CARD_SET_SEQUENCE},
      {"3S 4S 5S 6S 7S 8S", CARD_SET_SEQUENCE},
      {"3S 3C 4S 4C", CARD_SET_NONE},
      {"3S 3C 4S 4C 5S 5C", CARD_SET_THREE_PAIR_SEQUENCE},
      {"3S 3C 3D 4S 4C 5S", CARD_SET_NONE},
      {"3S 3C 4S 4C 4D 4H", CARD_SET_NONE},
      {"QS QC KS KC AS AC", CARD_SET_THREE_PAIR_SEQUENCE},
      {"KS KC AS AC 2S 2C", CARD_SET_NONE},
      {"3S 3C 4S 4C 6S 6C", CARD_SET_NONE},
      {"5S 5C 6S 6C 7S 7C 8S 8C", CARD_SET_FOUR_PAIR_SEQUENCE},
      {"JS JC QS QC KS KC AS AC", CARD_SET_FOUR_PAIR_SEQUENCE},
      {"5S 5C 6S 6C 7S 7C 7D 8S", CARD_SET_NONE},
      {"3S 3C 3D 3H 4S", CARD_SET_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(R::getCardSetType(cards(c.set)), c.type) << c.set;
}

TEST_F(RulesTest, OperationsNeverChangeTheCallersList) {
  // The list is deliberately out of order, so a call that sorted its argument in place instead of
  // a copy would make the final comparison fail.
  CardList list = cards("5D 3S 4C 2H");
  const CardList before = list;
  R::getCardSetType(list);
  // Only side effects are checked in this test, so the results of these calls are dropped and the
  // type passed for the list need not allow a win.
  R::checkCanAttackListCards(cards("3H"), CARD_SET_SINGLE, list, CARD_SET_NONE);
  R::getPokerCards(list);
  R::getNextSequencePair(list, 3);
  EXPECT_EQ(list, before);
}

// One play against one table: the mine set must beat the table set as a whole, unlike HandCase,
// where the hand is searched for something that beats it.
struct BeatCase {
  const char* table;
  int tableType;  // -1: the table's own classification
  const char* mine;
  bool beats;
};

// Sets of the same type and length are decided by their top card alone: 3C 4C 5C loses to 3S 4S 5D
// because 5C ranks below 5D, whatever the lower cards are. Chops are the exception to the
// same-type rule and work only against the targets listed, so three consecutive pairs take a
// single 2 but not an ace.
TEST_F(RulesTest, BeatTestFollowsTheSameTypeRuleAndTheChopTable) {
  const BeatCase cases[] = {
      // A single 2 falls to a higher 2 and to every chop.
      {"2S", -1, "2C", true},
      {"2S", -1, "2D", true},
      {"2S", -1, "2H", true},
      {"2S", -1, "3S 3C 4S 4C 5S 5C", true},
      {"2S", -1, "9S 9C 9D 9H", true},
      {"2S", -1, "3S 3C 4S 4C 5S 5C 6S 6C", true},
      {"2H", -1, "2D", false},
      {"AH", -1, "2S", true},
      {"AS", -1, "3S 3C 4S 4C 5S 5C", false},
      // A pair of 2s: not by three consecutive pairs.
      {"2S 2C", -1, "3S 3C 4S 4C 5S 5C", false},
      {"2S 2C", -1, "2D 2H", true},
      {"2S 2C", -1, "9S 9C 9D 9H", true},
      {"2S 2C", -1, "3S 3C 4S 4C 5S 5C 6S 6C", true},
      {"AS AC", -1, "9S 9C 9D 9H", false},
      // Pairs compare their top cards.
      {"7S 7H", -1, "7C 7D", false},
      {"7S 7D", -1, "7C 7H", true},
      {"7S 7D", -1, "8S 8C", true},
      // Runs beat only runs of the same length.
      {"QS KS AS", -1, "QH KH AH", true},
      {"3S 4S 5S", -1, "4S 5S 6S 7S", false},
      {"3S 4S 5S 6S", -1, "5S 6S 7S", false},
      {"3S 4S 5S", -1, "3C 4C 5C", true},
      {"3S 4S 5D", -1, "3C 4C 5C", false},
      {"3S 4S 5S", -1, "9S 9C 9D 9H", false},
      // Four of a kind against three consecutive pairs, and the reverse.
      {"QS QC KS KC AS AC", -1, "3S 3C 3D 3H", true},
      {"9S 9C 9D 9H", -1, "QS QC KS KC AS AC", false},
      {"9S 9C 9D 9H", -1, "10S 10C 10D 10H", true},
      {"9S 9C 9D 9H", -1, "3S 3C 4S 4C 5S 5C 6S 6C", true},
      {"3S 3C 4S 4C 5S 5C 6S 6C", -1, "AS AC AD AH", false},
      {"3S 3C 4S 4C 5S 5C 6S 6C", -1, "3D 3H 4D 4H 5D 5H 6D 6H", true},
      {"3S 3C 4S 4C 5S 5C", -1, "3D 3H 4D 4H 5D 5H", true},
      // Nothing takes three 2s.
      {"2S 2C 2D", -1, "9S 9C 9D 9H", false},
      {"2S 2C 2D", -1, "3S 3C 4S 4C 5S 5C 6S 6C", false},
      // An empty table with type 0 accepts any set; a non-empty one with type 0 none.
      {"", 0, "3S", true},
      {"", 0, "3S 4S 5S", true},
      {"", 1, "3S", false},
      {"5S", 0, "6S", false},
      {"5S", -1, "", false},
      {"5S", -1, "6S 8S", false},
  };
  for (const BeatCase& c : cases) {
    const CardList table = cards(c.table);
    const CardList mine = cards(c.mine);
    // A type of zero or more is passed on as given, which lets a row pair a table with a type that
    // does not match its cards. The played set is always classified from its cards, so 6S 8S
    // arrives as no set and loses even though both cards outrank 5S.
    const int tableType = c.tableType >= 0 ? c.tableType : R::getCardSetType(table);
    EXPECT_EQ(R::checkCanAttackListCards(table, tableType, mine, R::getCardSetType(mine)), c.beats)
        << "[" << c.table << "] by [" << c.mine << "]";
  }
}

// True means the first list is the weaker one: 4S is below 4H, so the first check holds, and
// swapping those two cards turns it false. Lists of different length, and two empty lists, give
// false.
TEST_F(RulesTest, ComparePowerWithSameSizeListsLooksAtTheLastCards) {
  EXPECT_TRUE(R::comparePowerWithSameSizeListCard(cards("3S 4S"), cards("3C 4H")));
  EXPECT_FALSE(R::comparePowerWithSameSizeListCard(cards("3S 4H"), cards("3C 4S")));
  EXPECT_FALSE(R::comparePowerWithSameSizeListCard(cards("3S"), cards("3C 4H")));
  EXPECT_FALSE(R::comparePowerWithSameSizeListCard({}, {}));
}

// Pairs overlap, because each card is matched with the next one of its rank: three 3s give 3S 3C
// and 3C 3D. Four 9s therefore give three pairs, not the six possible combinations.
TEST_F(RulesTest, PairListPairsEachCardWithItsFirstLaterPartner) {
  const PairList pairs = R::getListPairCards(cards("3S 3C 3D 4S 5S 5H"));
  // An assertion that ends the test is needed here, because the lines below index into the list.
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(names(pairs[0]), "3S 3C");
  EXPECT_EQ(names(pairs[1]), "3C 3D");
  EXPECT_EQ(names(pairs[2]), "5S 5H");
  EXPECT_EQ(R::getListPairCards(cards("9S 9C 9D 9H")).size(), 3u);
}

TEST_F(RulesTest, ConsecutivePairSearchTakesTheHighestOfAStretchAndTheLowerOfTwo) {
  // Four consecutive pairs hold two candidates of length three, 3 to 5 and 4 to 6, and the higher
  // one is returned.
  EXPECT_EQ(names(R::getNextSequencePair(cards("3S 3C 4S 4C 5S 5C 6S 6C"), 3)), "4S 4C 5S 5C 6S 6C");
  // With two separate stretches the lower one wins, so the result is not always the strongest in
  // the hand. Code that needs the strongest must not rely on this search alone.
  EXPECT_EQ(names(R::getNextSequencePair(cards("3S 3C 4S 4C 5S 5C 8S 8C 9S 9C 10S 10C"), 3)),
            "3S 3C 4S 4C 5S 5C");
  EXPECT_TRUE(R::getNextSequencePair(cards("3S 3C 4S 4C 6S 6C"), 3).empty());
  EXPECT_TRUE(R::getNextSequencePair(cards("KS KC AS AC 2S 2C"), 3).empty());
}

TEST_F(RulesTest, FourOfAKindAndGreatestGroups) {
  // With two fours of a kind this search returns the lower one, while getStrongestPokerCards below
  // returns the higher one from the same hand.
  EXPECT_EQ(names(R::getPokerCards(cards("5S 5C 5D 5H 9S 9C 9D 9H"))), "5S 5C 5D 5H");
  EXPECT_TRUE(R::getPokerCards(cards("5S 5C 5D 6H")).empty());
  EXPECT_EQ(names(R::getStrongestPokerCards(cards("5S 5C 5D 5H 9S 9C 9D 9H"))), "9S 9C 9D 9H");
  // The second argument is the group size. The lone 9C is passed over because it has no partner,
  // and of the three 7s the two highest suits are taken.
  EXPECT_EQ(names(R::getGreatestPair(cards("3S 3H 7S 7C 7D 9C"), 2)), "7C 7D");
  EXPECT_EQ(names(R::getGreatestPair(cards("3S 3H 7S 7C 7D 9C"), 3)), "7S 7C 7D");
  EXPECT_TRUE(R::getGreatestPair(cards("3S 4H 5S"), 2).empty());
}

TEST_F(RulesTest, StrongestChopHeld) {
  struct Case {
    const char* hand;
    CARD_SET_TYPE chop;
  };
  // The order of preference is four consecutive pairs, then four of a kind, then three consecutive
  // pairs. The first hand holds both of the top two and reports the pairs; without the 6s it falls
  // back to the four 9s.
  const Case cases[] = {
      {"3S 3C 4S 4C 5S 5C 6S 6C 9S 9C 9D 9H", CARD_SET_FOUR_PAIR_SEQUENCE},
      {"3S 3C 4S 4C 5S 5C 9S 9C 9D 9H", CARD_SET_FOUR_OF_A_KIND},
      {"3S 3C 4S 4C 5S 5C 9S", CARD_SET_THREE_PAIR_SEQUENCE},
      {"3S 3C 4S 4C 6S 6C 9S", CARD_SET_NONE},
      {"3S", CARD_SET_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(R::buildMaxPowerCardType(cards(c.hand)), c.chop) << c.hand;
}

// Each rank gives one card to its run, and the top takes the highest suit held: QH replaces QC and
// 5H replaces 5S. The four-card run comes before the three-card one although it was found at
// higher ranks.
TEST_F(RulesTest, RunsOfAHandAreLongestFirstWithTheirTopsRaised) {
  const auto runs = R::getBesListSequenceCards(cards("3S 4S 5S 5H 9C 10C JC QC QH"));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(names(runs[0]), "9C 10C JC QH");
  EXPECT_EQ(names(runs[1]), "3S 4S 5H");
}

TEST_F(RulesTest, UpdateMaxCardKeepsAnExcludedTop) {
  CardList run = cards("4D 5S 6S");
  CardList rest = cards("6D 6H");
  // Both lists are changed in place. The third argument names cards that must stay put, so a run
  // topped by 6S is left alone here even though 6H is available.
  R::updateMaxCardWithBestCards(run, rest, cards("6S"));
  EXPECT_EQ(names(run), "4D 5S 6S");
  // With nothing excluded the top is swapped for the best card of its rank, 6H rather than 6D, and
  // the displaced 6S goes back into the rest, so no card is lost or duplicated.
  R::updateMaxCardWithBestCards(run, rest, {});
  EXPECT_EQ(names(run), "4D 5S 6H");
  EXPECT_EQ(names(rest), "6D 6S");
}

TEST_F(RulesTest, CheapestBeatingRun) {
  // The table comes first and the hand second. 7C already beats 7S, so the run can stay at the
  // same ranks.
  EXPECT_EQ(names(R::getMinAttackSequenceCards(cards("5S 6S 7S"), cards("3C 4C 5C 6C 7C 8C 9C"))),
            "5C 6C 7C");
  // 7C does not beat 7H, so the run has to move up one rank to top out at 8C.
  EXPECT_EQ(names(R::getMinAttackSequenceCards(cards("5S 6S 7H"), cards("3C 4C 5C 6C 7C 8C 9C"))),
            "6C 7C 8C");
  EXPECT_TRUE(R::getMinAttackSequenceCards(cards("9S 10S JS"), cards("3C 4C 5C 6C 7C 8C")).empty());
  // No run goes past the ace, so only a higher ace can win here.
  EXPECT_EQ(names(R::getMinAttackSequenceCards(cards("QS KS AS"), cards("QC KC AH"))), "QC KC AH");
}

struct HandCase {
  const char* hand;
  const char* table;
  bool canBeat;
};

// The hand may hold any number of cards, and the answer is whether some set within it beats the
// table. 3D to 7D fails against 5S 6S 7S 8S because its best four-card run tops out at 7D, while
// 5S 5C 5D 5H succeeds against a pair of 2s as a chop.
TEST_F(RulesTest, HandCanBeatByTableType) {
  const HandCase cases[] = {
      {"3S 5H", "4S", true},
      {"3S 4C", "5S", false},
      {"3S 3C 4S 4C 5S 5C 9H", "2S", true},
      {"3S 4S 5S", "2S", false},
      {"2H", "2S", true},
      {"9S 9H", "8S 8H", true},
      {"3S 4S 2H", "8S 8H", false},
      {"9C 9H", "9S 9D", true},
      {"9S 9C", "9D 9H", false},
      {"5S 5C 5D 5H", "2S 2C", true},
      {"3S 3C 4S 4C 5S 5C", "2S 2C", false},
      {"8S 8C 8D", "7S 7C 7D", true},
      {"6S 6C 6D", "7S 7C 7D", false},
      {"6C 7C 8C", "5S 6S 7S", true},
      {"5C 6C 7C", "5S 6S 7S", true},
      {"4H 5H 6H", "5S 6S 7S", false},
      {"5H 6H 7D", "5S 6S 7H", false},
      {"3D 4D 5D 6D 7D", "5S 6S 7S 8S", false},
      {"QH KH AH", "QS KS AS", true},
      {"3S 3C 4S 4C 5S 5C", "6S 6C 7S 7C 8S 8C", false},
      {"9S 9C 10S 10C JS JC", "6S 6C 7S 7C 8S 8C", true},
      {"3S 3C 3D 3H", "6S 6C 7S 7C 8S 8C", true},
      {"4D 4H 5D 5H 6D 6H 7D 7H", "3S 3C 4S 4C 5S 5C 6S 6C", true},
      {"3D 3H 4D 4H 5D 5H 6D 6H", "3S 3C 4S 4C 5S 5C 6S 6C", true},
      {"JS JC QS QC KS KC", "3S 3C 4S 4C 5S 5C 6S 6C", false},
      {"5S 5C 5D 5H", "7S 7C 7D 7H", false},
      {"3S 3C 4S 4C 5S 5C 6S 6C", "7S 7C 7D 7H", true},
  };
  for (const HandCase& c : cases) {
    const CardList table = cards(c.table);
    EXPECT_EQ(R::canCardsAttack(cards(c.hand), table, R::getCardSetType(table)), c.canBeat)
        << "[" << c.hand << "] against [" << c.table << "]";
  }
  // A table with no type gives false even when the hand holds a 2, and so does an empty hand.
  EXPECT_FALSE(R::canCardsAttack(cards("2H"), cards("3S"), CARD_SET_NONE));
  EXPECT_FALSE(R::canCardsAttack({}, cards("3S"), CARD_SET_SINGLE));
}

// A false answer disables the play button, so the hand's strongest set is what counts.
TEST_F(RulesTest, HandCanBeatComparesTheStrongestFourOfAKindAndTheStrongestStretch) {
  // The fives lose to the sevens and the nines win, so stopping at the lowest four of a kind would
  // give the wrong answer.
  const CardList fours = cards("7S 7C 7D 7H");
  EXPECT_TRUE(R::canCardsAttack(cards("5S 5C 5D 5H 9S 9C 9D 9H"), fours, CARD_SET_FOUR_OF_A_KIND));
  // The hand has two stretches, 3 to 5 and 8 to 10. getNextSequencePair prefers the lower one,
  // whose top 5C loses to 8C, so the answer must come from the upper stretch.
  const CardList pairs = cards("6S 6C 7S 7C 8S 8C");
  EXPECT_TRUE(
      R::canCardsAttack(cards("3S 3C 4S 4C 5S 5C 8D 8H 9D 9H 10D 10H"), pairs, CARD_SET_THREE_PAIR_SEQUENCE));
  // The top of the strongest stretch is its highest suit.
  EXPECT_TRUE(R::canCardsAttack(cards("6D 6H 7D 7H 8D 8H"), cards("6S 6C 7S 7C 8S 8C"),
                                CARD_SET_THREE_PAIR_SEQUENCE));
}

// Four consecutive pairs can be played over a single 2, a pair of 2s, three consecutive pairs,
// four of a kind, or a lower set of four consecutive pairs, but not over aces or a run.
TEST_F(RulesTest, FourPairChopOutOfTurn) {
  const CardList held = cards("3S 3C 4S 4C 5S 5C 6S 6C KH");
  ASSERT_TRUE(R::hasPokerNextSequence(held));
  // There are four pairs here as well, but the missing 6s break the chain.
  EXPECT_FALSE(R::hasPokerNextSequence(cards("3S 3C 4S 4C 5S 5C 7S 7C")));
  struct Case {
    const char* table;
    bool chops;
  };
  // Against another four consecutive pairs the top card decides: the held set ends in 6C, which is
  // below 6H.
  const Case cases[] = {
      {"2S", true},
      {"AS", false},
      {"2S 2D", true},
      {"AS AD", false},
      {"9S 9C 10S 10C JS JC", true},
      {"9S 9C 9D 9H", true},
      {"3D 3H 4D 4H 5D 5H 6D 6H", false},
      {"7S 8S 9S", false},
  };
  for (const Case& c : cases) {
    const CardList table = cards(c.table);
    EXPECT_EQ(R::canPokerNextSequenceAttack(held, table, R::getCardSetType(table)), c.chops) << c.table;
  }
  // The winning side of the same comparison: 7H is above 6C.
  const CardList higher = cards("4D 4H 5D 5H 6D 6H 7D 7H");
  EXPECT_TRUE(
      R::canPokerNextSequenceAttack(higher, cards("3S 3C 4S 4C 5S 5C 6S 6C"), CARD_SET_FOUR_PAIR_SEQUENCE));
}

}  // namespace
}  // namespace TienLenMienNam
