// The Sâm card rules: the three orders, runs in power and raw order, classification, the beat
// test, and the searches the hand-level tests and hints build on.
#include <gtest/gtest.h>

#include "games/cards/CardText.h"
#include "games/sam/SamRules.h"

namespace Sam {
namespace {

using R = SamRules;
using cardtext::names;

class RulesTest : public ::testing::Test {
 protected:
  // One deck serves a whole test, and the same text has to give the same Card pointer each time:
  // lists and search results are compared by pointer, for example with card("3S").
  cardtext::Deck deck;
  CardList cards(const std::string& text) { return deck.list(text); }
  Card* card(const std::string& text) { return deck.card(text); }
};

TEST_F(RulesTest, TheThreeOrdersOfSingleCards) {
  struct Case {
    const char* a;
    const char* b;
    bool weaker;          // power order with suits
    bool weakerByNumber;  // power order of numbers only
    bool lowerId;         // raw order
  };
  // By power the 3 is lowest and the 2 highest, with the ace just below it; by raw order the ace
  // is 1 and the king 13. So KH is weaker than AS by power but not lower by id, and 2H against 3S
  // is the reverse. Suit breaks ties, as 3S below 3C, except in the order of numbers only. A card
  // against itself gives false in all three, as a sort comparator must.
  const Case cases[] = {
      {"3S", "3C", true, false, true},   {"3H", "3D", false, false, false}, {"3H", "4S", true, true, true},
      {"KH", "AS", true, true, false},   {"AS", "KH", false, false, true},  {"AH", "2S", true, true, true},
      {"2S", "AH", false, false, false}, {"2D", "2H", true, false, true},   {"10H", "JS", true, true, true},
      {"2H", "3S", false, false, true},  {"AS", "AS", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(R::shortByPowerCardPriority(card(c.a), card(c.b)), c.weaker) << c.a << " vs " << c.b;
    EXPECT_EQ(R::shortByPowerCardPriorityIgnoreType(card(c.a), card(c.b)), c.weakerByNumber)
        << c.a << " vs " << c.b;
    EXPECT_EQ(R::shortByCardId(card(c.a), card(c.b)), c.lowerId) << c.a << " vs " << c.b;
  }
}

TEST_F(RulesTest, RunStepInEachOrder) {
  struct Case {
    const char* a;
    const char* b;
    bool byPower;
    bool byId;
  };
  // The two orders break at different places. King to ace is a step by power only; ace to 2 and 2
  // to 3 are steps by id only. King to 2 is a step in neither, so no run can skip the ace. Suits
  // play no part, and equal numbers are no step.
  const Case cases[] = {
      {"3S", "4H", true, true},   {"QD", "KD", true, true},   {"KH", "AS", true, false},
      {"AS", "2S", false, true},  {"2S", "3S", false, true},  {"KS", "2S", false, false},
      {"3S", "5S", false, false}, {"4S", "3S", false, false}, {"5S", "5C", false, false},
      {"AS", "AC", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(R::isNextSequenceCard(card(c.a), card(c.b), SORT_BY_POWER), c.byPower)
        << c.a << " then " << c.b;
    EXPECT_EQ(R::isNextSequenceCard(card(c.a), card(c.b), SORT_BY_ID), c.byId) << c.a << " then " << c.b;
    // Order value 7 is neither of the two known orders, and the answer must be false rather than a
    // fallback to one of them.
    EXPECT_FALSE(R::isNextSequenceCard(card(c.a), card(c.b), 7)) << "no order: no run";
  }
}

TEST_F(RulesTest, RunsInEitherOrderAndTheirNaturalOrder) {
  struct Case {
    const char* cards;
    bool byPower;
    bool byId;
    const char* natural;  // after orderSequence
  };
  // A run needs three cards with distinct, adjacent numbers, in whatever order they are given.
  // Runs from 3 up to the king hold in both orders, where the two agree. A run that holds by power
  // only, such as Q-K-A, is laid out by power. The rest end up in raw order, including lists that
  // are no run: AS KD QH 2C becomes AS 2C QH KD.
  const Case cases[] = {
      {"3S 2C AD", false, true, "AD 2C 3S"},
      {"4H 3S 2C", false, true, "2C 3S 4H"},
      {"AH KS QC", true, false, "QC KS AH"},
      {"AS KD QH JC 10S", true, false, "10S JC QH KD AS"},
      {"5H 3S AD 4C 2C", false, true, "AD 2C 3S 4C 5H"},
      {"7C 5S 6D", true, true, "5S 6D 7C"},
      {"KS AD 2C", false, false, "AD 2C KS"},
      {"AS KD QH 2C", false, false, "AS 2C QH KD"},
      {"2S AC KH", false, false, "AC 2S KH"},
      {"3S 4S", false, false, "3S 4S"},
      {"3S 3C 4S 5S", false, false, "3S 3C 4S 5S"},
  };
  for (const Case& c : cases) {
    const CardList list = cards(c.cards);
    EXPECT_EQ(R::checkListIsASequence(list, SORT_BY_POWER), c.byPower) << c.cards;
    EXPECT_EQ(R::checkListIsASequence(list, SORT_BY_ID), c.byId) << c.cards;
    // Without an order the check accepts a run in either one.
    EXPECT_EQ(R::checkListIsASequence(list), c.byPower || c.byId) << c.cards;
    // orderSequence() sorts its argument in place, so it works on a copy and leaves the list for
    // the other checks.
    CardList ordered = list;
    R::orderSequence(ordered);
    EXPECT_EQ(names(ordered), c.natural) << c.cards;
  }
  // Another order value reads the list as it stands and finds no step.
  EXPECT_FALSE(R::checkListIsASequence(cards("3S 4S 5S"), 9));
}

TEST_F(RulesTest, ClassifiesEverySetType) {
  struct Case {
    const char* set;
    CARD_SET_TYPE type;
  };
  // Equal numbers make a pair, triple or four by their count, and runs start at three cards. The
  // ace may open a run (A-2-3) or close one (Q-K-A) but cannot sit in the middle, so K-A-2 is no
  // set. One odd card spoils a set: four threes with a 4 give CARD_SET_NONE.
  const Case cases[] = {
      {"", CARD_SET_NONE},
      {"3S", CARD_SET_SINGLE},
      {"2H", CARD_SET_SINGLE},
      {"3S 3H", CARD_SET_PAIR},
      {"3S 4S", CARD_SET_NONE},
      {"7S 7C 7D", CARD_SET_TRIPLE},
      {"9S 9C 9D 9H", CARD_SET_FOUR_OF_A_KIND},
      {"5D 3S 4C", CARD_SET_SEQUENCE},
      {"AS 2S 3S", CARD_SET_SEQUENCE},
      {"2S 3C 4D", CARD_SET_SEQUENCE},
      {"QS KS AS", CARD_SET_SEQUENCE},
      {"10S JC QD KH AS", CARD_SET_SEQUENCE},
      {"AS 2C 3D 4H 5S 6C 7D 8H 9S 10C", CARD_SET_SEQUENCE},
      {"KS AS 2S", CARD_SET_NONE},
      {"AS KD QH 2C", CARD_SET_NONE},
      {"2S AC KH", CARD_SET_NONE},
      // No set of consecutive pairs in Sâm.
      {"3S 3C 4S 4C 5S 5C", CARD_SET_NONE},
      {"3S 3C 4S 4C 5S 5C 6S 6C", CARD_SET_NONE},
      {"3S 3C 3D 3H 4S", CARD_SET_NONE},
      {"3S 4S 4C 5S", CARD_SET_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(R::getCardSetType(cards(c.set)), c.type) << c.set;
}

TEST_F(RulesTest, OperationsNeverChangeTheCallersList) {
  // The list is unsorted on purpose. A function that sorted its argument instead of a copy would
  // change the order, and the last comparison would show it.
  CardList list = cards("5D 3S 4C 2H AS");
  const CardList before = list;
  R::getCardSetType(list);
  R::checkListIsASequence(list);
  R::checkCanAttackListCards(cards("3H"), CARD_SET_SINGLE, list, CARD_SET_NONE);
  R::comparePowerWithSameSizeListCardIgnoreType(list, list);
  R::getPokerCards(list);
  R::getListSequenceCards(list, SORT_BY_ID);
  R::buildLongestSequence(list, list[1], SORT_BY_POWER);
  R::getMinAttackSequenceCards(cards("3D 4D 5S"), list, {list[0]});
  R::isExistAttackSequenceCards(cards("3D 4D 5S"), list);
  R::canCardsAttack(list, cards("3D 4D 5S"), CARD_SET_SEQUENCE);
  EXPECT_EQ(list, before);
}

// Sets are compared by number only; four of a kind is the one set that beats another kind.
TEST_F(RulesTest, BeatTest) {
  struct Case {
    const char* table;
    CARD_SET_TYPE tableType;
    const char* mine;
    bool beats;
  };
  // A four beats a single 2 but not a single ace, a pair of twos or a run, so it is no general
  // trump. Runs must have equal length and are decided by their top card in natural order: 2-3-4
  // beats A-2-3 because 4 beats 3, the ace being low there, while Q-K-A beats J-Q-K because the
  // ace is high. Fours compare with each other by power, so twos beat aces.
  const Case cases[] = {
      {"2S", CARD_SET_SINGLE, "2H", false},
      {"2S", CARD_SET_SINGLE, "5S 5C 5D 5H", true},
      {"2H", CARD_SET_SINGLE, "3S 3C 3D 3H", true},
      {"AH", CARD_SET_SINGLE, "2S", true},
      {"AS", CARD_SET_SINGLE, "AH", false},
      {"AS", CARD_SET_SINGLE, "5S 5C 5D 5H", false},
      {"KH", CARD_SET_SINGLE, "AS", true},
      {"KH", CARD_SET_SINGLE, "2S", true},
      {"KH", CARD_SET_SINGLE, "QH", false},
      {"7S 7C", CARD_SET_PAIR, "7D 7H", false},
      {"7S 7C", CARD_SET_PAIR, "8S 8C", true},
      {"7S 7C", CARD_SET_PAIR, "2S 2C", true},
      {"2S 2C", CARD_SET_PAIR, "2D 2H", false},
      {"2S 2C", CARD_SET_PAIR, "5S 5C 5D 5H", false},
      {"2S 2C 2D", CARD_SET_TRIPLE, "AS AC AD", false},
      {"2S 2C 2D", CARD_SET_TRIPLE, "5S 5C 5D 5H", false},
      {"8S 8C 8D", CARD_SET_TRIPLE, "9S 9C 9D", true},
      {"AS 2C 3D", CARD_SET_SEQUENCE, "2S 3C 4D", true},
      {"2S 3C 4D", CARD_SET_SEQUENCE, "3S 4C 5D", true},
      {"2S 3C 4D", CARD_SET_SEQUENCE, "AS 2C 3D", false},
      {"QS KC AD", CARD_SET_SEQUENCE, "JS QC KD", false},
      {"JS QC KD", CARD_SET_SEQUENCE, "QD KH AS", true},
      {"3S 4C 5D", CARD_SET_SEQUENCE, "3H 4H 5H", false},
      {"3S 4C 5D", CARD_SET_SEQUENCE, "4S 5C 6D 7H", false},
      {"3S 4C 5D 6H", CARD_SET_SEQUENCE, "7S 8C 9D", false},
      {"AS 2C 3D 4H", CARD_SET_SEQUENCE, "2S 3C 4D 5H", true},
      {"3S 4C 5D", CARD_SET_SEQUENCE, "5S 5C 5D 5H", false},
      {"5S 5C 5D 5H", CARD_SET_FOUR_OF_A_KIND, "6S 6C 6D 6H", true},
      {"6S 6C 6D 6H", CARD_SET_FOUR_OF_A_KIND, "5S 5C 5D 5H", false},
      {"AS AC AD AH", CARD_SET_FOUR_OF_A_KIND, "2S 2C 2D 2H", true},
      // An empty table takes any set; a table with a set but no type takes none.
      {"", CARD_SET_NONE, "3S", true},
      {"", CARD_SET_NONE, "AS 2C 3D", true},
      {"", CARD_SET_SINGLE, "3S", false},
      {"4S", CARD_SET_NONE, "5S", false},
  };
  for (const Case& c : cases) {
    const CardList mine = cards(c.mine);
    // The type of the played set is derived from its cards, but the table's type is passed
    // separately. That is how the last two cases can pair an empty table with a type, or a card
    // with none.
    EXPECT_EQ(R::checkCanAttackListCards(cards(c.table), c.tableType, mine, R::getCardSetType(mine)), c.beats)
        << c.mine << " on " << c.table;
  }
  // An empty play is refused even when it claims a type, and a real card is refused when its type
  // is CARD_SET_NONE.
  EXPECT_FALSE(R::checkCanAttackListCards(cards("3S"), CARD_SET_SINGLE, {}, CARD_SET_SINGLE));
  EXPECT_FALSE(R::checkCanAttackListCards(cards("3S"), CARD_SET_SINGLE, cards("5S"), CARD_SET_NONE));
}

TEST_F(RulesTest, SameSizeComparisonReadsRunsInTheirNaturalOrder) {
  // The result is true when the first list is weaker. The second list here is really 2-3-4, given
  // out of order, so the top cards 3 and 4 are compared.
  EXPECT_TRUE(R::comparePowerWithSameSizeListCardIgnoreType(cards("AS 2C 3D"), cards("3S 4C 2D")));
  // Compared by power alone, the 2 would win for the second run. Read naturally its top card is 4,
  // which does not beat the ace.
  EXPECT_FALSE(R::comparePowerWithSameSizeListCardIgnoreType(cards("QS KC AD"), cards("2S 3C 4D")));
  EXPECT_FALSE(R::comparePowerWithSameSizeListCardIgnoreType(cards("7S 7C"), cards("7D 7H")));
  // Lists of different sizes are not comparable, so three eights do not count as stronger than two
  // sevens.
  EXPECT_FALSE(R::comparePowerWithSameSizeListCardIgnoreType(cards("7S 7C"), cards("8D 8H 8S")));
  EXPECT_FALSE(R::comparePowerWithSameSizeListCardIgnoreType({}, {}));
}

TEST_F(RulesTest, FourOfAKindSearches) {
  const CardList hand = cards("3S 5S 5C 5D 5H 9S 9C 9D 9H 2S");
  // Without further arguments the search returns the lowest four. The strongest one has a function
  // of its own.
  EXPECT_EQ(names(R::getPokerCards(hand)), "5S 5C 5D 5H");
  EXPECT_EQ(names(R::getStrongestPokerCards(hand)), "9S 9C 9D 9H");
  // The required card does not steer the search, it filters the result: 5D is in the first four
  // and keeps it, while 9D is not and empties it, although the nines are a four too.
  EXPECT_EQ(names(R::getPokerCards(hand, {card("5D")})), "5S 5C 5D 5H");
  EXPECT_TRUE(R::getPokerCards(hand, {card("9D")}).empty());  // only the first four is offered
  EXPECT_TRUE(R::getPokerCards(cards("3S 3C 3D 4S 4C")).empty());
  EXPECT_EQ(R::buildMaxPowerCardType(hand), CARD_SET_FOUR_OF_A_KIND);
  // Three equal cards are not enough: this function gives CARD_SET_NONE for a hand whose best set
  // is a triple.
  EXPECT_EQ(R::buildMaxPowerCardType(cards("3S 3C 3D 4S")), CARD_SET_NONE);
  // The first card leaves the search alone: a number split around it is still found.
  EXPECT_EQ(names(R::getPokerCards(cards("4S 3S 4C 4D 4H"))), "4S 4C 4D 4H");
}

TEST_F(RulesTest, GreatestPairAndTripleComeTopCardFirst) {
  // The list is sorted by power before the search. The result then comes from the top down, so the
  // aces read AH AS.
  const CardList hand = R::sortByPower(cards("3S 3H 8S 8C 8H KD AS AH 2C"));
  EXPECT_EQ(names(R::getGreatestPair(hand, 2)), "AH AS");
  // The second argument is the number of equal cards wanted. The two aces are too few for 3, so
  // the search goes on down to the eights.
  EXPECT_EQ(names(R::getGreatestPair(hand, 3)), "8H 8C 8S");
  EXPECT_TRUE(R::getGreatestPair(R::sortByPower(cards("3S 4S 5S")), 2).empty());
  EXPECT_TRUE(R::getGreatestPair(hand, 0).empty());
}

TEST_F(RulesTest, RunsOfAListInOneOrder) {
  // The ace takes part in both results: by power it closes 9-10-J-Q-K-A, by id it opens A-2-3-4-5.
  // By power the 2 follows nothing and drops out. Of the two threes the run takes 3D, since a run
  // holds one card of a number. The gap between 5 and 9 splits the hand into two runs.
  const CardList hand = cards("AS 2C 3D 3H 4S 5C 9S 10S JD QD KH");
  std::vector<std::string> byPower, byId;
  for (const CardList& run : R::getListSequenceCards(hand, SORT_BY_POWER)) byPower.push_back(names(run));
  for (const CardList& run : R::getListSequenceCards(hand, SORT_BY_ID)) byId.push_back(names(run));
  EXPECT_EQ(byPower, (std::vector<std::string>{"3D 4S 5C", "9S 10S JD QD KH AS"}));
  EXPECT_EQ(byId, (std::vector<std::string>{"AS 2C 3D 4S 5C", "9S 10S JD QD KH"}));
  EXPECT_TRUE(R::getListSequenceCards(cards("3S 5S 7S 9S"), SORT_BY_POWER).empty());
}

TEST_F(RulesTest, LongestRunThroughAnAnchor) {
  const CardList hand = cards("3S 3H 4C 5D 6S 6H");
  // The run grows from the anchor in both directions. Where a number occurs twice, as 3 and 6 do
  // here, the lower suit is taken.
  EXPECT_EQ(names(R::buildLongestSequence(hand, card("5D"), SORT_BY_POWER)), "3S 4C 5D 6S");
  const CardList low = cards("AS AH 2C 3D KS QH");
  EXPECT_EQ(names(R::buildLongestSequence(low, card("2C"), SORT_BY_ID)), "AS 2C 3D");
  EXPECT_TRUE(R::buildLongestSequence(low, card("2C"), SORT_BY_POWER).empty());
  // The anchor itself is kept: AH stays in the run, although AS comes first in the choice for
  // other anchors, as the run through 2C shows.
  EXPECT_EQ(names(R::buildLongestSequence(low, card("AH"), SORT_BY_POWER)), "QH KS AH");
  EXPECT_TRUE(R::buildLongestSequence(hand, card("KD"), SORT_BY_POWER).empty());  // not in the list
  // 3-4 is a step but only two cards long, so the result is empty and not a partial run.
  EXPECT_TRUE(R::buildLongestSequence(cards("3S 4S 7S"), card("3S"), SORT_BY_POWER).empty());
}

TEST_F(RulesTest, RunsHoldingRequiredCardsExchangeTheirNumber) {
  const CardList hand = cards("3S 3H 4C 5D 6S 6H");
  // The run through 5D would start with 3S. Because 3H is required, it replaces the card of the
  // same number, and the run keeps its length.
  EXPECT_EQ(names(R::buildLongestSequence(hand, {card("5D"), card("3H")}, SORT_BY_POWER)), "3H 4C 5D 6S");
  // Both sixes cannot be in one run, so the demand fails as a whole instead of returning a run
  // with one of them.
  EXPECT_TRUE(R::buildLongestSequence(hand, {card("5D"), card("6S"), card("6H")}, SORT_BY_POWER).empty());
  EXPECT_TRUE(R::buildLongestSequence(hand, {}, SORT_BY_POWER).empty());

  CardList run = cards("3S 4C 5D");
  // The run has no 7, so there is no card to exchange with 7H, and the function reports failure.
  EXPECT_FALSE(R::checkAndExchangeCardWithSameCardValue(run, {card("7H")}));
  // The last argument lists cards to leave out. 3H would be the greater one, but with it excluded
  // 3S remains.
  EXPECT_EQ(R::getGreatestCardWithNumber(3, cards("3S 3H 4C"), {card("3H")}), card("3S"));
  EXPECT_EQ(R::getGreatestCardWithNumber(9, cards("3S 3H 4C"), {}), nullptr);

  // Both orders, power first: A-2-3-4 and nothing in power order through the 2.
  std::vector<std::string> runs;
  for (const CardList& found : R::getListSequenceCards(cards("AS 2C 3D 4H KS"), {card("2C")}))
    runs.push_back(names(found));
  EXPECT_EQ(runs, (std::vector<std::string>{"AS 2C 3D 4H"}));
  runs.clear();
  // Through 4H there is one run in each order. By power it starts at 3, because ace and 2 lie at
  // the other end; by id it starts at the ace. Both are returned, although the first is contained
  // in the second.
  for (const CardList& found : R::getListSequenceCards(cards("AS 2C 3D 4H 5S"), {card("4H")}))
    runs.push_back(names(found));
  EXPECT_EQ(runs, (std::vector<std::string>{"3D 4H 5S", "AS 2C 3D 4H 5S"}));
}

TEST_F(RulesTest, CheapestBeatingRunTriesTheRawRunFirst) {
  struct Case {
    const char* table;
    const char* hand;
    const char* required;
    const char* answer;
  };
  // The answer has the table's length, beats it, and holds the required card. For J-Q-K on the
  // table the one stronger window is Q-K-A, so requiring QD works and requiring 10S gives nothing.
  // A-2-3 is beaten by 2-3-4 in raw order, or by Q-K-A in power order when the required king rules
  // out the low run. Nothing beats Q-K-A, an equal run does not count, and an empty table gives no
  // answer.
  const Case cases[] = {
      {"3S 4C 5D", "AS 2C 3D 4H 5S 6S 7S", "4H", "4H 5S 6S"},
      {"AS 2C 3D", "AH 2S 3H 4C KS", "3H", "2S 3H 4C"},
      {"AS 2C 3D", "QS KS AD 3H", "KS", "QS KS AD"},
      {"JS QC KD", "10S JC QD KH AS", "QD", "QD KH AS"},
      {"JS QC KD", "10S JC QD KH AS", "10S", ""},
      {"QS KC AD", "JS QD KH AH", "KH", ""},
      {"3S 4C 5D 6H", "4S 5C 6D 7H", "5C", "4S 5C 6D 7H"},
      {"3S 4C 5D 6H", "4S 5C 6D", "5C", ""},
      {"3S 4C 5D", "3H 4H 5H", "4H", ""},
      {"", "3H 4H 5H", "4H", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        names(R::getMinAttackSequenceCards(cards(c.table), R::sortByPower(cards(c.hand)), cards(c.required))),
        c.answer)
        << c.table << " / " << c.hand << " / " << c.required;
  }
  // The callback sees each window of the table's length before it is judged. Four cards against a
  // run of three give 4 - 3 + 1 = 2 windows, and 3H 4H 5H is reported although it neither beats
  // the table nor holds 6C.
  std::vector<std::string> windows;
  R::getMinAttackSequenceCards(cards("3S 4C 5D"), cards("3H 4H 5H 6C"), {card("6C")},
                               [&](const char* label, const CardList& window) {
                                 EXPECT_STREQ(label, "listSameSizeSequence");
                                 windows.push_back(names(window));
                               });
  EXPECT_EQ(windows, (std::vector<std::string>{"3H 4H 5H", "4H 5H 6C"}));
}

TEST_F(RulesTest, AnyBeatingRun) {
  // The run 3 to 7 is longer than the table's, but a part of it, such as 5-6-7, is enough.
  EXPECT_TRUE(R::isExistAttackSequenceCards(cards("4S 5C 6D"), cards("3H 4H 5H 6H 7C")));
  EXPECT_TRUE(R::isExistAttackSequenceCards(cards("AS 2C 3D"), cards("AH 2H 3H 4C")));
  // With 2-3-4 on the table the best window of this hand is 2-3-4 again, and equal is not
  // stronger. Against A-2-3 the same window wins.
  EXPECT_FALSE(R::isExistAttackSequenceCards(cards("2S 3C 4D"), cards("AH 2H 3H 4C")));
  EXPECT_FALSE(R::isExistAttackSequenceCards(cards("QS KC AD"), cards("10H JH QH KC")));
  // Three high cards cannot answer a run of four, however strong they are.
  EXPECT_FALSE(R::isExistAttackSequenceCards(cards("3S 4C 5D 6H"), cards("7H 8H 9H")));
  EXPECT_FALSE(R::isExistAttackSequenceCards({}, cards("7H 8H 9H")));
}

// What the play button is set from: whether some set of the hand beats the table.
TEST_F(RulesTest, HandCanBeat) {
  struct Case {
    const char* hand;
    const char* table;
    CARD_SET_TYPE tableType;
    bool canBeat;
  };
  // The sets of the hand are tried against the table's type, with a four as the extra answer to a
  // single 2. An empty table gives false here, although checkCanAttackListCards() lets any set
  // open it, so this function cannot decide whether a player may lead. An empty hand and a table
  // without a type also give false.
  const Case cases[] = {
      {"3S 9H KD", "KH", CARD_SET_SINGLE, false},
      {"3S 9H AD", "KH", CARD_SET_SINGLE, true},
      {"3S 4H 2D", "2S", CARD_SET_SINGLE, false},
      {"8S 8C 8D 8H 3S", "2S", CARD_SET_SINGLE, true},
      {"8S 8C 8D 8H 3S", "2S 2C", CARD_SET_PAIR, false},
      {"7D 7H 3S", "7S 7C", CARD_SET_PAIR, false},
      {"7D 9S 9H", "7S 7C", CARD_SET_PAIR, true},
      {"3S 4S 5S", "7S 7C", CARD_SET_PAIR, false},
      {"AS AC AD 2S 2C", "2D 2H 2S", CARD_SET_TRIPLE, false},
      {"9S 9C 9D 3S", "8S 8C 8D", CARD_SET_TRIPLE, true},
      {"3H 4H 5H 6H 7C", "4S 5C 6D", CARD_SET_SEQUENCE, true},
      {"AH 2H 3H", "AS 2C 3D", CARD_SET_SEQUENCE, false},
      {"2H 3H 4S", "AS 2C 3D", CARD_SET_SEQUENCE, true},
      {"10H JH QH KH AH", "QS KC AD", CARD_SET_SEQUENCE, false},
      // The hand's strongest four of a kind is compared, not its lowest.
      {"5S 5C 5D 5H 9S 9C 9D 9H", "7S 7C 7D 7H", CARD_SET_FOUR_OF_A_KIND, true},
      {"5S 5C 5D 5H 6S", "7S 7C 7D 7H", CARD_SET_FOUR_OF_A_KIND, false},
      {"3S 4S", "", CARD_SET_NONE, false},
      {"", "3S", CARD_SET_SINGLE, false},
      {"3S 4S", "3D", CARD_SET_NONE, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::canCardsAttack(cards(c.hand), cards(c.table), c.tableType), c.canBeat)
        << c.hand << " on " << c.table;
}

}  // namespace
}  // namespace Sam
