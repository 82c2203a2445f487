// The Sâm board records: five seats rotated so the local player is first, the Sâm seat keys,
// the action predicates, the room commands and the result effects.
#include <gtest/gtest.h>

#include <string>

#include "games/cards/CardText.h"
#include "games/sam/CardManager.h"
#include "games/sam/CommonConstant.h"

namespace Sam {
namespace {

// Wraps comma-separated seat objects in a board whose state is 1. The argument goes in as raw
// JSON, so each test can leave out keys or give them odd values.
std::string seats(const std::string& list) {
  return "{\"state\":1,\"listPlayerCards\":[" + list + "]}";
}

// Returns the ids in the board's own seat order, which makes both the rotation and the number of
// seats visible in one comparison.
std::vector<uint64_t> seatIds(const CardManager& board) {
  std::vector<uint64_t> ids;
  for (const PlayerCard* seat : board.getListPlayerCards()) ids.push_back(seat->getPlayerId());
  return ids;
}

// The rotation keeps the circle of players intact. The local player 44 is fourth in the event, so
// the order becomes 44, 55 and then, wrapping round, 11, 22, 33. Index 0 is therefore the local
// seat, and an index past the last seat gives nullptr.
TEST(BoardTest, FiveSeatsAreRotatedSoTheLocalPlayerComesFirst) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(
      seats("{\"playerId\":11},{\"playerId\":22},{\"playerId\":33},{\"playerId\":44},{\"playerId\":55}"),
      44));
  EXPECT_EQ(seatIds(board), (std::vector<uint64_t>{44, 55, 11, 22, 33}));
  EXPECT_EQ(board.getPlayCard(4)->getPlayerId(), 33u);
  EXPECT_EQ(board.getPlayCard(5), nullptr);
}

// The room has five seat widgets: a board never names a seat beyond them.
TEST(BoardTest, MoreSeatsThanTheRoomHasAreNotKept) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1},{\"playerId\":2},{\"playerId\":3},{\"playerId\":4},"
                                        "{\"playerId\":5},{\"playerId\":6,\"isTurn\":true}"),
                                  2));
  // The list is cut after the rotation. Six seats seen from player 2 read 2, 3, 4, 5, 6, 1, and
  // the sixth, player 1, is dropped. Cutting first would have lost player 6, who holds the turn.
  EXPECT_EQ(seatIds(board), (std::vector<uint64_t>{2, 3, 4, 5, 6}));
  // The turn index counts rotated seats: player 6 was at place 5 in the event and is at 4 here.
  // The next turn from the last seat wraps to 0.
  EXPECT_EQ(board.getTurnIndex(), 4);
  EXPECT_EQ(board.getNextTurnIndex(4), 0);
}

TEST(BoardTest, ReadsTheBoardAndTheSamSeatKeys) {
  CardManager board;
  // A card id holds the number and the suit: id / 4 + 1 is the number and id % 4 the suit in the
  // order S, C, D, H. Id 5 gives 2 and C, so 2C, and id 51 gives 13 and H, so KH.
  const char* text = R"({"state": 1, "countDownTime": 12, "isReconnect": true,
    "listLatestPlayingCards": [{"id": 0}, {"id": 5}, {"id": 10}],
    "latestCardSetType": 4, "latestPlayerIndex": 22,
    "listPlayerCards": [
      {"playerId": 11, "cardAction": 2, "isSamAnnouncement": true, "remainCard": 10,
       "listActionCards": [[{"id": 51}]]},
      {"playerId": 22, "cardAction": 12, "is2Ending": true, "rank": 3, "moneyAdd": "-5,000",
       "listDustCards": [{"id": 4}, {"id": 5}]}]})";
  ASSERT_TRUE(board.reSynchronize(text, 11));
  EXPECT_EQ(board.getState(), 1);
  EXPECT_EQ(board.getCountDownTime(), 12);
  EXPECT_TRUE(board.isReconnect());
  EXPECT_EQ(cardtext::names(board.getListLatestPlayingCards()), "AS 2C 3D");
  EXPECT_EQ(board.getLatestCardSetType(), CARD_SET_SEQUENCE);
  EXPECT_EQ(board.getLatestPlayerId(), 22);  // a player id, not a seat index

  const PlayerCard* mine = board.getMyPlayCard();
  EXPECT_EQ(mine->getCardAction(), ACTION_ANNOUNCE_SAM);
  EXPECT_TRUE(mine->isSamAnnoucement());
  EXPECT_FALSE(mine->is2Ending());
  EXPECT_EQ(mine->getRemainCard(), 10);
  EXPECT_EQ(cardtext::names(mine->getListActionCards().at(0)), "KH");

  const PlayerCard* other = board.getPlayCard(1);
  EXPECT_FALSE(other->isSamAnnoucement());
  EXPECT_TRUE(other->is2Ending());
  EXPECT_EQ(other->getRank(), 3);
  // The amount is kept as the text that was sent, with its sign and comma, and is not turned into
  // a number.
  EXPECT_EQ(other->getMoneyAdd(), "-5,000");
  EXPECT_EQ(cardtext::names(other->getListDustCards()), "2S 2C");
}

// An explicit null counts as a missing key, so older or shorter seat records still load. The
// defaults are false for the flags, ACTION_NONE for the action and -1 for the rank, which lies
// outside the places 1 to 5.
TEST(BoardTest, MissingSamKeysReadAsFalse) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":5},{\"playerId\":6,\"isSamAnnouncement\":null}"), 5));
  EXPECT_FALSE(board.getMyPlayCard()->isSamAnnoucement());
  EXPECT_FALSE(board.getMyPlayCard()->is2Ending());
  EXPECT_FALSE(board.getPlayCard(1)->isSamAnnoucement());
  EXPECT_EQ(board.getMyPlayCard()->getCardAction(), ACTION_NONE);
  EXPECT_EQ(board.getMyPlayCard()->getRank(), -1);
}

// Text that is not JSON, a value of the wrong kind (the Sâm keys included), a card outside
// the deck, or a seat list without the local player: the seats are not replaced.
TEST(BoardTest, AnUnreadableBoardIsRefusedAndChangesNothing) {
  const char* const texts[] = {
      "",
      "{\"state\":",
      "[1]",
      "{\"state\":\"playing\"}",
      "{\"listLatestPlayingCards\":[{\"id\":52}]}",
      "{\"listPlayerCards\":[5]}",
      "{\"listPlayerCards\":[{\"playerId\":1,\"isSamAnnouncement\":\"yes\"}]}",
      "{\"listPlayerCards\":[{\"playerId\":1,\"is2Ending\":[true]}]}",
      "{\"listPlayerCards\":[{\"playerId\":1,\"listDustCards\":[{\"id\":99}]}]}",
  };
  // Each text meets a newly filled board, so one case cannot hide the effect of another. State,
  // countdown, table cards, seats and the announcement flag are all checked afterwards, because a
  // reader that stored values before it had checked the whole text would leave some of them
  // changed.
  for (const char* text : texts) {
    CardManager board;
    ASSERT_TRUE(board.reSynchronize(
        "{\"state\":1,\"countDownTime\":3,\"listLatestPlayingCards\":[{\"id\":10}],\"latestCardSetType\":1,"
        "\"listPlayerCards\":[{\"playerId\":1,\"isSamAnnouncement\":true},{\"playerId\":2}]}",
        1));
    EXPECT_FALSE(board.reSynchronize(text, 1)) << text;
    EXPECT_EQ(board.getState(), 1) << text;
    EXPECT_EQ(board.getCountDownTime(), 3) << text;
    EXPECT_EQ(cardtext::names(board.getListLatestPlayingCards()), "3D") << text;
    EXPECT_EQ(seatIds(board), (std::vector<uint64_t>{1, 2})) << text;
    EXPECT_TRUE(board.getMyPlayCard()->isSamAnnoucement()) << text;
  }
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1}"), 1));
  // This text is well formed but lacks the local player 1. The call returns false as before, yet
  // the earlier seat is gone too: the list is empty and getMyPlayCard gives nullptr. Code that
  // goes on after a refused board has to allow for that null.
  EXPECT_FALSE(board.reSynchronize(seats("{\"playerId\":7},{\"playerId\":8}"), 1));
  EXPECT_TRUE(board.getListPlayerCards().empty());
  EXPECT_EQ(board.getMyPlayCard(), nullptr);
}

// Ending and replay exclude each other in every row, and the one perfect ending, action 11, is an
// ending as well. Action 12 ends nothing, and neither does the pass, 10.
TEST(BoardTest, SeatActionPredicates) {
  struct Case {
    int action;
    bool ending;
    bool replay;
    bool perfect;
  };
  const Case cases[] = {
      {0, false, false, false},  {1, false, false, false},  {2, false, false, false},
      {3, false, false, false},  {4, true, false, false},   {5, true, false, false},
      {6, true, false, false},   {7, false, false, false},  {8, false, true, false},
      {9, false, false, false},  {10, false, false, false}, {11, true, false, true},
      {12, false, false, false}, {13, true, false, false},  {14, true, false, false},
      {15, true, false, false},  {16, false, true, false},  {17, true, false, false},
      {18, false, true, false},  {20, false, true, false},
  };
  for (const Case& c : cases) {
    CardManager board;
    // The second seat has no action, so the board's answers can only come from the first seat and
    // must equal that seat's own.
    ASSERT_TRUE(board.reSynchronize(
        seats("{\"playerId\":1,\"cardAction\":" + std::to_string(c.action) + "},{\"playerId\":2}"), 1));
    const PlayerCard* seat = board.getMyPlayCard();
    EXPECT_EQ(seat->isEnding(), c.ending) << c.action;
    EXPECT_EQ(seat->isReplayAction(), c.replay) << c.action;
    EXPECT_EQ(seat->isPerfectEnding(), c.perfect) << c.action;
    EXPECT_EQ(board.isEndGame(), c.ending) << c.action;
    EXPECT_EQ(board.isPerfectEnding(), c.perfect) << c.action;
  }
}

// Two seats carry ending actions that must not count: a spectator with 11 and a seat with player
// id 0 and action 4. The only active seat has 12, which is no ending.
TEST(BoardTest, OnlyActiveSeatsEndTheGame) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(
      seats("{\"playerId\":1,\"cardAction\":12},{\"playerId\":2,\"isSpectator\":true,\"cardAction\":11},"
            "{\"playerId\":0,\"cardAction\":4}"),
      1));
  EXPECT_FALSE(board.isEndGame());
  EXPECT_FALSE(board.isPerfectEnding());
  EXPECT_EQ(board.getTotalActiveUsers(), 1);
  // With a single active player there is no next seat, and the answer is -1 rather than the same
  // seat again.
  EXPECT_EQ(board.getNextTurnIndex(0), -1);
}

// The rank is looked at first and the action refines it. For rank 1 the perfect type matters only
// with action 11: type 5 gives EFFECT_SANHRONG there but plain EFFECT_THANG with action 8. For
// ranks 2 to 4 the actions 5, 12 and 13 have their own effects and the others shown give
// EFFECT_THUA. Rank 5 gives EFFECT_CONG even with 5 or 13, and ranks outside 1 to 5 give
// EFFECT_HOA.
TEST(BoardTest, ResultEffects) {
  struct Case {
    int rank;
    int action;
    int perfectType;
    EFFECT_TYPE effect;
  };
  const Case cases[] = {
      {1, 4, 0, EFFECT_SAMTHANHCONG}, {1, 6, 0, EFFECT_CHANSAMTHANHCONG},
      {1, 11, 5, EFFECT_SANHRONG},    {1, 11, 7, EFFECT_TOITRANG},
      {1, 8, 5, EFFECT_THANG},        {1, 5, 0, EFFECT_THANG},
      {2, 5, 0, EFFECT_SAMTHATBAI},   {3, 12, 0, EFFECT_THOIHAI},
      {4, 13, 0, EFFECT_DEN},         {2, 10, 0, EFFECT_THUA},
      {4, 4, 0, EFFECT_THUA},         {2, 11, 5, EFFECT_THUA},
      {5, 5, 0, EFFECT_CONG},         {5, 13, 0, EFFECT_CONG},
      {-1, 4, 0, EFFECT_HOA},         {0, 11, 5, EFFECT_HOA},
      {6, 0, 0, EFFECT_HOA},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommonConstant::getEffectType(c.rank, c.action, c.perfectType), c.effect)
        << c.rank << " " << c.action;
}

TEST(BoardTest, RoomCommandsAndSizes) {
  EXPECT_STREQ(CommonConstant::GAME_CMD_PLAY_CARD, "sam.playCard");
  EXPECT_STREQ(CommonConstant::GAME_CMD_START_GAME, "sam.startGame");
  EXPECT_STREQ(CommonConstant::GAME_CMD_REGISTER_TO_EXIT, "sam.registerToExit");
  // Agrees with the five seats that a board keeps from a longer list.
  EXPECT_EQ(CommonConstant::MAX_PLAYER, 5);
  // The actions the client itself sends with a play, a pass and the announcement.
  EXPECT_EQ(ACTION_PLAY_CARDS, 8);
  EXPECT_EQ(ACTION_PASS, 10);
  EXPECT_EQ(ACTION_ANNOUNCE_SAM, 2);
  EXPECT_EQ(ACTION_DECLINE_SAM, 3);
}

}  // namespace
}  // namespace Sam
