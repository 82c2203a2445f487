// What the overlay shows for an order of the thirteen cards, as a table of orders.
#include <gtest/gtest.h>

#include "Cards.h"
#include "games/maubinh/ArrangementCheck.h"

namespace MauBinh {
namespace {

TEST(ArrangementCheckTest, RowsTitlesMarksAndSpecialHands) {
  // Cards are listed bottom row first: five for the bottom, five for the middle, three for the
  // top. A row is marked wrong when it is weaker than the one above it, so equal rows pass. In the
  // third case the bottom's jack loses to the middle's king, and the middle's high card loses to
  // the pair of threes, so both marks are set. The six pairs have a high card under two pairs and
  // still no mark, because a special hand lifts the order rule.
  const struct Case {
    const char* what;
    const char* cards;
    CARD_SET_TYPE bottom, middle, top;
    PERFECT_TYPE perfect;
    bool bottomWrong, middleWrong;
  } cases[] = {
      {"in order", "7S 7H 4C 4D AS 9S 9H 2C 5D KS 3H 9C JD", CARD_SET_TWO_PAIRS, CARD_SET_PAIR,
       CARD_SET_HIGH_CARD, PERFECT_NONE, false, false},
      {"bottom under middle", "9S 9H 2C 5D KS 7S 7H 4C 4D AS 3H 9C JD", CARD_SET_PAIR, CARD_SET_TWO_PAIRS,
       CARD_SET_HIGH_CARD, PERFECT_NONE, true, false},
      {"a pair on top of no set", "2S 5H 7C 9D JS 2H 5S 8D 10C KH 3H 3C 6D", CARD_SET_HIGH_CARD,
       CARD_SET_HIGH_CARD, CARD_SET_PAIR, PERFECT_NONE, true, true},
      {"equal rows", "2S 5H 7C 9D JS 2H 5S 7D 9C JH 3H 4C 6D", CARD_SET_HIGH_CARD, CARD_SET_HIGH_CARD,
       CARD_SET_HIGH_CARD, PERFECT_NONE, false, false},
      {"three flushes name the top a flush", "2S 5S 7S 9S JS 3H 6H 8H 10H QH 4D 9D KD", CARD_SET_FLUSH,
       CARD_SET_FLUSH, CARD_SET_FLUSH, PERFECT_THREE_FLUSHES, false, false},
      {"three straights name the top a straight", "3S 4H 5S 6H 7S 3C 4D 5C 6D 7C 8H 9S 10D",
       CARD_SET_SEQUENCE, CARD_SET_SEQUENCE, CARD_SET_SEQUENCE, PERFECT_THREE_SEQUENCES, false, false},
      {"six pairs whatever the rows", "2S 3H 4S 5H 8S 6S 6H 7S 7H 3S 2H 4H 5S", CARD_SET_HIGH_CARD,
       CARD_SET_TWO_PAIRS, CARD_SET_HIGH_CARD, PERFECT_SIX_PAIRS, false, false},
  };
  mbcards::Deck deck;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ArrangementState state = checkArrangement(deck.list(c.cards));
    EXPECT_EQ(state.titles[HAND_BOTTOM], c.bottom);
    EXPECT_EQ(state.titles[HAND_MIDDLE], c.middle);
    EXPECT_EQ(state.titles[HAND_TOP], c.top);
    EXPECT_EQ(state.perfect, c.perfect);
    EXPECT_EQ(state.bottomWrong, c.bottomWrong);
    EXPECT_EQ(state.middleWrong, c.middleWrong);
    // Either mark alone is enough to break the arrangement.
    EXPECT_EQ(state.isBroken(), c.bottomWrong || c.middleWrong);
  }
}

TEST(ArrangementCheckTest, AnOrderOfOtherThanThirteenCardsHasNoRows) {
  mbcards::Deck deck;
  // Nothing, one card short and one card too many: even twelve cards, which would fill the lower
  // two rows, get no titles at all.
  for (const char* cards :
       {"", "9S 9H 2C 5D KS 7S 7H 4C 4D AS 3H 9C", "9S 9H 2C 5D KS 7S 7H 4C 4D AS 3H 9C JD 2D"}) {
    SCOPED_TRACE(cards);
    const ArrangementState state = checkArrangement(deck.list(cards));
    for (CARD_SET_TYPE title : state.titles) EXPECT_EQ(title, CARD_SET_NONE);
    EXPECT_EQ(state.perfect, PERFECT_NONE);
    EXPECT_FALSE(state.isBroken());
  }
}

}  // namespace
}  // namespace MauBinh
