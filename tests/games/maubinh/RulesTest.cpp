// The Mậu Binh rules on the cases their definitions name: the card orders, runs in both
// orders, groups, the classes of rows, the special hands, the comparisons and the grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cards.h"
#include "games/maubinh/CommonConstant.h"

namespace MauBinh {
namespace {

using C = CommonConstant;
using mbcards::names;

// Each TEST_F gets a fresh fixture, so the deck and its cards live for one test. The lists hold
// Card pointers, and a list must not outlive the fixture that made it.
class RulesTest : public ::testing::Test {
 protected:
  mbcards::Deck deck;
  CardList cards(const std::string& text) { return deck.list(text); }
  Card* card(const std::string& token) { return deck.card(token); }
};

// Suits play no part here: 9S against 9H is not weaker in either direction and compares as 0. The
// ace ranks above the king, so AS against 2C gives -1.
TEST_F(RulesTest, ThePowerOrderPutsTheAceHighAndIgnoresSuits) {
  struct Case {
    const char *a, *b;
    // True exactly where compared is 1. Equal numbers give false both ways, as a sort predicate
    // needs.
    bool weaker;  // shortByPowerCardPriority(a, b)
    // The sign tells which side is stronger: 1 for the second card, -1 for the first. KH against
    // AS is 1 because the ace wins. The comparisons of whole rows further down use the same sign.
    int compared;
  };
  const Case cases[] = {
      {"2S", "3S", true, 1},  {"KH", "AS", true, 1},   {"AS", "KH", false, -1}, {"AS", "2C", false, -1},
      {"2C", "AS", true, 1},  {"9S", "9H", false, 0},  {"9H", "9S", false, 0},  {"AS", "AH", false, 0},
      {"10D", "JC", true, 1}, {"QS", "JS", false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(C::shortByPowerCardPriority(card(c.a), card(c.b)), c.weaker) << c.a << " " << c.b;
    EXPECT_EQ(C::compareTwoCards(card(c.a), card(c.b)), c.compared) << c.a << " " << c.b;
  }
  // By id the ace is the lowest number and the suit breaks ties, so AH comes before 2S and 7S
  // before 7C. This is the opposite end for the ace from the power order above.
  EXPECT_TRUE(C::shortByCardId(card("AH"), card("2S")));
  EXPECT_TRUE(C::shortByCardId(card("7S"), card("7C")));
  EXPECT_FALSE(C::shortByCardId(card("KS"), card("AS")));
}

// The second card must be exactly one step above the first in the given order. Ace to two is a
// step only by id and king to ace only by power, while 5 to 6 is a step in both. An order value
// that is neither constant, such as 2, gives false even for 5S 6S.
TEST_F(RulesTest, TheNextCardOfARunDependsOnTheOrder) {
  struct Case {
    const char *a, *b;
    int order;
    bool next;
  };
  const Case cases[] = {
      {"AS", "2H", SORT_BY_ID, true},
      {"AS", "2H", SORT_BY_POWER, false},
      {"KS", "AH", SORT_BY_POWER, true},
      {"KS", "AH", SORT_BY_ID, false},
      {"5S", "6S", SORT_BY_ID, true},
      {"5S", "6S", SORT_BY_POWER, true},
      {"6S", "5S", SORT_BY_ID, false},
      {"5S", "5H", SORT_BY_ID, false},
      {"5S", "7H", SORT_BY_POWER, false},
      {"5S", "6S", 2, false},
      {"KS", "AH", 2, false},
      {"AS", "KH", SORT_BY_POWER, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(C::isNextSequenceCard(card(c.a), card(c.b), c.order), c.next)
        << c.a << " " << c.b << " " << c.order;
}

// The cards may come unsorted: 5S 3H 4D 6C 2S is still the run 2 to 6. The ace can stand at one
// end only, so K-A-2 fails in both orders. A repeated number or a gap breaks a run, a single card
// counts as one, and all thirteen numbers form a run in both orders.
TEST_F(RulesTest, RunsGoFromAceLowToAceHighAndNeverWrap) {
  struct Case {
    const char* cards;
    bool byId, byPower;
  };
  const Case cases[] = {
      {"AS 2H 3D 4C 5S", true, false},
      {"10S JH QD KC AS", false, true},
      {"5S 3H 4D 6C 2S", true, true},
      {"JS QH KD AC 2S", false, false},
      {"KS AH 2D", false, false},
      {"AS 2H 3D", true, false},
      {"QS KH AD", false, true},
      {"5S", true, true},
      {"5S 5H 6D 7C 8S", false, false},
      {"5S 6H 8D 9C 10S", false, false},
      {"AS 2H 3D 4C 5S 6H 7D 8C 9S 10H JD QC KS", true, true},
      {"AS 2H 3D 4C 5S 6H 7D 8C 9S 10H JD QC QS", false, false},
  };
  for (const Case& c : cases) {
    const CardList list = cards(c.cards);
    EXPECT_EQ(C::checkIsSequence(list, SORT_BY_ID), c.byId) << c.cards;
    EXPECT_EQ(C::checkIsSequence(list, SORT_BY_POWER), c.byPower) << c.cards;
    // Without an order argument either order is enough. For 10S JH QD KC AS the id order puts the
    // ace before the ten and fails, the power order puts it after the king and succeeds, and the
    // default call is true.
    EXPECT_EQ(C::checkIsSequence(list), c.byId || c.byPower) << c.cards;
    EXPECT_EQ(names(list), c.cards);  // the caller's order stays
  }
  // An empty list is no run, although a single card is one.
  EXPECT_FALSE(C::checkIsSequence(CardList{}));
}

TEST_F(RulesTest, SuitsAndColoursOfAList) {
  EXPECT_TRUE(C::checkAllCardIsSameSuit(cards("2H 9H KH")));
  EXPECT_FALSE(C::checkAllCardIsSameSuit(cards("2H 9D KH")));
  EXPECT_TRUE(C::checkAllCardIsSameSuit(cards("7C")));
  // A colour joins two suits: hearts with diamonds here, spades with clubs in the next check.
  EXPECT_TRUE(C::checkAllCardIsSameColor(cards("2H 9D KH AD 3D 4H 5H 6D 7D 8H 10D JD QH")));
  EXPECT_TRUE(C::checkAllCardIsSameColor(cards("2S 9C")));
  EXPECT_FALSE(C::checkAllCardIsSameColor(cards("2S 9C 4D")));
  // Empty lists answer false in both checks, so a caller cannot take "no cards" for a flush or a
  // one-colour hand.
  EXPECT_FALSE(C::checkAllCardIsSameSuit(CardList{}));
  EXPECT_FALSE(C::checkAllCardIsSameColor(CardList{}));
}

// Cards without a partner are dropped, and a list with no partners gives no groups. Size is
// compared before number, so 8S 8H 8D precedes the stronger KS KH; between equal sizes the twos
// precede the aces, because the ace counts as high. Inside a group the cards keep their input
// order: 9D 3H 9S gives 9D 9S, not the id order.
TEST_F(RulesTest, GroupsComeLargerFirstThenWeakerNumberFirst) {
  struct Case {
    const char* cards;
    std::vector<std::string> groups;
  };
  const Case cases[] = {
      {"KS 8S KH 8H 8D", {"8S 8H 8D", "KS KH"}},
      {"KS 2S KH 2H 7C", {"2S 2H", "KS KH"}},
      {"AS AH 2C 2D 9S", {"2C 2D", "AS AH"}},
      {"7S 9S 7H 7D 7C", {"7S 7H 7D 7C"}},
      {"AS AH AD 2S 2H 2D", {"2S 2H 2D", "AS AH AD"}},
      {"AS 3H 9D", {}},
      {"9D 3H 9S", {"9D 9S"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> groups;
    for (const CardList& group : C::getListSameCardValues(cards(c.cards))) groups.push_back(names(group));
    EXPECT_EQ(groups, c.groups) << c.cards;
  }
}

// Straights and flushes need five cards: 9S 10S JS and 9S 10S JS QS are both suited runs, yet stay
// high cards. Groups count at any size, so 7S 7H 9D is a pair. J-Q-K-A-2 is no run, which leaves a
// flush when it is suited and a high card when it is not.
TEST_F(RulesTest, ClassesOfFiveAndThreeCardRows) {
  struct Case {
    const char* cards;
    CARD_SET_TYPE type;
  };
  const Case cases[] = {
      {"AS 2H 3D 4C 5S", CARD_SET_SEQUENCE},
      {"10S JH QD KC AH", CARD_SET_SEQUENCE},
      {"AS 2S 3S 4S 5S", CARD_SET_STRAIGHT_FLUSH},
      {"10H JH QH KH AH", CARD_SET_STRAIGHT_FLUSH},
      {"JS QH KD AC 2S", CARD_SET_HIGH_CARD},
      {"JS QS KS AS 2S", CARD_SET_FLUSH},
      {"2S 5S 9S JS KS", CARD_SET_FLUSH},
      {"8S 8H 8D KS KH", CARD_SET_FULL_HOUSE},
      {"KS KH 8S 8H 8D", CARD_SET_FULL_HOUSE},
      {"7S 7H 7D 7C 9S", CARD_SET_FOUR_OF_A_KIND},
      {"7S 7H 7D 9C 10S", CARD_SET_TRIPLE},
      {"KS KH 2S 2H 7C", CARD_SET_TWO_PAIRS},
      {"KS KH 2S 3H 7C", CARD_SET_PAIR},
      {"KS QH 2S 3H 7C", CARD_SET_HIGH_CARD},
      {"7S 7H 9D", CARD_SET_PAIR},
      {"9S 10S JS", CARD_SET_HIGH_CARD},
      {"QS KH AD", CARD_SET_HIGH_CARD},
      {"9S 9H 9D", CARD_SET_TRIPLE},
      {"9S 10S JS QS", CARD_SET_HIGH_CARD},
  };
  for (const Case& c : cases) EXPECT_EQ(C::getCardSetType(cards(c.cards)), c.type) << c.cards;
}

// A hand can meet several definitions, and the first one tested wins, so changing the order of the
// tests changes results. The dragons ignore the arrangement, as the descending hearts with the ace
// last show, while three flushes and three straights are judged row by row. The top row counts
// there with its three cards, although getCardSetType gives no flush or straight for three.
TEST_F(RulesTest, SpecialHandsAreTestedInTheirOrder) {
  struct Case {
    const char* cards;  // bottom, middle, top
    PERFECT_TYPE type;
  };
  const Case cases[] = {
      {"AS 2H 3D 4C 5S 6H 7D 8C 9S 10H JD QC KS", PERFECT_DRAGON},
      {"KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH", PERFECT_SAME_SUIT_DRAGON},
      // A mixed run of red cards is a dragon before it is one colour.
      {"AH 2D 3H 4D 5H 6D 7H 8D 9H 10D JH QD KH", PERFECT_DRAGON},
      // One colour before three flushes.
      {"2H 5H 7H 9H JH 3D 6D 8D 10D QD 4H 8H KH", PERFECT_SAME_COLOR},
      {"2S 5S 7S 9S JS 3H 6H 8H 10H QH 4C 8C KC", PERFECT_THREE_FLUSHES},
      // Straight flushes are neither flushes nor straights here.
      {"2S 3S 4S 5S 6S 7H 8H 9H 10H JH 2C 5C 9C", PERFECT_NONE},
      {"AH 2S 3H 4D 5C 7H 8D 9C 10S JH QD KC AS", PERFECT_THREE_SEQUENCES},
      {"4S 5H 6D 7C 8S 4H 5D 6C 7S 8H AD 2C 3S", PERFECT_THREE_SEQUENCES},
      {"4S 5H 6D 7C 8S 4H 5D 6C 7S 8H KD AC 2S", PERFECT_NONE},
      {"2S 2H 3S 3H 4S 4H 5S 5H 6S 6H 7S 7H 7D", PERFECT_SIX_PAIRS},
      {"2S 2H 3S 3H 4S 4H 5S 5H 9S 9H 9D 9C KS", PERFECT_SIX_PAIRS},
      {"2S 2H 3S 3H 4S 4H 5S 5H 6S 6H 7S 7H KD", PERFECT_SIX_PAIRS},
      {"2S 2H 3S 3H 4S 4H 5S 5H 6S 6H 8D 10C QS", PERFECT_NONE},
      {"2S 2H 2D 3S 3H 3D 4S 4H 5S 5H 6S 6H KD", PERFECT_NONE},
      {"2S 2H 3S 3H 4S 4H 5S 5H 6S 6H 7S 7H", PERFECT_NONE},
  };
  // Pairs are counted per number. Four nines give two pairs, so 2, 3, 4, 5 and the nines make six,
  // and three sevens give one pair with a card to spare. In the hand with three twos and three
  // threes the five numbers 2 to 6 give only five pairs. Twelve cards give PERFECT_NONE even when
  // they hold six pairs.
  for (const Case& c : cases) EXPECT_EQ(C::checkForPerfectType(cards(c.cards)), c.type) << c.cards;
}

// The arrangement is cut by position: places 0 to 4 are the bottom, 5 to 9 the middle and 10 to 12
// the top. A hand number outside the three rows gives an empty list.
TEST_F(RulesTest, TheRowsOfAnArrangement) {
  const CardList arrangement = cards("AS 2H 3D 4C 5S 6H 7D 8C 9S 10H JD QC KS");
  EXPECT_EQ(names(C::getListCardsOnHands(arrangement, HAND_BOTTOM)), "AS 2H 3D 4C 5S");
  EXPECT_EQ(names(C::getListCardsOnHands(arrangement, HAND_MIDDLE)), "6H 7D 8C 9S 10H");
  EXPECT_EQ(names(C::getListCardsOnHands(arrangement, HAND_TOP)), "JD QC KS");
  EXPECT_TRUE(C::getListCardsOnHands(arrangement, 3).empty());
  EXPECT_TRUE(C::getListCardsOnHands(arrangement, -1).empty());
  // One card short makes every row empty, even the bottom, whose five cards are all present.
  const CardList twelve(arrangement.begin(), arrangement.end() - 1);
  for (int hand : {HAND_BOTTOM, HAND_MIDDLE, HAND_TOP})
    EXPECT_TRUE(C::getListCardsOnHands(twelve, hand).empty());
}

TEST_F(RulesTest, RunsAreSortedInTheirRunOrder) {
  // The ace goes to the end that completes the run: first before 2-3-4-5 here, last after 10-J-Q-K
  // in the next line.
  EXPECT_EQ(names(C::sortAscendingSequence(cards("5S AS 3H 2D 4C"))), "AS 2D 3H 4C 5S");
  EXPECT_EQ(names(C::sortAscendingSequence(cards("AS KH QD JC 10S"))), "10S JC QD KH AS");
  EXPECT_EQ(names(C::sortAscendingSequence(cards("9S 7H 8D"))), "7H 8D 9S");
  // An empty result means the cards are no run, so callers must allow for it before they read a
  // first or last card.
  EXPECT_TRUE(C::sortAscendingSequence(cards("AS 3H")).empty());
  // The top cards decide, 5 against 6, so the second run is stronger and the result is 1. The ace
  // in the first run counts as low.
  EXPECT_EQ(C::compareTwoSameSizeSequences(cards("AS 2H 3D 4C 5S"), cards("2S 3H 4D 5C 6S")), 1);
  // A-3-4-5-6 is no run, and the answer is then 0 rather than a win for either side.
  EXPECT_EQ(C::compareTwoSameSizeSequences(cards("AS 3H 4D 5C 6S"), cards("2S 3H 4D 5C 6S")), 0);
}

// As with single cards, 1 means the second row is stronger and -1 the first. The lower pairs are
// compared first among two pairs, so kings over twos lose to queens over threes: 2 against 3
// settles it before the kings are read.
TEST_F(RulesTest, SetsCompareByClassThenByTheirClassRule) {
  struct Case {
    const char *first, *second;
    int result;
  };
  const Case cases[] = {
      // Runs by their top card: A-2-3-4-5 is the lowest, 10-J-Q-K-A the highest.
      {"AS 2H 3D 4C 5S", "2S 3H 4D 5C 6S", 1},
      {"10S JH QD KC AS", "AH 2D 3C 4S 5H", -1},
      {"10S JH QD KC AS", "9S 10H JD QC KS", -1},
      {"AS 2S 3S 4S 5S", "10H JH QH KH AH", 1},
      {"3S 4H 5D 6C 7S", "7H 6D 5C 4S 3H", 0},
      // Two pairs: the lower pairs first, then the higher pairs, then the whole rows.
      {"KS KH 2S 2H 7C", "QS QH 3S 3H AC", 1},
      {"AS AH 2S 2H 7C", "KS KH 3S 3H 7D", 1},
      {"KS KH 3S 3H 7C", "KD KC 4D 4C 2H", 1},
      {"KS KH 4S 4H 7C", "QD QC 4D 4C AH", -1},
      {"KS KH 2S 2H 7C", "KD KC 2D 2C 9H", 1},
      {"KS KH 2S 2H 9C", "KD KC 2D 2C 9H", 0},
      // A full house by its triple alone.
      {"8S 8H 8D KS KH", "7S 7H 7D AS AH", -1},
      {"8S 8H 8D 2S 2H", "AS AH AD KS KH", 1},
      {"8S 8H 8D KS 2H", "9S 9H 9D 3C 4C", 1},
      {"7S 7H 7D 7C 9S", "AS AH AD AC 2S", 1},
      // One pair: the pair, then the whole rows from the top.
      {"9S 9H AD 3C 4S", "9D 9C KD QC JS", -1},
      {"7S 7H 9D", "7D 7C KS 2H 3D", 1},
      {"5S 5H AD", "5D 5C AS 2H 3D", 0},
      // High cards and flushes place by place over the shorter row.
      {"AS KH 9D", "AC KD 9S 4H 2C", 0},
      {"2S 5S 7S 9S JS", "3H 5H 7H 9H JH", 1},
      {"AS KH 9D 4C 2S", "AH KD 9S 4H 2C", 0},
      {"AS KH 9D 4C 3S", "AH KD 9S 4H 2C", -1},
      // Different classes: the higher class is stronger.
      {"7S 7H 9D", "AS KH QD", -1},
      {"AS KH QD JC 9S", "2S 3S 4S 5S 6S", 1},
      {"2S 2H 2D 3C 3S", "AS KS QS JS 9S", -1},
  };
  // Rows of different length are compared from the top down, only as far as the shorter one goes.
  // 5S 5H AD against 5D 5C AS 2H 3D reads A-5-5 on both sides and ends equal, without looking at
  // the 3 and the 2. In 7S 7H 9D against 7D 7C KS 2H 3D the pairs tie, then the king beats the
  // nine.
  for (const Case& c : cases) {
    const CardList first = cards(c.first), second = cards(c.second);
    // comparePowerCardSets is given each row's class by its caller, so each row is classified here
    // before the call.
    EXPECT_EQ(C::comparePowerCardSets(first, C::getCardSetType(first), second, C::getCardSetType(second)),
              c.result)
        << c.first << " against " << c.second;
    EXPECT_EQ(names(first), c.first);
  }
  // Two empty rows without a class compare as equal.
  EXPECT_EQ(C::comparePowerCardSets({}, CARD_SET_NONE, {}, CARD_SET_NONE), 0);
}

TEST_F(RulesTest, ARowGivenAClassItDoesNotHoldIsNotOrdered) {
  // The overlay always classifies first; a caller's wrong class gives equal, never a fault.
  EXPECT_EQ(C::comparePowerCardSets(cards("AS KH 9D"), CARD_SET_FOUR_OF_A_KIND, cards("2S 3H"),
                                    CARD_SET_FOUR_OF_A_KIND),
            0);
  // Neither A-K-9 nor its class agree, so no top card of a run can decide and the rows come out
  // equal.
  EXPECT_EQ(
      C::comparePowerCardSets(cards("AS KH 9D"), CARD_SET_SEQUENCE, cards("2S 3H 4D"), CARD_SET_SEQUENCE), 0);
  // The first row really holds two pairs but is passed as one. The result is -1 whichever pair is
  // read: aces beat nines at once, and nines tie, after which the ace is ahead in the whole rows.
  EXPECT_EQ(C::comparePowerCardSets(cards("AS AH 9D 9S"), CARD_SET_PAIR, cards("9H 9C 3S"), CARD_SET_PAIR),
            -1);
}

TEST_F(RulesTest, CardsOutsideTheDeckGroupByTheirNumberLikeAnyOther) {
  // Records refuse such cards; made by hand they still group by number (14 and 16 here).
  Card high(52), higher(53), other(60);
  // The list points at the three local cards, so they must stay in scope as long as it is used.
  const CardList list{&high, &higher, card("3S"), &other, card("9H")};
  EXPECT_EQ(C::getCardSetType(list), CARD_SET_PAIR);
  // Ids 52 and 53 share number 14 and form the one group. Id 60 has number 16 and stands alone,
  // like the 3 and the 9.
  EXPECT_EQ(C::getListSameCardValues(list).size(), 1u);
}

// The thirteen places fall into rows of five, five and three, and the column restarts at places 5
// and 10.
TEST_F(RulesTest, GridPlacesOfTheThirteenCards) {
  const int rows[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2};
  const int columns[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2};
  // The values rise with the column inside a row, but the rows run in reverse: row 0 takes 8 to
  // 12, row 1 takes 3 to 7 and row 2 takes 0 to 2. Place 4 therefore has 12, while place 5 drops
  // to 3.
  const int zOrders[] = {8, 9, 10, 11, 12, 3, 4, 5, 6, 7, 0, 1, 2};
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(C::getRowIndex(i), rows[i]) << i;
    EXPECT_EQ(C::getColumnIndex(i), columns[i]) << i;
    EXPECT_EQ(C::getLocalZOrder(i), zOrders[i]) << i;
  }
}

TEST(CommonConstantTest, NamesOfTheClassesAndSpecialHandsAndTheCommands) {
  // Copying the whole array pins its length and order as well as its texts, so an entry added,
  // removed or moved fails the test.
  const std::vector<std::string> sets(std::begin(CommonConstant::LIST_CARD_SET_TYPE_NAME),
                                      std::end(CommonConstant::LIST_CARD_SET_TYPE_NAME));
  EXPECT_EQ(sets, (std::vector<std::string>{"", "Mậu Thầu", "Đôi", "Thú", "Sám Cô", "Sảnh", "Thùng", "Cù lũ",
                                            "Tứ Quý", "Thùng Phá Sảnh"}));
  const std::vector<std::string> perfect(std::begin(CommonConstant::LIST_PERFECT_TYPE_NAME),
                                         std::end(CommonConstant::LIST_PERFECT_TYPE_NAME));
  EXPECT_EQ(perfect, (std::vector<std::string>{"", "Lục Phé Bôn", "Ba Cái Sảnh", "Ba Cái Thùng", "Đồng Hoa",
                                               "Sảnh Rồng", "Sảnh Rồng Cuốn"}));
  // The command names are compared letter by letter, because a command string has to match exactly
  // to be recognised.
  EXPECT_STREQ(CommonConstant::GAME_CMD_START_GAME, "mb.startGame");
  EXPECT_STREQ(CommonConstant::GAME_CMD_REGISTER_TO_EXIT, "mb.registerToExit");
}

}  // namespace
}  // namespace MauBinh
