// The sending records: read from a seat's action data, written for the send command, and
// placed on the table only where a seat's grid of laid phỏm has the target; and the card
// move parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/JsonRead.h"
#include "games/tala/AppendInfo.h"
#include "games/tala/CardManager.h"
#include "games/tala/CommonConstant.h"

namespace TaLa {
namespace {

// EXPECT is used because gtest allows ASSERT only in functions that return void. An unreadable
// text therefore marks the test failed, and the caller goes on with whatever root holds.
Json::Value parsed(const std::string& text) {
  Json::Value root;
  EXPECT_TRUE(jsonread::parse(text, root)) << text;
  return root;
}

// Lists hold card pointers, so comparing lists directly would compare addresses. Going through ids
// makes two lists equal when they name the same cards in the same order.
std::vector<int> idsOf(const CardList& list) {
  std::vector<int> out;
  for (const Card* card : list) out.push_back(card->getCardId());
  return out;
}

TEST(AppendInfoTest, ReadsAndWritesOneSending) {
  Json::Value in = parsed(R"({"listCards": [11, 15], "playerId": 7, "rowIndex": 0, "posIndex": 0})");
  AppendInfo info;
  ASSERT_TRUE(info.read(in));
  EXPECT_EQ(idsOf(info.getListCards()), (std::vector<int>{11, 15}));
  EXPECT_EQ(info.getPlayerId(), 7);
  EXPECT_EQ(info.getRowIndex(), 0);
  EXPECT_EQ(info.getPosIndex(), 0);
  // The score adds card numbers, and an id gives its number as id / 4 + 1: 11 gives 3 and 15 gives
  // 4.
  EXPECT_EQ(info.getTotalScore(), 3 + 4);
  Json::Value out;
  info.Serialize(out);
  // Json equality covers the whole tree, so a key that Serialize adds, drops or writes with
  // another type fails here.
  EXPECT_EQ(out, in);

  // Missing keys are not an error. The indexes default to -1 because 0 is a real row and a real
  // position.
  Json::Value empty = parsed("{}");
  AppendInfo defaults;
  ASSERT_TRUE(defaults.read(empty));
  EXPECT_TRUE(defaults.getListCards().empty());
  EXPECT_EQ(defaults.getPlayerId(), -1);
  EXPECT_EQ(defaults.getRowIndex(), -1);
  EXPECT_EQ(defaults.getPosIndex(), -1);
}

TEST(AppendInfoTest, CardsOutsideTheDeckAndWrongTypesAreRefused) {
  // Each text holds one wrong value. 4294967299 is 2^32 + 3, which would pass as card 3 if it were
  // cut to 32 bits, and 1.5 would pass as card 1 if it were rounded down.
  const char* const refused[] = {
      R"({"listCards": [52]})",
      R"({"listCards": [-1]})",
      R"({"listCards": ["3"]})",
      R"({"listCards": [1.5]})",
      R"({"listCards": [null]})",
      R"({"listCards": [{"id": 3}]})",
      R"({"listCards": [4294967299]})",
      R"({"playerId": "7"})",
      R"({"rowIndex": [0]})",
      R"({"posIndex": "3", "listCards": [1]})",
      "[]",
  };
  for (const char* text : refused) {
    Json::Value in = parsed(text);
    // A good record is read first, so the checks after the refusal show that a failed read leaves
    // the earlier cards, player and position in place.
    Json::Value good = parsed(R"({"listCards": [1], "playerId": 2, "rowIndex": 0, "posIndex": 3})");
    AppendInfo info;
    ASSERT_TRUE(info.read(good));
    EXPECT_FALSE(info.read(in)) << text;
    EXPECT_EQ(idsOf(info.getListCards()), std::vector<int>{1}) << text;
    EXPECT_EQ(info.getPlayerId(), 2) << text;
    EXPECT_EQ(info.getPosIndex(), 3) << text;
  }
}

TEST(AppendCardSetTest, WritesTheSendingsInTheOrderTheyWereAdded) {
  Card three(11), four(15), nine(32);
  AppendCardSet set;
  set.addAppendInfo({new AppendInfo({&three, &four}, 5, 0, 0)});
  set.addAppendInfo({new AppendInfo({&nine}, 6, 1, 1)});
  // The total runs over both sendings: ids 11, 15 and 32 have the numbers 3, 4 and 9, which makes
  // 16.
  EXPECT_EQ(set.getTotalCardScore(), 3 + 4 + 9);
  EXPECT_EQ(idsOf(set.getListOnBoardCards()), (std::vector<int>{11, 15, 32}));
  // Both sides are parsed before they are compared, so spacing and key order in the written text
  // do not matter, while the order of the sendings does.
  EXPECT_EQ(parsed(set.getJsonData()), parsed(R"({"cardAction": 8, "listAppendInfos": [
      {"listCards": [11, 15], "playerId": 5, "rowIndex": 0, "posIndex": 0},
      {"listCards": [32], "playerId": 6, "rowIndex": 1, "posIndex": 1}]})"));
  // The sending keeps copies: the cards it was made from may go.
  EXPECT_NE(set.getListOnBoardCards()[0], &three);
}

TEST(AppendCardSetTest, ReadsASeatsActionData) {
  AppendCardSet set;
  // The null in the middle keeps its place in the list, so the third sending stays at index 2
  // instead of moving up.
  ASSERT_TRUE(set.readActionData(R"({"listAppendInfos": [
      {"listCards": [31], "playerId": 5, "rowIndex": 0, "posIndex": 3}, null,
      {"listCards": [32], "playerId": 6, "rowIndex": 1, "posIndex": 1}]})"));
  ASSERT_EQ(set.getListAppendInfo().size(), 3u);
  EXPECT_EQ(idsOf(set.getListAppendInfo()[0]->getListCards()), std::vector<int>{31});
  EXPECT_EQ(set.getListAppendInfo()[1]->getPlayerId(), -1);  // a null entry reads as an empty sending
  EXPECT_EQ(set.getListAppendInfo()[2]->getPosIndex(), 1);

  // A null entry is accepted above, but a number in the same place is refused, and one bad card or
  // player id refuses the whole text.
  const char* const refused[] = {
      "",
      "not json",
      "[]",
      R"({"listAppendInfos": [{"listCards": [60]}]})",
      R"({"listAppendInfos": [5]})",
      R"({"listAppendInfos": [{"playerId": "x"}]})",
  };
  // The same set goes through the whole loop. It still holds the three sendings read above, so any
  // refused text that cleared or replaced them would show.
  for (const char* text : refused) {
    EXPECT_FALSE(set.readActionData(text)) << text;
    EXPECT_EQ(set.getListAppendInfo().size(), 3u) << text;
  }
  // An object without listAppendInfos is readable, so it succeeds and empties the set, where a
  // refused text would have kept the old sendings.
  ASSERT_TRUE(set.readActionData(R"({"cardAction": 9})"));
  EXPECT_TRUE(set.getListAppendInfo().empty());
}

TEST(AppendCardSetTest, SendingsLandOnlyInsideTheGridOfASeatAtTheTable) {
  CardManager board;
  // The local player 3 is already first, so player 5 stays at seat index 1. That seat laid two
  // phỏm: 20, 24, 28 are 6, 7, 8 of spades, and 33, 34, 35 are three nines.
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3},
      {"playerId": 5, "listWinCardSets": [[{"id": 20}, {"id": 24}, {"id": 28}], [{"id": 33}, {"id": 34}, {"id": 35}]]},
      {"playerId": 0}]})",
                                  3));
  struct Case {
    const char* sending;
    // The index of the seat on the board, or -1 when the sending has no place to land.
    int seat;
  };
  // The row must be below the number of phỏm the seat laid, here 2, and the position must lie in 0
  // to 12. Position 12 is accepted although the first phỏm has only three cards, so the limit is
  // the grid's width and not the phỏm's length.
  const Case cases[] = {
      {R"({"playerId": 5, "rowIndex": 0, "posIndex": 3})", 1},
      {R"({"playerId": 5, "rowIndex": 1, "posIndex": 1})", 1},
      {R"({"playerId": 5, "rowIndex": 0, "posIndex": 12})", 1},
      {R"({"playerId": 5, "rowIndex": 2, "posIndex": 0})", -1},  // the seat laid two phỏm
      {R"({"playerId": 5, "rowIndex": 3, "posIndex": 0})", -1},  // outside the grid
      {R"({"playerId": 5, "rowIndex": -1, "posIndex": 0})", -1},
      {R"({"playerId": 5, "rowIndex": 0, "posIndex": 13})", -1},
      {R"({"playerId": 5, "rowIndex": 0, "posIndex": -1})", -1},
      {R"({"playerId": 9, "rowIndex": 0, "posIndex": 0})", -1},  // not at the table
      {R"({"playerId": 0, "rowIndex": 0, "posIndex": 0})", -1},  // the empty seat
      {R"({"playerId": 3, "rowIndex": 0, "posIndex": 0})", -1},  // laid nothing
  };
  for (const Case& c : cases) {
    Json::Value in = parsed(c.sending);
    AppendInfo info;
    // Reading succeeds even for row 3 or position -1: the record checks types and card ids, and
    // the range check belongs to the board.
    ASSERT_TRUE(info.read(in));
    EXPECT_EQ(board.getAppendTargetSeat(info), c.seat) << c.sending;
  }
}

TEST(CardActionJsonTest, TheDrawSendsAnEmptyList) {
  const Json::Value draw = parsed(CommonConstant::getCardActionJson(ACTION_GET_CARD, {}));
  EXPECT_EQ(draw, parsed(R"({"cardAction": 2, "listCards": []})"));
  // An empty list has to be written as [] and not as null, which is what a Json value that was
  // never made an array would give.
  EXPECT_TRUE(draw["listCards"].isArray());
  EXPECT_EQ(parsed(CommonConstant::getCardActionJson(ACTION_SHOW_CARD, {16, 17, 18})),
            parsed(R"({"cardAction": 7, "listCards": [16, 17, 18]})"));
}

}  // namespace
}  // namespace TaLa
