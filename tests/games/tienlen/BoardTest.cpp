// The Tiến Lên board records: reading the board data, the seat rotation, the predicates the
// room uses, and the result effects.
#include <gtest/gtest.h>

#include <string>

#include "games/cards/CardText.h"
#include "games/tienlen/CardManager.h"
#include "games/tienlen/CommonConstant.h"

namespace TienLenMienNam {
namespace {

// The state is fixed at 1, so tests that need another state, or none, write the whole text
// themselves.
std::string seats(const std::string& list) {
  return "{\"state\":1,\"listPlayerCards\":[" + list + "]}";
}

// The ids come in the order the board keeps its seats, so comparing the result checks the rotation
// as well as the players.
std::vector<uint64_t> seatIds(const CardManager& board) {
  std::vector<uint64_t> ids;
  for (const PlayerCard* seat : board.getListPlayerCards()) ids.push_back(seat->getPlayerId());
  return ids;
}

TEST(BoardTest, SeatsAreRotatedSoTheLocalPlayerComesFirst) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(
      seats("{\"playerId\":11},{\"playerId\":22},{\"playerId\":33},{\"playerId\":44}"), 33));
  // The seats turn as a ring: 33 moves from index 2 to index 0, 44 follows it, and 11 and 22 wrap
  // round behind. The order of play round the table is kept.
  EXPECT_EQ(seatIds(board), (std::vector<uint64_t>{33, 44, 11, 22}));
  EXPECT_EQ(board.getMyPlayCard()->getPlayerId(), 33u);
  EXPECT_EQ(board.getPlayCard(3)->getPlayerId(), 22u);
}

TEST(BoardTest, ReadsTheBoardScalarsAndTheTableSet) {
  CardManager board;
  // The null among the latest cards is dropped, leaving two cards: id 8 is 3S and id 13 is 4C,
  // with the number from id / 4 + 1 and the suit from id % 4.
  const char* text = R"({"state": 1, "countDownTime": 12, "isShowStart": true, "cardRemainCounter": 7,
    "gameId": 4000000000, "isReconnect": true,
    "listLatestPlayingCards": [{"id": 8}, null, {"id": 13}],
    "latestCardSetType": 2, "latestPlayerIndex": 22,
    "listPlayerCards": [{"playerId": 11}, {"playerId": 22}]})";
  ASSERT_TRUE(board.reSynchronize(text, 11));
  EXPECT_EQ(board.getState(), 1);
  EXPECT_EQ(board.getCountDownTime(), 12);
  EXPECT_TRUE(board.isShowStart());
  EXPECT_EQ(board.getCardRemainCounter(), 7);
  // 4000000000 is above 2147483647, so the id would not survive being read as a signed 32-bit
  // number.
  EXPECT_EQ(board.getGameId(), 4000000000u);
  EXPECT_TRUE(board.isReconnect());
  EXPECT_EQ(cardtext::names(board.getListLatestPlayingCards()), "3S 4C");
  EXPECT_EQ(board.getLatestCardSetType(), CARD_SET_PAIR);
  // A player id, not a seat index.
  EXPECT_EQ(board.getLatestPlayerId(), 22);
  EXPECT_TRUE(board.isCanSelectCard());
  EXPECT_TRUE(board.isMultipleSelectCards());
}

TEST(BoardTest, MissingKeysTakeTheirDefaults) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize("{\"listPlayerCards\":[{\"playerId\":5}]}", 5));
  // A missing state reads as -1, which keeps it apart from state 0, a value that boards do send.
  EXPECT_EQ(board.getState(), -1);
  EXPECT_EQ(board.getCountDownTime(), 0);
  EXPECT_FALSE(board.isReconnect());
  EXPECT_TRUE(board.getListLatestPlayingCards().empty());
  EXPECT_EQ(board.getLatestCardSetType(), CARD_SET_NONE);
  EXPECT_EQ(board.getLatestPlayerId(), 0);
  // A board that gave no state does not let the player pick cards.
  EXPECT_FALSE(board.isCanSelectCard());
  const PlayerCard* seat = board.getMyPlayCard();
  EXPECT_TRUE(seat->getListDustCards().empty());
  EXPECT_TRUE(seat->getListActionCards().empty());
  EXPECT_FALSE(seat->isTurn());
  EXPECT_EQ(seat->getCardAction(), ACTION_NONE);
  EXPECT_EQ(seat->getRemainTime(), 0);
  EXPECT_EQ(seat->getLoadPercent(), 0);
  EXPECT_EQ(seat->getMoneyAdd(), "");
  // No rank is -1, and getEffectType answers EFFECT_HOA for it, as ResultEffects shows.
  EXPECT_EQ(seat->getRank(), -1);
  EXPECT_EQ(seat->getExp(), 0);
  EXPECT_FALSE(seat->isSpectator());
  EXPECT_EQ(seat->getPerfectType(), 0);
  EXPECT_FALSE(seat->IsIgnoredTurn());
  EXPECT_EQ(seat->getRemainCard(), 0);
  EXPECT_EQ(seat->getCompensationUserId(), 0u);
}

TEST(BoardTest, ReadsEverySeatKey) {
  CardManager board;
  // The values differ from the defaults checked in the test above, so a key that is no longer read
  // fails here. The exception is isSpectator, which stays false; the spectator tests below set it
  // to true.
  const char* text = R"({"listPlayerCards": [{"playerId": 9, "isTurn": true, "cardAction": 2,
    "remainTime": 15, "loadPercent": 60, "moneyAdd": "+1,000", "rank": 2, "exp": 30, "levelUp": true,
    "isSpectator": false, "perfectType": 7, "isIgnoredTurn": true, "remainCard": 4,
    "cardActionData": "x", "compensationUserId": 77,
    "listDustCards": [{"id": 51}],
    "listActionCards": [[{"id": 0}, {"id": 1}], null, 5, [{"id": 4}]]}]})";
  ASSERT_TRUE(board.reSynchronize(text, 9));
  const PlayerCard* seat = board.getMyPlayCard();
  EXPECT_TRUE(seat->isTurn());
  EXPECT_EQ(seat->getCardAction(), ACTION_PLAY_CARDS);
  EXPECT_EQ(seat->getRemainTime(), 15);
  EXPECT_EQ(seat->getLoadPercent(), 60);
  EXPECT_EQ(seat->getMoneyAdd(), "+1,000");
  EXPECT_EQ(seat->getRank(), 2);
  EXPECT_EQ(seat->getExp(), 30);
  EXPECT_TRUE(seat->isLevelUp());
  EXPECT_EQ(seat->getPerfectType(), 7);
  EXPECT_TRUE(seat->IsIgnoredTurn());
  EXPECT_EQ(seat->getRemainCard(), 4);
  EXPECT_EQ(seat->getCardActionData(), "x");
  EXPECT_EQ(seat->getCompensationUserId(), 77u);
  EXPECT_EQ(cardtext::names(seat->getListDustCards()), "KH");
  // Inner entries that are not arrays give empty sets.
  ASSERT_EQ(seat->getListActionCards().size(), 4u);
  // The null and the 5 keep their places as empty sets, so 2S is still at index 3. A null in a
  // flat card list, such as the latest cards, is dropped instead.
  EXPECT_EQ(cardtext::names(seat->getListActionCards()[0]), "AS AC");
  EXPECT_TRUE(seat->getListActionCards()[1].empty());
  EXPECT_TRUE(seat->getListActionCards()[2].empty());
  EXPECT_EQ(cardtext::names(seat->getListActionCards()[3]), "2S");
}

TEST(BoardTest, AnEmptySeatListIsABoardWithoutSeats) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1},{\"playerId\":2}"), 1));
  // An empty list is a valid board, so the call succeeds and the two seats read before are gone.
  // From then on the seat getters return null and the index getters -1, and callers have to check
  // for both.
  ASSERT_TRUE(board.reSynchronize("{\"state\":0,\"listPlayerCards\":[]}", 1));
  EXPECT_EQ(board.getMyPlayCard(), nullptr);
  EXPECT_EQ(board.getPlayCard(0), nullptr);
  EXPECT_FALSE(board.isMyTurn());
  EXPECT_FALSE(board.isMyTurnAndNotTimeOut());
  EXPECT_EQ(board.getTurnIndex(), -1);
  EXPECT_EQ(board.getNextTurnIndex(0), -1);
  EXPECT_EQ(board.getTotalActiveUsers(), 0);
}

TEST(BoardTest, WithoutTheLocalPlayersSeatTheBoardKeepsTheNewTableButNoSeats) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1},{\"playerId\":2}"), 1));
  // False does not mean unchanged here. The text is readable, so the state, countdown and latest
  // cards are taken from it, but player 1 is not among 7 and 8 and the seats are emptied. An
  // unreadable text, in the next test, also returns false yet leaves everything as it was.
  EXPECT_FALSE(board.reSynchronize(
      "{\"state\":0,\"countDownTime\":5,\"listLatestPlayingCards\":[{\"id\":3}],\"latestCardSetType\":1,"
      "\"listPlayerCards\":[{\"playerId\":7},{\"playerId\":8}]}",
      1));
  EXPECT_EQ(board.getState(), 0);
  EXPECT_EQ(board.getCountDownTime(), 5);
  EXPECT_EQ(cardtext::names(board.getListLatestPlayingCards()), "AH");
  EXPECT_TRUE(board.getListPlayerCards().empty());
}

// Text that is not JSON, a value of the wrong kind, or a card outside the deck: nothing changes.
TEST(BoardTest, AnUnreadableBoardIsRefusedAndChangesNothing) {
  // Types are strict: "22" is not taken as a number, and a card needs an id from 0 to 51. A plain
  // number is refused where a card or seat is expected, although null is allowed there, and a
  // player id may not be negative. The last rows put the error deep inside a seat, so nothing may
  // be kept before the whole text has been read.
  const char* const texts[] = {
      "",
      "{\"state\":",
      "[1]",
      "\"board\"",
      "{\"state\":\"playing\"}",
      "{\"countDownTime\":[1]}",
      "{\"isReconnect\":{}}",
      "{\"latestPlayerIndex\":\"22\"}",
      "{\"listLatestPlayingCards\":[{\"id\":52}]}",
      "{\"listLatestPlayingCards\":[{\"id\":-1}]}",
      "{\"listLatestPlayingCards\":[{\"state\":1}]}",
      "{\"listLatestPlayingCards\":[3]}",
      "{\"listPlayerCards\":[5]}",
      "{\"listPlayerCards\":[{\"playerId\":1,\"rank\":\"first\"}]}",
      "{\"listPlayerCards\":[{\"playerId\":-4}]}",
      "{\"listPlayerCards\":[{\"playerId\":1,\"listDustCards\":[{\"id\":99}]}]}",
      "{\"listPlayerCards\":[{\"playerId\":1,\"listActionCards\":[[{\"id\":\"x\"}]]}]}",
  };
  for (const char* text : texts) {
    // Every text gets a fresh board with known contents, so damage done by one text cannot hide or
    // cause a failure in the next.
    CardManager board;
    ASSERT_TRUE(board.reSynchronize(
        "{\"state\":1,\"countDownTime\":3,\"listLatestPlayingCards\":[{\"id\":10}],\"latestCardSetType\":1,"
        "\"listPlayerCards\":[{\"playerId\":1},{\"playerId\":2}]}",
        1));
    EXPECT_FALSE(board.reSynchronize(text, 1)) << text;
    // A null text is refused in the same way as an unreadable one, and the cast gives the bare
    // null pointer its type.
    EXPECT_FALSE(board.reSynchronize(static_cast<const char*>(nullptr), 1));
    EXPECT_EQ(board.getState(), 1) << text;
    EXPECT_EQ(board.getCountDownTime(), 3) << text;
    EXPECT_EQ(cardtext::names(board.getListLatestPlayingCards()), "3D") << text;
    EXPECT_EQ(seatIds(board), (std::vector<uint64_t>{1, 2})) << text;
  }
}

TEST(BoardTest, NullSeatEntriesAreEmptySeats) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1},null"), 1));
  ASSERT_EQ(board.getListPlayerCards().size(), 2u);
  // The null entry still takes up a seat. isHoldingUser is true for a seat without a player,
  // whether it came as null or with player id 0.
  EXPECT_TRUE(board.getPlayCard(1)->isHoldingUser());
}

// The room has four seat widgets: a board never names a seat beyond them.
TEST(BoardTest, MoreSeatsThanTheRoomHasAreNotKept) {
  CardManager board;
  // The seats are rotated first and cut to four afterwards: from player 2 the ring is 2, 3, 4, 5,
  // 6, 1, and the first four stay. Cutting first would leave 2, 3, 4, 1 and lose player 5, whose
  // turn it is.
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1},{\"playerId\":2},{\"playerId\":3},{\"playerId\":4},"
                                        "{\"playerId\":5,\"isTurn\":true},{\"playerId\":6}"),
                                  2));
  EXPECT_EQ(seatIds(board), (std::vector<uint64_t>{2, 3, 4, 5}));
  EXPECT_EQ(board.getTurnIndex(), 3);
  // The search for the next seat wraps from the last index to 0.
  EXPECT_EQ(board.getNextTurnIndex(3), 0);
  // Indexes outside the kept seats, on either side, give null instead of reading past the list.
  EXPECT_EQ(board.getPlayCard(4), nullptr);
  EXPECT_EQ(board.getPlayCard(-1), nullptr);
}

TEST(BoardTest, EmptyAndSpectatorSeatsAreSkipped) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(
      seats("{\"playerId\":1},{\"playerId\":0},{\"playerId\":3,\"isSpectator\":true},{\"playerId\":4}"), 1));
  EXPECT_EQ(board.getTotalActiveUsers(), 2);
  // From seat 0 the search passes the empty seat 1 and the spectator in seat 2 and stops at 3.
  // From 3 it wraps round to 0.
  EXPECT_EQ(board.getNextTurnIndex(0), 3);
  EXPECT_EQ(board.getNextTurnIndex(3), 0);
  EXPECT_TRUE(board.getPlayCard(1)->isHoldingUser());
  EXPECT_FALSE(board.getPlayCard(1)->isActiveUser());
  EXPECT_TRUE(board.getPlayCard(2)->isSpectator());
  EXPECT_FALSE(board.getPlayCard(2)->isActiveUser());

  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1},{\"playerId\":0}"), 1));
  // With nobody else active the answer is -1; the search does not come back to the seat it started
  // from.
  EXPECT_EQ(board.getNextTurnIndex(0), -1);
}

TEST(BoardTest, MyTurnAndItsTimeout) {
  CardManager board;
  ASSERT_TRUE(
      board.reSynchronize(seats("{\"playerId\":1,\"isTurn\":true,\"remainTime\":0},{\"playerId\":2}"), 1));
  EXPECT_TRUE(board.isMyTurn());
  // A remaining time of 0 counts as timed out, although the turn itself still belongs to the
  // player.
  EXPECT_FALSE(board.isMyTurnAndNotTimeOut());
  EXPECT_EQ(board.getTurnIndex(), 0);
  ASSERT_TRUE(
      board.reSynchronize(seats("{\"playerId\":1,\"isTurn\":true,\"remainTime\":9},{\"playerId\":2}"), 1));
  EXPECT_TRUE(board.isMyTurnAndNotTimeOut());
  ASSERT_TRUE(board.reSynchronize(seats("{\"playerId\":1},{\"playerId\":2,\"isTurn\":true}"), 1));
  EXPECT_FALSE(board.isMyTurn());
  // The turn index counts rotated seats, so 1 is the seat after the local player.
  EXPECT_EQ(board.getTurnIndex(), 1);
}

TEST(BoardTest, SeatActionPredicates) {
  struct Case {
    int action;
    bool ending;
    bool replay;
    bool perfect;
  };
  // In these rows 9, 10 and 17 end the game and only 10 is a perfect ending, while replay is the
  // opposite of ending. Action 18 does not end the game though it is above 17, so the check cannot
  // be turned into a simple comparison with a limit.
  const Case cases[] = {
      {0, false, true, false}, {1, false, true, false},  {2, false, true, false}, {3, false, true, false},
      {4, false, true, false}, {9, true, false, false},  {10, true, false, true}, {17, true, false, false},
      {5, false, true, false}, {18, false, true, false},
  };
  for (const Case& c : cases) {
    CardManager board;
    ASSERT_TRUE(
        board.reSynchronize(seats("{\"playerId\":1,\"cardAction\":" + std::to_string(c.action) + "}"), 1));
    const PlayerCard* seat = board.getMyPlayCard();
    EXPECT_EQ(seat->isEnding(), c.ending) << c.action;
    EXPECT_EQ(seat->isReplayAction(), c.replay) << c.action;
    EXPECT_EQ(seat->isPerfectEnding(), c.perfect) << c.action;
    // The board has a single seat, so its answers must match that seat's own.
    EXPECT_EQ(board.isEndGame(), c.ending) << c.action;
    EXPECT_EQ(board.isPerfectEnding(), c.perfect) << c.action;
  }
}

TEST(BoardTest, OnlyActiveSeatsEndTheGame) {
  CardManager board;
  // The spectator carries action 10, which would be a perfect ending on an active seat. Player 1
  // has no action, so the board as a whole is not ending.
  ASSERT_TRUE(board.reSynchronize(
      seats("{\"playerId\":1},{\"playerId\":2,\"isSpectator\":true,\"cardAction\":10}"), 1));
  EXPECT_FALSE(board.isEndGame());
  EXPECT_FALSE(board.isPerfectEnding());
}

TEST(BoardTest, ResultEffects) {
  struct Case {
    int rank;
    int action;
    int perfectType;
    EFFECT_TYPE effect;
  };
  // The rank decides first. Action and perfectType matter only for rank 1: action 10 gives
  // EFFECT_SANHRONG with type 7 and EFFECT_TOITRANG with type 3, while action 9 gives EFFECT_THANG
  // even with type 7. Ranks 2 to 4 lose whatever the action, 5 has its own effect, and -1, 0 and 6
  // fall outside the ranks and give EFFECT_HOA.
  const Case cases[] = {
      {1, 10, 7, EFFECT_SANHRONG}, {1, 10, 3, EFFECT_TOITRANG}, {1, 9, 7, EFFECT_THANG},
      {1, 0, 0, EFFECT_THANG},     {2, 10, 7, EFFECT_THUA},     {3, 0, 0, EFFECT_THUA},
      {4, 9, 0, EFFECT_THUA},      {5, 9, 0, EFFECT_CONG},      {-1, 0, 0, EFFECT_HOA},
      {0, 10, 7, EFFECT_HOA},      {6, 0, 0, EFFECT_HOA},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommonConstant::getEffectType(c.rank, c.action, c.perfectType), c.effect)
        << c.rank << " " << c.action;
}

TEST(BoardTest, RoomCommands) {
  // STREQ compares the characters, where EXPECT_EQ on C strings would compare addresses. The names
  // are spelled out here so that changing a constant by accident fails the test.
  EXPECT_STREQ(CommonConstant::GAME_CMD_PLAY_CARD, "tlmn.playCard");
  EXPECT_STREQ(CommonConstant::GAME_CMD_START_GAME, "tlmn.startGame");
  EXPECT_STREQ(CommonConstant::GAME_CMD_REGISTER_TO_EXIT, "tlmn.registerToExit");
}

}  // namespace
}  // namespace TienLenMienNam
