// The Mậu Binh board and seat records: the shared board reading with Mậu Binh's seats, the
// keys a seat reads and those it leaves, unsigned 64-bit seat ids, and the predicates that
// differ from the other card games.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Cards.h"
#include "games/maubinh/CardManager.h"

namespace MauBinh {
namespace {

// The second argument is pasted in front of the seat list, so it must end with a comma, as in
// "countDownTime":4, for the text to stay valid JSON.
std::string board(const std::string& seats, const std::string& more = "") {
  return "{\"state\":1," + more + "\"listPlayerCards\":[" + seats + "]}";
}

std::vector<uint64_t> seatIds(const CardManager& manager) {
  std::vector<uint64_t> ids;
  for (const PlayerCard* seat : manager.getListPlayerCards()) ids.push_back(seat->getPlayerId());
  return ids;
}

TEST(BoardTest, SeatsAreRotatedSoTheLocalPlayerComesFirst) {
  CardManager manager;
  ASSERT_TRUE(
      manager.reSynchronize(board(R"({"playerId":11},{"playerId":22},{"playerId":33},{"playerId":44})"), 33));
  // Player 33 sits at index 2 of the message, so the list starts there and wraps: 33, 44, then 11,
  // 22. An index outside the list gives null, not a wrapped seat.
  EXPECT_EQ(seatIds(manager), (std::vector<uint64_t>{33, 44, 11, 22}));
  EXPECT_EQ(manager.getMyPlayCard()->getPlayerId(), 33u);
  EXPECT_EQ(manager.getPlayCard(3)->getPlayerId(), 22u);
  EXPECT_EQ(manager.getPlayCard(4), nullptr);
  EXPECT_EQ(manager.getPlayCard(-1), nullptr);
}

TEST(BoardTest, SeatIdsAreUnsigned64BitValues) {
  CardManager manager;
  // As a signed 64-bit value this is -616, since it lies 616 below 2 to the power of 64. The local
  // id is passed in that form, so it has to be compared with the seat's id as unsigned. The other
  // id, 2 to the power of 63, is the first one past the signed range.
  const uint64_t big = 18446744073709551000ull;  // above the signed range
  ASSERT_TRUE(
      manager.reSynchronize(board(R"({"playerId":9223372036854775808},{"playerId":18446744073709551000})"),
                            static_cast<int64_t>(big)));
  EXPECT_EQ(seatIds(manager), (std::vector<uint64_t>{big, 9223372036854775808ull}));
  EXPECT_EQ(manager.getTotalActiveUsers(), 2);
  // A negative id is no seat id: the board is refused and keeps what it had.
  EXPECT_FALSE(manager.reSynchronize(board(R"({"playerId":-5})"), -5));
  EXPECT_EQ(seatIds(manager), (std::vector<uint64_t>{big, 9223372036854775808ull}));
}

TEST(BoardTest, ASeatReadsItsKeysAndLeavesTheHandTallyUnread) {
  CardManager manager;
  ASSERT_TRUE(manager.reSynchronize(
      board(R"({"playerId": 5, "isTurn": true, "cardAction": 7, "cardActionData": "x1", "remainTime": 30,
                "loadPercent": 80, "moneyAdd": "+1.200", "rank": 2, "exp": 15, "levelUp": true,
                "isSpectator": false, "perfectType": 4,
                "listActionCards": [[{"id": 0}, {"id": 51}], null, [{"id": 20}]],
                "listDustCards": [{"id": 3}], "remainCard": 9, "isIgnoredTurn": true,
                "compensationUserId": 77})",
            R"("latestCardSetType": 9, "listLatestPlayingCards": [{"id": 12}], "countDownTime": 4,)"),
      5));
  const PlayerCard* seat = manager.getMyPlayCard();
  ASSERT_NE(seat, nullptr);
  EXPECT_TRUE(seat->isTurn());
  EXPECT_EQ(seat->getCardAction(), ACTION_PERFECT_WIN);
  EXPECT_EQ(seat->getCardActionData(), "x1");
  EXPECT_EQ(seat->getRemainTime(), 30);
  EXPECT_EQ(seat->getLoadPercent(), 80);
  EXPECT_EQ(seat->getMoneyAdd(), "+1.200");
  EXPECT_EQ(seat->getRank(), 2);
  EXPECT_EQ(seat->getExp(), 15);
  EXPECT_TRUE(seat->isLevelUp());
  EXPECT_FALSE(seat->isSpectator());
  EXPECT_EQ(seat->getPerfectType(), PERFECT_SAME_COLOR);
  // The null in the middle keeps its place as an empty list, so the rows after it do not shift.
  ASSERT_EQ(seat->getListActionCards().size(), 3u);
  // Ids run through the four suits of a number, in the order S, C, D, H: 51 is 12 * 4 + 3, the
  // thirteenth number in the last suit, so KH. In the same way 20 is 6S and 12 is 4S.
  EXPECT_EQ(mbcards::names(seat->getListActionCards()[0]), "AS KH");
  EXPECT_TRUE(seat->getListActionCards()[1].empty());
  EXPECT_EQ(mbcards::names(seat->getListActionCards()[2]), "6S");
  // The keys of a hand tally are not this seat's.
  EXPECT_TRUE(seat->getListDustCards().empty());
  EXPECT_EQ(seat->getRemainCard(), 0);
  EXPECT_FALSE(seat->IsIgnoredTurn());
  EXPECT_EQ(seat->getCompensationUserId(), 0u);
  EXPECT_EQ(manager.getLatestCardSetType(), CARD_SET_STRAIGHT_FLUSH);
  EXPECT_EQ(mbcards::names(manager.getListLatestPlayingCards()), "4S");
  EXPECT_EQ(manager.getCountDownTime(), 4);
}

TEST(BoardTest, MissingKeysTakeTheirDefaults) {
  CardManager manager;
  // Written out in full because the board helper would add a state, and its default is checked
  // here.
  ASSERT_TRUE(manager.reSynchronize("{\"listPlayerCards\":[{\"playerId\":5}]}", 5));
  EXPECT_EQ(manager.getState(), -1);
  EXPECT_FALSE(manager.isReconnect());
  EXPECT_EQ(manager.getLatestCardSetType(), CARD_SET_NONE);
  const PlayerCard* seat = manager.getMyPlayCard();
  EXPECT_TRUE(seat->getListActionCards().empty());
  EXPECT_FALSE(seat->isTurn());
  EXPECT_EQ(seat->getCardAction(), 0);
  EXPECT_EQ(seat->getCardActionData(), "");
  EXPECT_EQ(seat->getRemainTime(), 0);
  EXPECT_EQ(seat->getLoadPercent(), 0);
  EXPECT_EQ(seat->getMoneyAdd(), "");
  // Rank defaults to -1, like the board's state, while the other numbers of a seat default to 0.
  EXPECT_EQ(seat->getRank(), -1);
  EXPECT_EQ(seat->getExp(), 0);
  EXPECT_FALSE(seat->isLevelUp());
  EXPECT_FALSE(seat->isSpectator());
  EXPECT_EQ(seat->getPerfectType(), PERFECT_NONE);
}

TEST(BoardTest, OnlyAction7IsAPerfectEndingAndNothingEndsTheGame) {
  // Runs past 7 on both sides, so a code that other card games treat as an ending or a replay
  // would show up here.
  for (int action = -1; action <= 20; ++action) {
    CardManager manager;
    const std::string seat = "{\"playerId\":5,\"cardAction\":" + std::to_string(action) + "}";
    ASSERT_TRUE(manager.reSynchronize(board(seat + R"(,{"playerId":6})"), 5));
    const PlayerCard* mine = manager.getMyPlayCard();
    EXPECT_EQ(mine->isPerfectEnding(), action == 7) << action;
    EXPECT_EQ(manager.isPerfectEnding(), action == 7) << action;
    EXPECT_FALSE(mine->isEnding()) << action;
    EXPECT_FALSE(mine->isReplayAction()) << action;
    EXPECT_FALSE(manager.isEndGame()) << action;
  }
  // Only an active seat's instant win counts.
  CardManager manager;
  // Seat 6 has the winning action but is a spectator, so the board as a whole reports no perfect
  // ending.
  ASSERT_TRUE(
      manager.reSynchronize(board(R"({"playerId":5},{"playerId":6,"cardAction":7,"isSpectator":true})"), 5));
  EXPECT_FALSE(manager.isPerfectEnding());
}

TEST(BoardTest, ActiveSeatsForTheDeal) {
  struct Case {
    const char* seats;
    int first, nextAfterFirst, active;
  };
  // A seat is active when its id is not 0 and it is no spectator. In the second row seats 0 and 1
  // drop out, so the first is 2, the next 3 and the count 2. In the third row only seat 2 is left:
  // the walk does not come back to its own start, so the next is -1.
  const Case cases[] = {
      {R"({"playerId":5},{"playerId":6},{"playerId":7})", 0, 1, 3},
      {R"({"playerId":5,"isSpectator":true},{"playerId":0},{"playerId":7},{"playerId":8})", 2, 3, 2},
      {R"({"playerId":5,"isSpectator":true},{"playerId":0},{"playerId":7})", 2, -1, 1},
      {R"({"playerId":5,"isSpectator":true},{"playerId":0})", -1, -1, 0},
      {R"({"playerId":5},{"playerId":6,"isSpectator":true},{"playerId":7})", 0, 2, 2},
  };
  for (const Case& c : cases) {
    CardManager manager;
    ASSERT_TRUE(manager.reSynchronize(board(c.seats), 5)) << c.seats;
    EXPECT_EQ(manager.getFirstPlayerIndex(), c.first) << c.seats;
    // Without an active seat there is no index to start the walk from.
    if (c.first >= 0) {
      EXPECT_EQ(manager.getNextTurnIndex(c.first), c.nextAfterFirst) << c.seats;
    }
    EXPECT_EQ(manager.getTotalActiveUsers(), c.active) << c.seats;
  }
  // The walk wraps round the table.
  CardManager manager;
  ASSERT_TRUE(manager.reSynchronize(board(R"({"playerId":5},{"playerId":6},{"playerId":0})"), 5));
  // From seat 1 the walk skips seat 2, whose id is 0, and goes on at seat 0.
  EXPECT_EQ(manager.getNextTurnIndex(1), 0);
}

TEST(BoardTest, TurnsAndTheTableSet) {
  CardManager manager;
  // The turn is still the local player's with no time left: that blocks isMyTurnAndNotTimeOut but
  // not the selecting of cards.
  ASSERT_TRUE(
      manager.reSynchronize(board(R"({"playerId":5,"isTurn":true,"remainTime":0},{"playerId":6})"), 5));
  EXPECT_TRUE(manager.isMyTurn());
  EXPECT_FALSE(manager.isMyTurnAndNotTimeOut());
  EXPECT_EQ(manager.getTurnIndex(), 0);
  EXPECT_TRUE(manager.isCanSelectCard());
  // An empty seat list is a valid board and clears the seats. The local seat is then null, and the
  // turn questions must answer false without it.
  ASSERT_TRUE(manager.reSynchronize("{\"state\":0,\"listPlayerCards\":[]}", 5));
  EXPECT_EQ(manager.getMyPlayCard(), nullptr);
  EXPECT_FALSE(manager.isMyTurn());
  EXPECT_FALSE(manager.isCanSelectCard());
}

TEST(BoardTest, AFailedReadChangesNothing) {
  // One text for each way to fail: broken JSON, a root that is no object, values of the wrong type
  // at board and seat level, card ids just outside 0 to 51, and a seat that is no object.
  const char* refused[] = {
      "not json",
      "[1, 2]",
      R"({"state": "one", "listPlayerCards": [{"playerId": 5}]})",
      R"({"listPlayerCards": [{"playerId": "5"}]})",
      R"({"listPlayerCards": [{"playerId": 5, "perfectType": "three"}]})",
      R"({"listPlayerCards": [{"playerId": 5, "listActionCards": [[{"id": 52}]]}]})",
      R"({"listLatestPlayingCards": [{"id": -1}], "listPlayerCards": [{"playerId": 5}]})",
      R"({"listPlayerCards": [7]})",
  };
  CardManager manager;
  // The starting board has a value to lose at each level: state 1, seats rotated to 5, 6, a
  // perfect type on seat 1 and a card on the table. Some of the texts fail only after valid parts,
  // so a reader that stored values as it went would be caught.
  ASSERT_TRUE(manager.reSynchronize(
      board(R"({"playerId":6,"perfectType":2},{"playerId":5})", R"("listLatestPlayingCards":[{"id":9}],)"),
      5));
  for (const char* text : refused) {
    EXPECT_FALSE(manager.reSynchronize(text, 5)) << text;
    EXPECT_EQ(manager.getState(), 1) << text;
    EXPECT_EQ(seatIds(manager), (std::vector<uint64_t>{5, 6})) << text;
    EXPECT_EQ(manager.getPlayCard(1)->getPerfectType(), PERFECT_THREE_SEQUENCES) << text;
    EXPECT_EQ(mbcards::names(manager.getListLatestPlayingCards()), "3C") << text;
  }
  EXPECT_FALSE(manager.reSynchronize(static_cast<const char*>(nullptr), 5));
  EXPECT_EQ(seatIds(manager), (std::vector<uint64_t>{5, 6}));
}

TEST(BoardTest, ABoardWithoutTheLocalPlayerKeepsNoSeats) {
  CardManager manager;
  ASSERT_TRUE(manager.reSynchronize(board(R"({"playerId":5})"), 5));
  // Unlike the refused texts above, this board is well formed: the result is false, but the new
  // state 0 is taken over and the old seats are dropped. Callers cannot take false to mean that
  // nothing changed.
  EXPECT_FALSE(
      manager.reSynchronize("{\"state\":0,\"listPlayerCards\":[{\"playerId\":6},{\"playerId\":7}]}", 5));
  EXPECT_TRUE(manager.getListPlayerCards().empty());
  EXPECT_EQ(manager.getState(), 0);
  EXPECT_EQ(manager.getFirstPlayerIndex(), -1);
}

TEST(BoardTest, SeatsBeyondTheFourWidgetsAreNotKept) {
  CardManager manager;
  ASSERT_TRUE(manager.reSynchronize(
      board(R"({"playerId":1},{"playerId":2},{"playerId":3},{"playerId":4},{"playerId":5},{"playerId":6})"),
      3));
  // The seats are rotated first and cut to four afterwards: 3, 4, 5, 6, 1, 2 loses its last two.
  // Cutting first would have kept 3, 4, 1, 2.
  EXPECT_EQ(seatIds(manager), (std::vector<uint64_t>{3, 4, 5, 6}));
}

}  // namespace
}  // namespace MauBinh
