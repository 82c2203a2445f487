/*
 * Checks how a card is read from JSON and compared with other cards. A table of JSON texts drives
 * one parameterized test, where each row lists what the getters must return after the read; plain
 * tests cover construction from an id, comparisons and a second read into a used card. Number and
 * suit are not read but derived from the id: the rows fit id / 4 + 1 and id % 4, so 51 gives 13
 * and 3.
 */
#include "model/Card.h"

#include <gtest/gtest.h>

#include "ModelTestUtil.h"

namespace {

struct CardCase {
  const char* json;
  bool ok;
  int id, number, suit;
  bool isNew, scoreCard;
  int state;
  float movingTime;
  const char* description;
};

// gtest finds this overload through the parameter's type; without it a failing row would be
// printed as raw bytes.
void PrintTo(const CardCase& c, std::ostream* os) {
  *os << modeltest::label(c.json);
}

class CardReadTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardReadTest, ReadsKeysAndDerivesNumberAndSuit) {
  const CardCase& c = GetParam();
  bool ok = false;
  // The record comes back even when the read fails, so the rows with a fault can check what the
  // card holds afterwards.
  auto card = modeltest::read<Card>(c.json, &ok);
  EXPECT_EQ(ok, c.ok);
  EXPECT_EQ(card->getCardId(), c.id);
  EXPECT_EQ(card->getCardNumber(), c.number);
  EXPECT_EQ(card->getCardType(), c.suit);
  EXPECT_EQ(card->isNew(), c.isNew);
  EXPECT_EQ(card->isScoreCard(), c.scoreCard);
  EXPECT_EQ(card->getState(), c.state);
  EXPECT_FLOAT_EQ(card->getMovingTime(), c.movingTime);
  EXPECT_EQ(card->getDescription(), c.description);
  // No row mentions an order index or a visited flag, so every read has to end with these same two
  // values.
  EXPECT_EQ(card->getOrderIndex(), 99);
  EXPECT_FALSE(card->isVisited());
}

// In the row with id 42, 42 / 4 + 1 = 11 is shown as J and 42 % 4 = 2 as the diamond; a new card
// adds N and a score card adds a star. The last row is an array, so nothing is read and the card
// keeps its default values.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CardReadTest,
    ::testing::Values(
        CardCase{R"({"id": 51})", true, 51, 13, 3, false, false, -1, -1.f, "K\u2665"},
        CardCase{R"({"id": 0, "isNew": 2})", true, 0, 1, 0, true, false, -1, -1.f, "1\u2660N"},
        CardCase{R"({"id": 42, "isScoreCard": true, "state": 3, "movingTime": 0.5, "isNew": 0})", true, 42,
                 11, 2, false, true, 3, 0.5f, "J\u2666*"},
        CardCase{R"({"id": 45})", true, 45, 12, 1, false, false, -1, -1.f, "Q\u2663"},
        // without "id": -1, number 1 (division toward zero), suit -1, no suit sign
        CardCase{"{}", true, -1, 1, -1, false, false, -1, -1.f, "1"},
        // present null reads as 0 / false, not as the default
        CardCase{R"({"id": null, "state": null, "movingTime": null, "isNew": null})", true, 0, 1, 0, false,
                 false, 0, 0.f, "1\u2660"},
        // "isNew" is read as an integer: a text there is a fault; what was read stays
        CardCase{R"({"id": 5, "isNew": "yes"})", false, 5, 2, 1, false, false, -1, -1.f, "2\u2663"},
        CardCase{R"(["id", 5])", false, -1, 1, -1, false, false, -1, -1.f, "1"}));

TEST(CardTest, ConstructedFromIdSetsEveryField) {
  Card card(51);
  EXPECT_EQ(card.getCardNumber(), 13);
  EXPECT_EQ(card.getCardType(), 3);
  EXPECT_EQ(card.getOrderIndex(), 99);
  EXPECT_FALSE(card.isNew());
  EXPECT_FALSE(card.isScoreCard());
  EXPECT_EQ(card.getState(), -1);
  Card blank;
  EXPECT_EQ(blank.getCardId(), -1);
  EXPECT_EQ(blank.getCardNumber(), 1);
  EXPECT_EQ(blank.getCardType(), -1);
  EXPECT_EQ(blank.getOrderIndex(), 99);
}

TEST(CardTest, Comparisons) {
  // By id / 4 + 1 and id % 4 these are (1, 0), (1, 3), (13, 1), (2, 2) and (2, 3). isEqual looks
  // at the number alone, rank is the difference of numbers (13 - 1 = 12), and suits 0 and 1 share
  // one colour, 2 and 3 the other.
  Card aceSpade(0), aceHeart(3), kingClub(49), twoDiamond(6), twoHeart(7);
  EXPECT_TRUE(aceSpade.isEqual(&aceHeart));
  EXPECT_FALSE(aceSpade.isEqual(&kingClub));
  EXPECT_EQ(kingClub.rank(&aceSpade), 12);
  EXPECT_EQ(aceSpade.rank(&kingClub), -12);
  EXPECT_TRUE(aceHeart.isSameSuit(&twoHeart));
  EXPECT_TRUE(aceSpade.isSameColor(&kingClub));
  EXPECT_TRUE(aceHeart.isSameColor(&twoDiamond));
  EXPECT_FALSE(aceSpade.isSameColor(&aceHeart));
}

TEST(CardTest, DeserializeResetsScratchFields) {
  Card card(3);
  // Both fields get values other than their defaults first, since otherwise the checks after
  // Deserialize would pass even if it left them alone.
  card.setOrderIndex(4);
  card.setIsVisited(true);
  Json::Value value = modeltest::parseOrDie(R"({"id": 8})");
  card.Deserialize(value);
  EXPECT_EQ(card.getOrderIndex(), 99);
  EXPECT_FALSE(card.isVisited());
  card.clearIsNewState();
  EXPECT_FALSE(card.isNew());
}

}  // namespace
