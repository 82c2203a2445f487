// The Bầu Cua records: every key and default of the room summary, the bet records and the
// board, the grouping of chips into runs, and the double's JSON compared by parsing it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CJsonSerializer.h"
#include "core/JsonRead.h"
#include "games/baucua/BauCuaRoomInfo.h"
#include "games/baucua/BetRecords.h"
#include "games/baucua/CommonConstant.h"
#include "games/baucua/GamePlayLogic.h"
#include "model/RoomConfig.h"

namespace BauCua {
namespace {

// Works on a local, non-const copy, so callers can pass literals that stay untouched whatever the
// deserializer does with its argument. The result is returned instead of checked here, because
// some tests require success and others require a refusal.
template <class T>
bool read(T& record, const std::string& text) {
  std::string copy = text;
  return CJsonSerializer::Deserialize(&record, copy);
}

// EXPECT is used because gtest's ASSERT macros cannot return from a function with a value. A bad
// text is therefore reported and the test goes on with whatever the parser left in the value.
Json::Value parsed(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

// Sending the written text through the same parser as the expected text makes key order and
// spacing irrelevant. It also gives equal numbers the same jsoncpp type, which matters because a
// signed and an unsigned Json::Value do not compare equal.
Json::Value written(IJsonSerializable& record) {
  std::string text;
  EXPECT_TRUE(CJsonSerializer::Serialize(&record, text));
  return parsed(text);
}

TEST(FacesTest, PicturesAndCommandNames) {
  // The range copies exactly BAU_CUA_ITEM_COUNT pointers, so the picture array must hold at least
  // that many entries; a larger count would read past its end.
  const std::vector<std::string> pictures(CommonConstant::listBauCuaItemName,
                                          CommonConstant::listBauCuaItemName + BAU_CUA_ITEM_COUNT);
  EXPECT_EQ(pictures, (std::vector<std::string>{"bc_ga.png", "bc_huou.png", "bc_bau.png", "bc_tom.png",
                                                "bc_cua.png", "bc_ca.png"}));
  // A face's number is also the index of its picture, so reordering the pictures without the face
  // constants would draw the wrong face.
  EXPECT_EQ(pictures[BAU_CUA_CA], "bc_ca.png");
  EXPECT_STREQ(CommonConstant::GAME_CMD_DOUBLE, "baucua.double");
  EXPECT_STREQ(CommonConstant::GAME_CMD_REGISTER_TO_EXIT, "baucua.registerToExit");
  // The four calls sit on both sides of the two limits: 0 and 5 are the outermost valid faces, -1
  // and 6 their first invalid neighbours.
  EXPECT_TRUE(isBauCuaItem(0));
  EXPECT_TRUE(isBauCuaItem(5));
  EXPECT_FALSE(isBauCuaItem(-1));
  EXPECT_FALSE(isBauCuaItem(6));
}

TEST(BauCuaRoomInfoTest, ReadsEveryKey) {
  BauCuaRoomInfo room;
  // The amounts are chosen for width. 12345678901234 and 5000000000 exceed the 32-bit unsigned
  // maximum of 4294967295, and 4000000000 exceeds the signed one of 2147483647, so reading any of
  // them through an int would fail or change it.
  ASSERT_TRUE(read(room, R"({"zuboPlayerName": "Cái Lớn", "zuboMoney": 12345678901234, "zuboAvatarId": 7,
    "maxPlayer": 20, "activePlayer": 13, "minZuboRequire": 5000000000, "minToContinueBeZubo": 4000000000,
    "maxBetOnAnItem": 2000000,
    "roomConfig": {"id": 7, "moneyType": 1, "displayName": "VIP 1K", "price": 1000,
                   "listPriceItems": [{"id": 1, "status": 1, "price": 100}, {"id": 2, "status": 1, "price": 500}]}})"));
  EXPECT_EQ(room.getZuboPlayerName(), "Cái Lớn");
  EXPECT_EQ(room.getZuboMoney(), 12345678901234u);
  EXPECT_EQ(room.getZuboAvatarId(), 7);
  EXPECT_EQ(room.getMaxPlayer(), 20);
  EXPECT_EQ(room.getActivePlayer(), 13);
  EXPECT_EQ(room.getMinZuboRequire(), 5000000000u);
  EXPECT_EQ(room.getMinToContinueBeZubo(), 4000000000u);
  EXPECT_EQ(room.getMaxBetOnAnItem(), 2000000);
  // This has to be an ASSERT: the lines after it dereference the pointer, and a failed EXPECT
  // would let the test run on into a null.
  ASSERT_NE(room.getRoomConfig(), nullptr);
  EXPECT_EQ(room.getRoomConfig()->getId(), 7);
  EXPECT_EQ(room.getRoomConfig()->getMoneyType(), 1);
  EXPECT_EQ(room.getRoomConfig()->getDisplayName(), "VIP 1K");
  EXPECT_EQ(room.getRoomConfig()->getListPrices().size(), 2u);
}

TEST(BauCuaRoomInfoTest, DefaultsNullsAndTheSignedLimit) {
  BauCuaRoomInfo absent;
  ASSERT_TRUE(read(absent, "{}"));
  EXPECT_EQ(absent.getZuboPlayerName(), "");
  EXPECT_EQ(absent.getZuboMoney(), 0u);
  // The avatar id is the one number here whose default is not 0, so a missing avatar can be told
  // from avatar 0.
  EXPECT_EQ(absent.getZuboAvatarId(), -1);
  EXPECT_EQ(absent.getMaxPlayer(), 0);
  EXPECT_EQ(absent.getActivePlayer(), 0);
  EXPECT_EQ(absent.getMinZuboRequire(), 0u);
  EXPECT_EQ(absent.getMinToContinueBeZubo(), 0u);
  EXPECT_EQ(absent.getMaxBetOnAnItem(), 0);
  EXPECT_EQ(absent.getRoomConfig(), nullptr);

  // Present with null: jsoncpp's null, not the default; a null child stays absent.
  BauCuaRoomInfo nulls;
  ASSERT_TRUE(read(nulls, R"({"zuboAvatarId": null, "zuboPlayerName": null, "roomConfig": null})"));
  EXPECT_EQ(nulls.getZuboAvatarId(), 0);
  EXPECT_EQ(nulls.getZuboPlayerName(), "");
  EXPECT_EQ(nulls.getRoomConfig(), nullptr);

  BauCuaRoomInfo unlimited;
  ASSERT_TRUE(read(unlimited, R"({"maxBetOnAnItem": -1})"));
  // The limit has to stay signed on its way to the getter. Taken as an unsigned 32-bit value and
  // then widened, -1 would arrive as 4294967295.
  EXPECT_EQ(unlimited.getMaxBetOnAnItem(), int64_t{-1});
}

TEST(BauCuaRoomInfoTest, ValuesOfTheWrongKindAreRefused) {
  // Each text fails for a different reason: text where a number belongs, a negative amount for an
  // unsigned field, a number too large, a bad value inside the child record, a child that is no
  // object, and a root that is no object. A failure in the child has to fail the whole room.
  const char* const texts[] = {
      R"({"zuboMoney": "lots"})",           R"({"zuboMoney": -5})",
      R"({"maxBetOnAnItem": 5000000000})",  // beyond the 32 bits the server sends
      R"({"roomConfig": {"id": "seven"}})", R"({"roomConfig": 5})", "[1, 2]",
  };
  for (const char* text : texts) {
    BauCuaRoomInfo room;
    EXPECT_FALSE(read(room, text)) << text;
  }
}

// The update copies the banker's name, money and avatar and the number of active players. The seat
// count, the three limits and the room type keep the values first read.
TEST(BauCuaRoomInfoTest, UpdateTakesOnlyWhatChangesInTheLobby) {
  BauCuaRoomInfo held;
  ASSERT_TRUE(read(held, R"({"zuboPlayerName": "", "zuboAvatarId": -1, "maxPlayer": 20, "activePlayer": 3,
    "minZuboRequire": 1000, "minToContinueBeZubo": 500, "maxBetOnAnItem": 300, "roomConfig": {"id": 4, "moneyType": 0}})"));
  BauCuaRoomInfo newer;
  // Every field differs from the held room, so a field copied by mistake shows up: maxPlayer would
  // turn from 20 into 99, and the room type's id from 4 into 9.
  ASSERT_TRUE(read(newer, R"({"zuboPlayerName": "An", "zuboMoney": 90000, "zuboAvatarId": 12, "maxPlayer": 99,
    "activePlayer": 8, "minZuboRequire": 1, "minToContinueBeZubo": 1, "maxBetOnAnItem": 1, "roomConfig": {"id": 9}})"));
  // The pointer is taken before the update, so the later comparison shows that the same child
  // object is still held and was not replaced by an equal copy. Pointers handed out earlier stay
  // usable.
  const RoomConfig* config = held.getRoomConfig();
  held.updateNewRoomInfo(&newer);
  EXPECT_EQ(held.getZuboPlayerName(), "An");
  EXPECT_EQ(held.getZuboMoney(), 90000u);
  EXPECT_EQ(held.getZuboAvatarId(), 12);
  EXPECT_EQ(held.getActivePlayer(), 8);
  EXPECT_EQ(held.getMaxPlayer(), 20);
  EXPECT_EQ(held.getMinZuboRequire(), 1000u);
  EXPECT_EQ(held.getMinToContinueBeZubo(), 500u);
  EXPECT_EQ(held.getMaxBetOnAnItem(), 300);
  EXPECT_EQ(held.getRoomConfig(), config);
  EXPECT_EQ(held.getRoomConfig()->getId(), 4);
  // A null argument has to be accepted and leave the held values as they were.
  held.updateNewRoomInfo(nullptr);
  EXPECT_EQ(held.getZuboPlayerName(), "An");
}

TEST(BetRecordsTest, BetInfoAndRefundReadEveryKey) {
  BetInfo bet;
  // Each key carries a different value, so two swapped keys cannot pass. The player id of
  // 9000000000 needs more than 32 bits.
  ASSERT_TRUE(
      read(bet, R"({"i": 4, "m": 500, "p": 3, "playerId": 9000000000, "curZubo": 70, "curChip": 12000})"));
  EXPECT_EQ(bet.getOrderId(), 4);
  EXPECT_EQ(bet.getMoneyPrice(), 500);
  EXPECT_EQ(bet.getPortId(), 3);
  EXPECT_EQ(bet.getPlayerId(), 9000000000u);
  EXPECT_EQ(bet.getTotalZubo(), 70u);
  EXPECT_EQ(bet.getTotalChip(), 12000u);
  BetInfo empty;
  ASSERT_TRUE(read(empty, "{}"));
  EXPECT_EQ(empty.getOrderId(), 0);
  EXPECT_EQ(empty.getMoneyPrice(), 0);
  // A missing port reads as 0, which isBauCuaItem accepts as a face. The record alone cannot tell
  // the two apart.
  EXPECT_EQ(empty.getPortId(), 0);
  EXPECT_EQ(empty.getPlayerId(), 0u);

  BetRefund refund;
  ASSERT_TRUE(read(refund, R"({"i": 2, "playerId": 22, "curZubo": 5, "curChip": 6})"));
  EXPECT_EQ(refund.getOrderId(), 2);
  EXPECT_EQ(refund.getPlayerId(), 22u);
  EXPECT_EQ(refund.getTotalZubo(), 5u);
  EXPECT_EQ(refund.getTotalChip(), 6u);
  BetRefund refused;
  // A number in quotes is not converted, so an id sent as text refuses the record.
  EXPECT_FALSE(read(refused, R"({"playerId": "22"})"));
}

// The input has one entry per chip, and the port turns it into one run per price with a counter.
TEST(BetRecordsTest, ChipsGroupIntoRunsInTheOrderTheirPricesFirstAppear) {
  struct Case {
    std::vector<int32_t> chips;
    std::vector<std::pair<int, int>> runs;  // price, counter
  };
  // In the first case 500 opens a run, 100 opens a second, and the last 500 raises the first run's
  // counter to 2. Grouping therefore goes by price and not by neighbouring chips, and the runs are
  // not sorted. No chips give no runs.
  const Case cases[] = {
      {{500, 100, 500}, {{500, 2}, {100, 1}}},
      {{50, 50, 10, 10, 10}, {{50, 2}, {10, 3}}},
      {{100}, {{100, 1}}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    BettingPort port(BAU_CUA_CUA, c.chips);
    EXPECT_EQ(port.getItemType(), BAU_CUA_CUA);
    // The port's list holds pointers, so the runs are copied into pairs. Comparing the vectors
    // then checks prices, counters and order at once.
    std::vector<std::pair<int, int>> runs;
    for (const BettingPrice* run : port.getListBettingPrices())
      runs.emplace_back(run->getPrice(), run->getCounter());
    EXPECT_EQ(runs, c.runs);
  }
  BettingPort port(BAU_CUA_GA, std::vector<int32_t>{500, 100, 500});
  // The argument is a price and not a position in the list. A price without a chip on the port
  // gives null, so callers have to check the result before using it.
  ASSERT_NE(port.getBettingPrice(100), nullptr);
  EXPECT_EQ(port.getBettingPrice(100)->getCounter(), 1);
  EXPECT_EQ(port.getBettingPrice(10), nullptr);
}

TEST(BetRecordsTest, APortFromPriceItemsPassesOverNullItems) {
  PriceItem small, large;
  Json::Value smallJson = parsed(R"({"price": 100})"), largeJson = parsed(R"({"price": 500})");
  small.Deserialize(smallJson);
  large.Deserialize(largeJson);
  // The items live on the test's stack, so the port must not delete them. Walking the list, 500
  // opens a run, the null is skipped, 100 opens a second run and the repeated pointer raises 500
  // to 2.
  BettingPort port(BAU_CUA_BAU, std::vector<PriceItem*>{&large, nullptr, &small, &large});
  ASSERT_EQ(port.getListBettingPrices().size(), 2u);
  EXPECT_EQ(port.getListBettingPrices()[0]->getPrice(), 500);
  EXPECT_EQ(port.getListBettingPrices()[0]->getCounter(), 2);
  EXPECT_EQ(port.getListBettingPrices()[1]->getPrice(), 100);
  EXPECT_EQ(port.getListBettingPrices()[1]->getCounter(), 1);
}

TEST(BetRecordsTest, TheDoubleRecordWritesOnlyItsThreeKeys) {
  // Player 42, order 3, one port of face 4 holding two chips of 100.
  BettingInfo info(42, 3, {new BettingPort(BAU_CUA_CUA, std::vector<int32_t>{100, 100})});
  // The whole objects are compared, so an additional key, such as one of the two balances, would
  // fail the test just as a missing one would.
  EXPECT_EQ(written(info), parsed(R"({"i": 3, "playerId": 42,
    "listPorts": [{"port": 4, "bettingPrices": [{"price": 100, "counter": 2}]}]})"));
  // A record built from chips has no balances; they are filled when a record is read from JSON
  // with curZubo and curChip.
  EXPECT_EQ(info.getTotalZubo(), 0u);
  EXPECT_EQ(info.getTotalChip(), 0u);

  // The whole 64-bit id, and the ports and runs in list order.
  BettingInfo two(18446744073709551615ull, 7,
                  {new BettingPort(BAU_CUA_BAU, std::vector<int32_t>{50, 10, 10}),
                   new BettingPort(BAU_CUA_CA, std::vector<int32_t>{500})});
  const Json::Value back = written(two);
  // The id is 2^64 - 1, the largest unsigned 64-bit value. Written through a signed integer it
  // would become -1, and through a double it would be rounded up to 2^64.
  EXPECT_EQ(back["playerId"].asUInt64(), 18446744073709551615ull);
  EXPECT_EQ(back, parsed(R"({"i": 7, "playerId": 18446744073709551615, "listPorts": [
    {"port": 2, "bettingPrices": [{"price": 50, "counter": 1}, {"price": 10, "counter": 2}]},
    {"port": 5, "bettingPrices": [{"price": 500, "counter": 1}]}]})"));

  // A list without elements stays null, as every parameter list the client sends.
  BettingInfo none(1, 1, {});
  // What this rules out is an empty array. jsoncpp also returns null for a key that is absent, so
  // the check holds in that case too.
  EXPECT_TRUE(written(none)["listPorts"].isNull());
}

TEST(BetRecordsTest, ADoubleEchoReadsItsPortsAndRunsAndBalances) {
  BettingInfo info;
  // The three ports go from complete to nearly empty: the second run of the first port has no
  // counter, the second port has no runs, and the third has no face and a null in place of its
  // runs.
  ASSERT_TRUE(read(info, R"({"i": 5, "playerId": 22, "curZubo": 1, "curChip": 2, "listPorts": [
    {"port": 1, "bettingPrices": [{"price": 100, "counter": 3}, {"price": 10}]},
    {"port": 9},
    {"bettingPrices": null}]})"));
  EXPECT_EQ(info.getOrderId(), 5);
  EXPECT_EQ(info.getPlayerId(), 22u);
  EXPECT_EQ(info.getTotalZubo(), 1u);
  EXPECT_EQ(info.getTotalChip(), 2u);
  ASSERT_EQ(info.getListBettingPorts().size(), 3u);
  const BettingPort* first = info.getListBettingPorts()[0];
  EXPECT_EQ(first->getItemType(), 1);
  ASSERT_EQ(first->getListBettingPrices().size(), 2u);
  EXPECT_EQ(first->getListBettingPrices()[0]->getCounter(), 3);
  EXPECT_EQ(first->getListBettingPrices()[1]->getPrice(), 10);
  // A run without a counter counts as 0 chips and not as one.
  EXPECT_EQ(first->getListBettingPrices()[1]->getCounter(), 0);
  EXPECT_EQ(info.getListBettingPorts()[1]->getItemType(), 9);  // kept as sent; the room passes it over
  EXPECT_EQ(info.getListBettingPorts()[2]->getItemType(), 0);
  EXPECT_TRUE(info.getListBettingPorts()[2]->getListBettingPrices().empty());

  BettingInfo refused;
  // The wrong value sits three levels down, inside a run of a port. It still has to travel up and
  // refuse the whole record.
  EXPECT_FALSE(read(refused, R"({"listPorts": [{"bettingPrices": [{"price": "100"}]}]})"));
}

TEST(PlayingInfoTest, ReadsEveryKeyAndItsDefaults) {
  PlayingInfo outcome;
  // The amount is display text and keeps its sign and thousands separator; nothing turns "+1,000"
  // into a number.
  ASSERT_TRUE(read(outcome, R"({"playerId": 11, "moneyAdd": "+1,000", "rank": 1, "exp": 25, "levelUp": true,
    "isSpectator": true})"));
  EXPECT_EQ(outcome.getPlayerId(), 11u);
  EXPECT_EQ(outcome.getMoneyAdd(), "+1,000");
  EXPECT_EQ(outcome.getRank(), 1);
  EXPECT_EQ(outcome.getExp(), 25);
  EXPECT_TRUE(outcome.isLevelUp());
  EXPECT_TRUE(outcome.isSpectator());
  PlayingInfo empty;
  ASSERT_TRUE(read(empty, "{}"));
  EXPECT_EQ(empty.getPlayerId(), 0u);
  EXPECT_EQ(empty.getMoneyAdd(), "");
  // The rank defaults to -1 while the experience defaults to 0, so an absent rank differs from a
  // rank of 0.
  EXPECT_EQ(empty.getRank(), -1);
  EXPECT_EQ(empty.getExp(), 0);
  EXPECT_FALSE(empty.isLevelUp());
  EXPECT_FALSE(empty.isSpectator());
}

// ---- The board ---------------------------------------------------------------------------

const char* const kFullBoard = R"({"state": 1, "logicState": 6, "countDownTime": 4, "maxTime": 10,
  "gameId": 4000000000, "isReconnect": true,
  "listPlayingInfos": [{"playerId": 11, "moneyAdd": "+200", "rank": 1}, {"playerId": 22, "moneyAdd": "-100", "rank": 3}],
  "gameResults": [0, 2, 0, 1, 0, 0],
  "gameHistory": [3, 1, 4, 1, 5, 9],
  "listBettingInfos": [{"playerId": 22, "listPorts": [{"port": 1, "bettingPrices": [{"price": 100, "counter": 1}]}]}]})";

TEST(GamePlayLogicTest, ANewBoardStartsEmpty) {
  GamePlayLogic board;
  // Both states start at -1, so a board that has never been read differs from one in state 0.
  EXPECT_EQ(board.getState(), -1);
  EXPECT_EQ(board.getLogicState(), -1);
  EXPECT_EQ(board.getCountDownTime(), 0);
  EXPECT_EQ(board.getMaxTime(), 0);
  EXPECT_EQ(board.getGameId(), 0u);
  EXPECT_FALSE(board.isReconnect());
  EXPECT_TRUE(board.getListPlayingInfo().empty());
  EXPECT_TRUE(board.getGameResults().empty());
  EXPECT_TRUE(board.getGameHistory().empty());
  EXPECT_TRUE(board.getBettingInfos().empty());
}

TEST(GamePlayLogicTest, ReadsEveryKey) {
  GamePlayLogic board;
  ASSERT_TRUE(board.reSynchronize(kFullBoard));
  EXPECT_EQ(board.getState(), 1);
  EXPECT_EQ(board.getLogicState(), LOGIC_SHOW_RESULT);
  EXPECT_EQ(board.getCountDownTime(), 4);
  EXPECT_EQ(board.getMaxTime(), 10);
  EXPECT_EQ(board.getGameId(), 4000000000u);
  EXPECT_TRUE(board.isReconnect());
  ASSERT_EQ(board.getListPlayingInfo().size(), 2u);
  EXPECT_EQ(board.getListPlayingInfo()[1]->getMoneyAdd(), "-100");
  // The results are counts by face, not a list of dice: two dice show face 1 and one shows face 3,
  // three in total. The history keeps its numbers as sent, even the 9, which is no face.
  EXPECT_EQ(board.getGameResults(), (std::vector<int>{0, 2, 0, 1, 0, 0}));
  EXPECT_EQ(board.getGameHistory(), (std::vector<int>{3, 1, 4, 1, 5, 9}));
  ASSERT_EQ(board.getBettingInfos().size(), 1u);
  EXPECT_EQ(board.getBettingInfos()[0]->getPlayerId(), 22u);
  EXPECT_EQ(board.getBettingInfos()[0]->getListBettingPorts()[0]->getBettingPrice(100)->getCounter(), 1);
}

TEST(GamePlayLogicTest, ListsWithoutAnArrayStayButTheStakesAreAlwaysReplaced) {
  GamePlayLogic board;
  ASSERT_TRUE(board.reSynchronize(kFullBoard));
  // The players are absent here, the results null and the history an object. None of these is an
  // array, so all three lists keep their content. The stakes follow the other rule: without their
  // key they are emptied, so no stakes of an earlier board remain.
  ASSERT_TRUE(
      board.reSynchronize(R"({"state": 1, "logicState": 3, "gameResults": null, "gameHistory": {}})"));
  EXPECT_EQ(board.getLogicState(), LOGIC_BETTING);
  EXPECT_EQ(board.getListPlayingInfo().size(), 2u);
  EXPECT_EQ(board.getGameResults(), (std::vector<int>{0, 2, 0, 1, 0, 0}));
  EXPECT_EQ(board.getGameHistory(), (std::vector<int>{3, 1, 4, 1, 5, 9}));
  EXPECT_TRUE(board.getBettingInfos().empty());

  // Present arrays replace, an empty one included.
  ASSERT_TRUE(
      board.reSynchronize(R"({"listPlayingInfos": [], "gameResults": [1, null, 2], "gameHistory": []})"));
  EXPECT_TRUE(board.getListPlayingInfo().empty());
  // A null element counts as 0 and keeps its place, so the counts after it still belong to the
  // right faces.
  EXPECT_EQ(board.getGameResults(), (std::vector<int>{1, 0, 2}));
  EXPECT_TRUE(board.getGameHistory().empty());
}

TEST(GamePlayLogicTest, AnEmptyObjectGivesTheDefaults) {
  GamePlayLogic board;
  ASSERT_TRUE(board.reSynchronize(kFullBoard));
  // An object without keys is a valid board. The plain values fall back to their defaults instead
  // of keeping the earlier ones, while the lists follow the rule for a missing array.
  ASSERT_TRUE(board.reSynchronize("{}"));
  EXPECT_EQ(board.getState(), -1);
  EXPECT_EQ(board.getLogicState(), -1);
  EXPECT_EQ(board.getCountDownTime(), 0);
  EXPECT_EQ(board.getMaxTime(), 0);
  EXPECT_EQ(board.getGameId(), 0u);
  EXPECT_FALSE(board.isReconnect());
  EXPECT_EQ(board.getListPlayingInfo().size(), 2u);
  EXPECT_TRUE(board.getBettingInfos().empty());
}

TEST(GamePlayLogicTest, ABoardThatDoesNotReadChangesNothing) {
  // The texts fall into three groups: no JSON at all, JSON whose root is no object, and objects
  // with one bad value. Most of the last group also carry state 0, so if the board stored values
  // before it had checked everything, the state would read 0 instead of 1.
  const char* const texts[] = {
      "",
      "{",
      "not json",
      "[]",
      "5",
      "null",
      R"({"state": "one"})",
      R"({"state": 0, "gameResults": [1, "two", 3]})",
      R"({"state": 0, "gameHistory": [[1]]})",
      R"({"state": 0, "listPlayingInfos": [{"rank": "first"}]})",
      R"({"state": 0, "listBettingInfos": [{"listPorts": [{"port": {}}]}]})",
      R"({"state": 0, "listBettingInfos": [7]})",
      R"({"state": 0, "gameId": -3})",
  };
  for (const char* text : texts) {
    GamePlayLogic board;
    // A full board is loaded anew for each text, so damage done by one text cannot hide or cause a
    // failure with the next.
    ASSERT_TRUE(board.reSynchronize(kFullBoard));
    EXPECT_FALSE(board.reSynchronize(text)) << text;
    EXPECT_EQ(board.getState(), 1) << text;
    EXPECT_EQ(board.getLogicState(), LOGIC_SHOW_RESULT) << text;
    EXPECT_EQ(board.getGameResults(), (std::vector<int>{0, 2, 0, 1, 0, 0})) << text;
    EXPECT_EQ(board.getGameHistory().size(), 6u) << text;
    EXPECT_EQ(board.getListPlayingInfo().size(), 2u) << text;
    EXPECT_EQ(board.getBettingInfos().size(), 1u) << text;
  }
  GamePlayLogic board;
  // The cast gives the null the type const char*, so this calls the form that takes a C string. A
  // null text has to be refused like an empty one.
  EXPECT_FALSE(board.reSynchronize(static_cast<const char*>(nullptr)));
}

TEST(GamePlayLogicTest, DiceCountsStayWithinTheSixFacesAndThreeDice) {
  GamePlayLogic board;
  // The count is limited when it is asked for: 7 becomes 3, -2 becomes 0, and faces 4 and 5, which
  // the four-element list does not reach, give 0.
  ASSERT_TRUE(board.reSynchronize(R"({"gameResults": [1, 7, -2, 3]})"));
  const int expected[] = {1, 3, 0, 3, 0, 0};
  for (int face = 0; face < BAU_CUA_ITEM_COUNT; ++face)
    EXPECT_EQ(board.getDiceCount(face), expected[face]) << face;
  // A face outside 0 to 5 gives 0 and never indexes the list, so callers may ask without checking
  // the face first.
  EXPECT_EQ(board.getDiceCount(-1), 0);
  EXPECT_EQ(board.getDiceCount(6), 0);
  EXPECT_EQ(board.getGameResults(), (std::vector<int>{1, 7, -2, 3}));  // as sent
}

}  // namespace
}  // namespace BauCua
