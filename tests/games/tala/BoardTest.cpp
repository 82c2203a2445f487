// The Tá Lả board and seat records: the action sets, the seat's keys and defaults, the
// rotation, the turn questions, the draw block and the result picture.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/tala/CardManager.h"
#include "games/tala/CommonConstant.h"

namespace TaLa {
namespace {

// Walks every value from -2 to 25 and compares both ways, so a value wrongly inside a set fails
// just like one that is missing.
TEST(PlayCardActionTest, PredicatesAreExactlyTheirSets) {
  // Every value above 18 counts as a move.
  const std::set<int> replay{2, 3, 5, 7, 9, 10, 11, 17, 19, 20, 21, 22, 23, 24, 25};
  const std::set<int> perfect{12, 13, 14, 15};
  // The perfect endings 12 to 15 are endings too, with 16 and 18 added. 17 belongs to the replay
  // set instead, and 0, 1, 4, 6, 8 and the negatives tested are in none of the three.
  const std::set<int> ending{12, 13, 14, 15, 16, 18};
  for (int action = -2; action <= 25; ++action) {
    EXPECT_EQ(isReplayActionValue(action), replay.count(action) == 1) << action;
    EXPECT_EQ(isPerfectEndingAction(action), perfect.count(action) == 1) << action;
    EXPECT_EQ(isEndingAction(action), ending.count(action) == 1) << action;
  }
}

TEST(PlayCardActionTest, TheResultPictureOfEveryRankAndAction) {
  struct Case {
    int rank, action;
    EFFECT_TYPE effect;
  };
  // The action matters for rank 1: 12, 13, 14 and 15 have pictures of their own (13 and 15 share
  // one), while 16 and 18 fall back to EFFECT_NHAT. Rank 2 with action 12 stays EFFECT_NHI. Ranks
  // 4 and 6 share EFFECT_BET, and -1, 0 and 8, outside 1 to 7, give EFFECT_HOA.
  const Case cases[] = {
      {1, 12, EFFECT_U},    {1, 13, EFFECT_UTRON}, {1, 15, EFFECT_UTRON}, {1, 14, EFFECT_UDEN},
      {1, 18, EFFECT_NHAT}, {1, 16, EFFECT_NHAT},  {2, 12, EFFECT_NHI},   {3, 0, EFFECT_BA},
      {4, 18, EFFECT_BET},  {5, 18, EFFECT_MOM},   {6, 18, EFFECT_BET},   {7, 16, EFFECT_DEN},
      {-1, 18, EFFECT_HOA}, {0, 12, EFFECT_HOA},   {8, 18, EFFECT_HOA},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommonConstant::getEffectType(c.rank, c.action), c.effect) << c.rank << " " << c.action;
}

// Except for isSpectator, each key holds something other than its default, so a key that is not
// read shows up as a failed check. The 5 and the null among the win sets stand between two good
// sets to show that the positions are kept.
const char* const kFullSeat = R"({"listPlayerCards": [{
    "listScoreCards": [{"id": 10, "isScoreCard": true}],
    "listThrowCards": [{"id": 1}, {"id": 2}],
    "listWinCardSets": [[{"id": 16}, {"id": 17}, {"id": 18}], 5, null, [{"id": 20}, {"id": 24}, {"id": 28}]],
    "listDustCards": [{"id": 51}],
    "listActionCards": [[{"id": 2}], [{"id": 3}]],
    "listOnBoardCards": [{"id": 40}],
    "playerId": 7, "isTurn": true, "cardAction": 4, "remainTime": 12, "loadPercent": 80,
    "moneyAdd": "+1,000", "rank": 2, "exp": 15, "levelUp": true, "isSpectator": false,
    "cardActionData": "{}", "compensationUserId": 9}]})";

// Keeps the list's order, so the comparisons check order as well as content. The list must not
// hold null cards.
std::vector<int> idsOf(const CardList& list) {
  std::vector<int> out;
  for (const Card* card : list) out.push_back(card->getCardId());
  return out;
}

TEST(PlayerCardTest, EveryKeyIsRead) {
  CardManager board;
  // Synchronized as player 7, the id of the seat in the text, since getMyPlayCard needs that seat
  // on the board.
  ASSERT_TRUE(board.reSynchronize(kFullSeat, 7));
  const PlayerCard* seat = board.getMyPlayCard();
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(idsOf(seat->getListScoreCards()), std::vector<int>{10});
  EXPECT_TRUE(seat->getListScoreCards()[0]->isScoreCard());
  EXPECT_EQ(idsOf(seat->getListThrowCards()), (std::vector<int>{1, 2}));
  ASSERT_EQ(seat->getListWinCardSets().size(), 4u);  // a non-array element is an empty phỏm
  EXPECT_EQ(idsOf(seat->getListWinCardSets()[0]), (std::vector<int>{16, 17, 18}));
  EXPECT_TRUE(seat->getListWinCardSets()[1].empty());
  EXPECT_TRUE(seat->getListWinCardSets()[2].empty());
  EXPECT_EQ(idsOf(seat->getListWinCardSets()[3]), (std::vector<int>{20, 24, 28}));
  EXPECT_EQ(idsOf(seat->getListDustCards()), std::vector<int>{51});
  ASSERT_EQ(seat->getListActionCards().size(), 2u);
  // The first card of the first list: [[2], [3]] gives 2.
  EXPECT_EQ(seat->getFirstActionCard()->getCardId(), 2);
  EXPECT_EQ(idsOf(seat->getListOnBoardCards()), std::vector<int>{40});
  EXPECT_EQ(seat->getPlayerId(), 7);
  EXPECT_TRUE(seat->isTurn());
  EXPECT_EQ(seat->getCardAction(), ACTION_NEED_TO_THROW_CARD);
  EXPECT_EQ(seat->getRemainTime(), 12);
  EXPECT_EQ(seat->getLoadPercent(), 80);
  EXPECT_EQ(seat->getMoneyAdd(), "+1,000");
  EXPECT_EQ(seat->getRank(), 2);
  EXPECT_EQ(seat->getExp(), 15);
  EXPECT_TRUE(seat->isLevelUp());
  EXPECT_FALSE(seat->isSpectator());
  EXPECT_EQ(seat->getCardActionData(), "{}");
  EXPECT_EQ(seat->getCompensationUserId(), 9);
  EXPECT_EQ(seat->getLastCardInListThrowCards()->getCardId(), 2);
}

TEST(PlayerCardTest, AbsentKeysTakeTheirDefaults) {
  CardManager board;
  // The seat under test is the empty object. Player 3 sits before it because a board whose seats
  // lack the local player is refused, and being first already he leaves the empty seat at index 1.
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3}, {}]})", 3));
  const PlayerCard* seat = board.getPlayCard(1);
  ASSERT_NE(seat, nullptr);
  EXPECT_TRUE(seat->getListScoreCards().empty());
  EXPECT_TRUE(seat->getListThrowCards().empty());
  EXPECT_TRUE(seat->getListWinCardSets().empty());
  EXPECT_TRUE(seat->getListDustCards().empty());
  EXPECT_TRUE(seat->getListActionCards().empty());
  EXPECT_TRUE(seat->getListOnBoardCards().empty());
  EXPECT_EQ(seat->getPlayerId(), 0);
  EXPECT_FALSE(seat->isTurn());
  EXPECT_EQ(seat->getCardAction(), ACTION_NONE);
  EXPECT_EQ(seat->getRemainTime(), 0);
  EXPECT_EQ(seat->getLoadPercent(), 0);
  EXPECT_EQ(seat->getMoneyAdd(), "");
  // The one number here that does not default to 0. Rank -1 with no action is what yields
  // EFFECT_HOA at the end of this test.
  EXPECT_EQ(seat->getRank(), -1);
  EXPECT_EQ(seat->getExp(), 0);
  EXPECT_FALSE(seat->isLevelUp());
  EXPECT_FALSE(seat->isSpectator());
  EXPECT_EQ(seat->getCardActionData(), "");
  EXPECT_EQ(seat->getCompensationUserId(), 0);
  EXPECT_EQ(seat->getLastCardInListThrowCards(), nullptr);
  EXPECT_EQ(seat->getFirstActionCard(), nullptr);
  // A seat without a player id has id 0 and is not active, which is why the turn order passes over
  // it.
  EXPECT_TRUE(seat->isHoldingUser());
  EXPECT_FALSE(seat->isActiveUser());
  EXPECT_EQ(CommonConstant::getEffectType(seat->getRank(), seat->getCardAction()), EFFECT_HOA);
}

TEST(PlayerCardTest, AnEmptyActionListHasNoFirstCard) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(
      R"({"listPlayerCards": [{"playerId": 3, "listActionCards": [[], [{"id": 4}]]}]})", 3));
  // The first list alone decides: card 4 in the second list is not taken in its place.
  EXPECT_EQ(board.getMyPlayCard()->getFirstActionCard(), nullptr);
}

TEST(CardManagerTest, UnreadableBoardsChangeNothing) {
  // Apart from the texts that are not a board at all, each breaks one value. Card id 51 is
  // accepted elsewhere in these tests, so 52 and -1 lie just outside the range. 4294967296 is 2 to
  // the 32nd and would become 0 if cut to 32 bits; 2147483648 is one more than a 32-bit signed int
  // can hold.
  const char* const refused[] = {
      "not json",
      "[1, 2]",
      R"({"state": "1"})",
      R"({"listPlayerCards": [{"playerId": 3, "listThrowCards": [{"id": 52}]}]})",
      R"({"listPlayerCards": [{"playerId": 3, "listWinCardSets": [[{"id": -1}]]}]})",
      R"({"listPlayerCards": [{"playerId": 3, "listScoreCards": [{"id": "x"}]}]})",
      R"({"listPlayerCards": [{"playerId": 3, "listOnBoardCards": [7]}]})",
      R"({"listPlayerCards": [{"playerId": 3, "rank": "1"}]})",
      R"({"listPlayerCards": [{"playerId": 3, "isTurn": [true]}]})",
      R"({"listPlayerCards": [{"playerId": 4294967296}]})",
      R"({"listPlayerCards": [{"playerId": 3, "compensationUserId": 2147483648}]})",
      // The shared seat reads ids unsigned: a negative id refuses the board.
      R"({"listPlayerCards": [{"playerId": -3}]})",
      R"({"listPlayerCards": [5]})",
  };
  for (const char* text : refused) {
    CardManager board;
    // Each text meets a fresh board with a known state, game id, seat and draw block, so a refusal
    // that had already changed part of it would show in the checks below.
    ASSERT_TRUE(board.reSynchronize(R"({"state": 1, "gameId": 9, "listPlayerCards": [{"playerId": 3}]})", 3));
    board.temporaryBlockGetACardForLocalPlayer();
    EXPECT_FALSE(board.reSynchronize(text, 3)) << text;
    EXPECT_EQ(board.getState(), 1) << text;
    EXPECT_EQ(board.getGameId(), 9u) << text;
    EXPECT_EQ(board.getListPlayerCards().size(), 1u) << text;
    EXPECT_TRUE(board.isTemporaryBlockGetACard()) << text;
  }
  CardManager board;
  // A null text is refused like an unreadable one. The cast gives the pointer the type of a text.
  EXPECT_FALSE(board.reSynchronize(static_cast<const char*>(nullptr), 3));
}

TEST(CardManagerTest, TheLocalSeatComesFirst) {
  CardManager board;
  ASSERT_TRUE(
      board.reSynchronize(R"({"state": 1, "countDownTime": 5, "isShowStart": true, "cardRemainCounter": 20,
      "gameId": 77, "isReconnect": true,
      "listPlayerCards": [{"playerId": 11}, {"playerId": 12}, {"playerId": 3}, {"playerId": 14}]})",
                          3));
  std::vector<int> order;
  for (const PlayerCard* seat : board.getListPlayerCards()) order.push_back(seat->getPlayerId());
  // The seats are rotated, not sorted: 11, 12, 3, 14 is read from player 3 onwards and wraps
  // round, which keeps the neighbours at the table. Moving 3 to the front alone would give 3, 11,
  // 12, 14.
  EXPECT_EQ(order, (std::vector<int>{3, 14, 11, 12}));
  EXPECT_EQ(board.getState(), 1);
  EXPECT_TRUE(board.isCanSelectCard());
  EXPECT_EQ(board.getCountDownTime(), 5);
  EXPECT_EQ(board.getRemainCardCounter(), 20);
  EXPECT_EQ(board.getGameId(), 77u);
  EXPECT_TRUE(board.isReconnect());
  // Indexes count after the rotation: player 11 was sent first and now sits at 2.
  EXPECT_EQ(board.getPlayerIndexByPlayerId(11), 2);
  EXPECT_EQ(board.getPlayerIndexByPlayerId(99), -1);
  // With four seats the last index is 3, so 4 and -1 both give null.
  EXPECT_EQ(board.getPlayCard(4), nullptr);
  EXPECT_EQ(board.getPlayCard(-1), nullptr);
}

TEST(CardManagerTest, ABoardWithoutTheLocalPlayerEmptiesTheSeatsAndFails) {
  CardManager board;
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3}]})", 3));
  // This text is readable, so it is not treated like a broken one: the earlier seats are dropped
  // although the call returns false. A caller cannot conclude from false that the old board is
  // still there.
  EXPECT_FALSE(
      board.reSynchronize(R"({"state": 1, "listPlayerCards": [{"playerId": 11}, {"playerId": 12}]})", 3));
  EXPECT_TRUE(board.getListPlayerCards().empty());
  // With no seats left, every question below must still have an answer: null, false or -1.
  EXPECT_EQ(board.getMyPlayCard(), nullptr);
  EXPECT_FALSE(board.isMyTurn());
  EXPECT_EQ(board.getTurnIndex(), -1);
  EXPECT_EQ(board.getNextTurnIndex(0), -1);
  EXPECT_EQ(board.getPreviousTurnIndex(0), -1);
  EXPECT_EQ(board.getLatestThrowCardToMe(), nullptr);
  EXPECT_FALSE(board.isShowHintOnCardSet());
  EXPECT_FALSE(board.isMultipleSelectCards());
  // An empty seat list is a board without seats.
  EXPECT_TRUE(board.reSynchronize(R"({"state": 0, "listPlayerCards": []})", 3));
  EXPECT_TRUE(board.getListPlayerCards().empty());
}

TEST(CardManagerTest, TurnNeighboursAreTheNearestActiveSeats) {
  CardManager board;
  // Seats 1 and 3 are a spectator and an empty seat: never active, never a neighbour.
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [
      {"playerId": 3, "listThrowCards": [{"id": 4}]},
      {"playerId": 8, "isSpectator": true, "listThrowCards": [{"id": 5}]},
      {"playerId": 9, "listThrowCards": [{"id": 6}, {"id": 7}]},
      {"playerId": 0}]})",
                                  3));
  // Players 3 and 9 count, at seats 0 and 2.
  EXPECT_EQ(board.getTotalActiveUsers(), 2);
  // Seat 1 is skipped going forward, and seat 3 going back, so seat 2 is both the next and the
  // previous one.
  EXPECT_EQ(board.getNextTurnIndex(0), 2);
  EXPECT_EQ(board.getPreviousTurnIndex(0), 2);
  // Passes over the empty seat 3 and wraps round to 0.
  EXPECT_EQ(board.getNextTurnIndex(2), 0);
  EXPECT_EQ(board.getPreviousTurnIndex(2), 0);
  // The question may also be asked from a seat that is not active itself.
  EXPECT_EQ(board.getPreviousTurnIndex(1), 0);
  // Id 0 marks an empty seat, so looking it up finds nobody although seat 3 carries it. A
  // spectator, in contrast, is found by id.
  EXPECT_EQ(board.getPlayerIndexByPlayerId(0), -1);
  EXPECT_EQ(board.getPlayerIndexByPlayerId(8), 1);
  // The card offered to me is the last throw of the previous active seat: seat 2 threw 6 and then
  // 7. The spectator's 5 plays no part.
  EXPECT_EQ(board.getLatestThrowCardToMe()->getCardId(), 7);

  // Alone at the table: no neighbour, never the seat itself.
  ASSERT_TRUE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3}, {"playerId": 0}]})", 3));
  EXPECT_EQ(board.getNextTurnIndex(0), -1);
  EXPECT_EQ(board.getPreviousTurnIndex(0), -1);
}

TEST(CardManagerTest, ThePreviousSeatThatThrewNothingGivesNoCardToEat) {
  CardManager board;
  ASSERT_TRUE(
      board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3}, {"playerId": 4}, {"playerId": 5}]})", 3));
  // Going back from seat 0 wraps round to the last seat.
  EXPECT_EQ(board.getPreviousTurnIndex(0), 2);
  EXPECT_EQ(board.getLatestThrowCardToMe(), nullptr);
}

TEST(CardManagerTest, TurnStepsAndEndings) {
  CardManager board;
  // First of three boards on one CardManager. Each replaces the seats and state of the one before,
  // so the checks after it speak of that board alone.
  ASSERT_TRUE(board.reSynchronize(R"({"state": 1, "listPlayerCards": [
      {"playerId": 3, "isTurn": true, "cardAction": 1, "remainTime": 0,
       "listThrowCards": [{"id": 1}, {"id": 2}, {"id": 3}]},
      {"playerId": 4, "cardAction": 12, "isSpectator": true}]})",
                                  3));
  EXPECT_EQ(board.getTurnIndex(), 0);
  EXPECT_TRUE(board.isMyTurn());
  // A remaining time of 0 means timed out, even though the turn is still mine.
  EXPECT_FALSE(board.isMyTurnAndNotTimeOut());
  EXPECT_TRUE(board.isShowHintOnCardSet());
  EXPECT_FALSE(board.isMultipleSelectCards());
  // A spectator's ending does not end the game.
  EXPECT_FALSE(board.isPerfectEnding());
  EXPECT_FALSE(board.isEndGame());

  // Now the other player is no spectator, so his action counts. 16 is an ending but not a perfect
  // one, so the game is over while isPerfectEnding stays false.
  ASSERT_TRUE(board.reSynchronize(R"({"state": 1, "listPlayerCards": [
      {"playerId": 3, "isTurn": true, "cardAction": 6, "remainTime": 4,
       "listThrowCards": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 8}]},
      {"playerId": 4, "cardAction": 16}]})",
                                  3));
  EXPECT_TRUE(board.isMyTurnAndNotTimeOut());
  EXPECT_FALSE(board.isShowHintOnCardSet());
  EXPECT_TRUE(board.isMultipleSelectCards());
  EXPECT_FALSE(board.isPerfectEnding());
  EXPECT_TRUE(board.isEndGame());
  // My own action, 6, is not in the replay set.
  EXPECT_FALSE(board.getMyPlayCard()->isReplayAction());

  // Action 15 is both an ending and a perfect one, and both answers hold with state 0 as well. The
  // ending is read from the seats, not from the state.
  ASSERT_TRUE(board.reSynchronize(R"({"state": 0, "listPlayerCards": [
      {"playerId": 3, "isTurn": true, "listThrowCards": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 8}]},
      {"playerId": 4, "cardAction": 15}]})",
                                  3));
  EXPECT_FALSE(board.isMultipleSelectCards());  // no game running
  EXPECT_TRUE(board.isPerfectEnding());
  EXPECT_TRUE(board.isEndGame());
}

TEST(CardManagerTest, TheDrawBlockLastsUntilTheNextBoard) {
  CardManager board;
  EXPECT_FALSE(board.isTemporaryBlockGetACard());
  board.temporaryBlockGetACardForLocalPlayer();
  EXPECT_TRUE(board.isTemporaryBlockGetACard());
  // The text breaks off after the brace and is refused, so the block stays. The next text is
  // accepted and lifts it.
  EXPECT_FALSE(board.reSynchronize("{", 3));
  EXPECT_TRUE(board.isTemporaryBlockGetACard());
  EXPECT_TRUE(board.reSynchronize(R"({"listPlayerCards": [{"playerId": 3}]})", 3));
  EXPECT_FALSE(board.isTemporaryBlockGetACard());
}

}  // namespace
}  // namespace TaLa
