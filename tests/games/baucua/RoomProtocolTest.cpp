// The Bầu Cua room's events, commands, phases and seats, driven as the server and the
// player drive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "framework/RoomRegistry.h"
#include "games/baucua/RoomFixture.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"

using namespace BauCua;
using namespace BauCua::roomtest;

namespace {

// A plain betting board with no stakes and no catch-up flag. The ring shows countDown out of
// maxTime, so 10 starts it full and 4 starts it at 40 percent.
BoardSpec bettingBoard(int countDown = 10) {
  BoardSpec board;
  board.logicState = LOGIC_BETTING;
  board.countDownTime = countDown;
  board.maxTime = 10;
  return board;
}

// Unlike a fixture that opens its room in SetUp(), this one leaves that to the tests, because many
// of them need another join text, banker or first board.
class RoomProtocolTest : public BauCuaRoomTest {
 protected:
  // Seated without a banker, betting open.
  void openBetting() {
    openRoom();
    seatPlayers();
    sendBoard(bettingBoard());
    // Entering the room and opening the bets already send commands and play sounds. Both records
    // are emptied here so that a test counts what its own actions cause.
    bridge.clearCalls();
    engine::AudioEngine::getInstance()->clearRecord();
  }
  // The index is the button's place, not its price: 0 is the chip of 10 and 2 the chip of 100.
  // at() throws on an index without a button.
  void selectPrice(int index) { tap(room->getButtonPrices().at(static_cast<size_t>(index))); }
  void stake(int face) { tap(room->getBauCuaItem(face)); }
  // One second of the count-down: its first tick comes a second after the frame that
  // follows the board.
  void tick() { harness.advance(1.02f); }
};

TEST_F(RoomProtocolTest, EntryCopiesTheRoomAndStartsThePing) {
  // The scene is made through the registry with room type 8, as the program makes it, so this test
  // also covers the registration of the room.
  engine::Scene* scene = roomRegistry().createScene(8, defaultJoin());
  ASSERT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
  // The room is the scene's first child; the cast gives null if the registry built another kind of
  // layer.
  room = dynamic_cast<BauCuaRoomScene*>(scene->getChildren().front());
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(GlobalConstant::curGameLayer, room);
  EXPECT_FALSE(systemErrorShown());
  EXPECT_EQ(room->getRoomCopy().maxBetOnAnItem, 500);
  EXPECT_EQ(room->getRoomCopy().minZuboRequire, 100000u);
  EXPECT_TRUE(harness.findByText("Bầu Cua 3"));
  EXPECT_TRUE(harness.findByText("Phòng 100"));
  // The price 500 is listed but not offered as a button.
  ASSERT_EQ(room->getButtonPrices().size(), 3u);
  // The first price is selected on entry. Full opacity marks the selected button and 70 the
  // others.
  EXPECT_EQ(room->getButtonPrices()[0]->getOpacity(), 255);
  EXPECT_EQ(room->getButtonPrices()[1]->getOpacity(), 70);
  EXPECT_NE(room->getTaiXiuIcon(), nullptr);
  ASSERT_EQ(bridge.countOf("updateTrackingScreenViewName"), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "BauCuaRoomScene");
  EXPECT_EQ(roomRegistry().pingCommand(room), "baucua.ping");

  bridge.clearCalls();
  // Five seconds bring exactly one ping. Clearing the calls beforehand keeps the commands sent on
  // entry out of the count.
  harness.advance(5.f);
  ASSERT_EQ(countCommands("baucua.ping"), 1u);
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].argsText(), "baucua.ping|1700000000");
}

TEST_F(RoomProtocolTest, AJoinThatDoesNotReadOrNamesNoHeldRoomLogsOut) {
  // The three texts fail in different ways: the first is not JSON, the second names a room type
  // that is not held, and the third gives the type as a string instead of a number.
  for (const char* join : {"not json", R"({"roomTypeId":9,"moneyType":0})", R"({"roomTypeId":"3"})"}) {
    SCOPED_TRACE(join);
    openRoom(join);
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains("Wrong init game room information"));
  }
}

TEST_F(RoomProtocolTest, TheRoomKeepsItsCopyWhenTheRoomListIsEmptied) {
  openRoom();
  // The shared user data goes while the room stays open, so my profile is sent again by event 59
  // before the seats are filled.
  GameBaseLayer::clearUserInfo();
  send(59, R"({"playerId":11,"playerName":"Tôi","totalChip":50000})");
  seatPlayers();
  sendBoard(bettingBoard());
  stake(0);
  ASSERT_EQ(commands("baucua.bet").size(), 1u);
  // The stake still goes out with the price 10, which the room must take from its own copy of the
  // prices.
  EXPECT_EQ(commands("baucua.bet")[0]["m"].asInt(), 10);
}

// ---- phases

TEST_F(RoomProtocolTest, WaitingShowsItsTextWithoutACountDown) {
  openRoom();
  BoardSpec board;
  board.state = 0;
  board.logicState = LOGIC_WAITING;
  board.countDownTime = 0;
  sendBoard(board);
  EXPECT_TRUE(room->getStateLabel()->isVisible());
  EXPECT_EQ(room->getStateLabel()->getString(), "Xin đợi ván mới bắt đầu");
  EXPECT_FALSE(room->getCountDownLabel()->isVisible());
  // With a count-down of zero there is nothing to count, so the one-second tick must not be
  // started.
  EXPECT_FALSE(room->isTickRunning());
}

TEST_F(RoomProtocolTest, TheStartCountDownCountsEverySecond) {
  openRoom();
  BoardSpec board;
  board.state = 0;
  board.logicState = LOGIC_START_COUNTDOWN;
  board.countDownTime = 2;
  sendBoard(board);
  EXPECT_EQ(room->getStateLabel()->getString(), "Ván chơi sẽ bắt đầu sau:");
  EXPECT_EQ(room->getCountDownLabel()->getString(), "2");
  tick();
  EXPECT_EQ(room->getCountDownLabel()->getString(), "1");
  EXPECT_EQ(countEffect("sfx_tik_tok.mp3"), 0u);  // the tick sounds only while bets are taken
  // The second tick takes the count from 1 to its end, where the label and the text are hidden and
  // the tick stops.
  tick();
  EXPECT_FALSE(room->getStateLabel()->isVisible());
  EXPECT_FALSE(room->getCountDownLabel()->isVisible());
  EXPECT_FALSE(room->isTickRunning());
}

TEST_F(RoomProtocolTest, BettingForAPlayerRunsTheRingAndTheTick) {
  openRoom();
  seatPlayers();
  // Entry and seating may leave sounds in the record; emptying it makes the count of 1 below
  // belong to the betting phase.
  engine::AudioEngine::getInstance()->clearRecord();
  sendBoard(bettingBoard(4));
  EXPECT_EQ(room->getStateLabel()->getString(), "Xin mời bạn đặt cược:");
  EXPECT_EQ(room->getCountDownLabel()->getString(), "4");
  // 4 seconds left of 10 is 40 percent.
  EXPECT_NEAR(room->getMySeat()->getBettingRing()->getPercentage(), 40.f, 0.01f);
  EXPECT_TRUE(room->getDoubleButton()->isVisible());
  EXPECT_TRUE(room->getRedoButton()->isVisible());
  EXPECT_EQ(countEffect("sfx_tik_tok.mp3"), 1u);
  // A sound id other than zero means that the ticking is playing. It is one running sound and not
  // one for each second, so the count is still 1 after the next tick.
  EXPECT_NE(room->getTickSoundId(), 0u);
  tick();
  EXPECT_EQ(room->getCountDownLabel()->getString(), "3");
  EXPECT_EQ(countEffect("sfx_tik_tok.mp3"), 1u);
  // The ring ends the double and redo buttons with the phase.
  harness.advance(3.2f);
  // 1.02 + 3.2 = 4.22 s have passed, more than the 4 s of the phase. No further board has come, so
  // the room ends the buttons and the sound by itself.
  EXPECT_FALSE(room->getDoubleButton()->isVisible());
  EXPECT_FALSE(room->getRedoButton()->isVisible());
  EXPECT_EQ(room->getTickSoundId(), 0u);
}

TEST_F(RoomProtocolTest, BettingForTheBankerRunsTheRingOnTheBankerSeat) {
  openRoom();
  // Seating me as the banker moves my ring to the banker's seat, and my ordinary seat's ring has
  // to stay at zero.
  seatPlayers(kMe);
  sendBoard(bettingBoard(4));
  EXPECT_GT(room->getBankerSeat()->getBettingRing()->getPercentage(), 0.f);
  EXPECT_EQ(room->getMySeat()->getBettingRing()->getPercentage(), 0.f);
  EXPECT_FALSE(room->getDoubleButton()->isVisible());
  EXPECT_FALSE(room->getRedoButton()->isVisible());
  // The point lies inside the square, yet no square answers there because the banker may not bet.
  // The tap below checks the same rule through to the command.
  EXPECT_EQ(room->getTouchSprite(room->getBauCuaItem(0)->convertToWorldSpace(engine::Vec2(10, 10))), nullptr);
  tap(room->getBauCuaItem(0));
  EXPECT_EQ(countCommands("baucua.bet"), 0u);
}

TEST_F(RoomProtocolTest, ACatchUpShakesOnlyNearTheStartOfThePhase) {
  struct Case {
    int countDown;
    bool shakes;
  };
  // With 5 of 10 seconds left the shake is half over and is not replayed; with 9 left it has just
  // begun and is. At 0 the phase is over.
  for (const Case& c : {Case{5, false}, Case{9, true}, Case{0, false}}) {
    SCOPED_TRACE(c.countDown);
    // A new room for each case keeps a bowl that is still moving from one case out of the next.
    openRoom();
    BoardSpec board;
    board.logicState = LOGIC_SHAKE_BOWL;
    board.maxTime = 10;
    board.countDownTime = c.countDown;
    board.reconnect = true;
    sendBoard(board);
    EXPECT_EQ(room->isBowlAnimating(), c.shakes);
    EXPECT_FALSE(room->getStateLabel()->isVisible());
  }
}

TEST_F(RoomProtocolTest, StopBettingClosesTheCountDown) {
  openRoom();
  // The board carries a count-down of 5 on purpose: this phase must show its text and ignore the
  // number.
  BoardSpec board = bettingBoard(5);
  board.logicState = LOGIC_STOP_BETTING;
  sendBoard(board);
  EXPECT_EQ(room->getStateLabel()->getString(), "Nhà cái ngừng nhận cược");
  EXPECT_FALSE(room->getCountDownLabel()->isVisible());
  EXPECT_FALSE(room->isTickRunning());
  EXPECT_TRUE(harness.logContains("game logic 4"));
}

TEST_F(RoomProtocolTest, TheHistoryShowsSixSquaresOnly) {
  openRoom();
  BoardSpec board = bettingBoard();
  // Eight entries meet six faces. The first six fill the squares in order, and 7 and 8 are dropped
  // instead of reaching past the last square.
  board.history = {1, 2, 3, 4, 5, 6, 7, 8};
  sendBoard(board);
  for (int face = 0; face < 6; ++face)
    EXPECT_EQ(room->getReportItem(face)->getCountLabel()->getString(), std::to_string(face + 1));
}

TEST_F(RoomProtocolTest, UnreadableBoardsAndListsLogOut) {
  openRoom();
  // The space and the exclamation mark are not base64 characters, so the body fails before any
  // board is read from it.
  send(63, "not base64 !");
  EXPECT_TRUE(harness.logContains("Wrong onUpdateGameRoomVariableBoardData"));
  // The room is opened afresh so that the player list fails in a room of its own and not in the
  // one the bad board has already ended.
  openRoom();
  send(62, "not base64 !");
  EXPECT_TRUE(harness.logContains("Wrong onUpdateGameRoomVariableListPlayer"));
}

TEST_F(RoomProtocolTest, ACatchUpPlacesEveryStakeOnce) {
  openRoom();
  seatPlayers();
  BoardSpec board = bettingBoard();
  board.reconnect = true;
  // The price 999 is not in the room's list and face 7 is not on the board, so both are skipped.
  // Face 2 keeps my 2 * 50 and the 100 of player 22: 200 in three chips.
  board.stakes = {{kMe, {{2, {{50, 2}}}}}, {22, {{2, {{100, 1}, {999, 4}}}, {7, {{10, 1}}}}}};
  sendBoard(board);
  sendBoard(board);  // a repeated catch-up replaces what it placed
  EXPECT_EQ(room->getBauCuaItem(2)->getMyOrderPrice(), 100u);
  EXPECT_EQ(room->getBauCuaItem(2)->getTotalOrderPrice(), 200u);
  EXPECT_EQ(room->getBauCuaItem(2)->getListAllMoneySprites().size(), 3u);
}

TEST_F(RoomProtocolTest, ARepeatedCatchUpLaysAnewOnlyTheFacesWhoseStakesOrChipsChanged) {
  openRoom();
  seatPlayers();
  BoardSpec board = bettingBoard();
  board.reconnect = true;
  board.stakes = {{kMe, {{2, {{50, 2}}}}}, {22, {{2, {{100, 1}}}, {3, {{10, 2}}}}}};
  sendBoard(board);
  // These are copies of the lists, not references, so they still name the first catch-up's chips
  // after the room has changed its own.
  const BauCuaItemSprite::Chips face2 = room->getBauCuaItem(2)->getListAllMoneySprites();
  const BauCuaItemSprite::Chips face3 = room->getBauCuaItem(3)->getListAllMoneySprites();
  // Compares which sprites lie there, not what they are worth, so chips laid anew with equal
  // values count as different. Lists of unequal length are different too.
  auto sameSprites = [](const BauCuaItemSprite::Chips& a, const BauCuaItemSprite::Chips& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.get() == y.get(); });
  };
  // Counts the chip sprites under the room itself, which would reveal a chip that left a square's
  // list but stayed on the screen.
  auto chipsInRoom = [this] {
    size_t chips = 0;
    for (const auto& child : room->getChildren())
      if (std::string(child->typeName()) == "MoneySprite") ++chips;
    return chips;
  };

  board.stakes[1].ports[1].second = {{10, 3}};  // one more chip of 22 on face 3
  sendBoard(board);
  // Face 2 has the same stakes as before and keeps its very sprites; face 3 grew from two chips to
  // three and is laid again.
  EXPECT_TRUE(sameSprites(room->getBauCuaItem(2)->getListAllMoneySprites(), face2));
  EXPECT_FALSE(sameSprites(room->getBauCuaItem(3)->getListAllMoneySprites(), face3));
  EXPECT_EQ(room->getBauCuaItem(3)->getListOtherMoneySprites().size(), 3u);
  EXPECT_EQ(room->getBauCuaItem(3)->getTotalOrderPrice(), 30u);
  EXPECT_EQ(room->getBauCuaItem(3)->getTotalLabel()->getString(), "30");
  // Three chips lie on face 2 and three on face 3, with none left over from the earlier laying.
  EXPECT_EQ(chipsInRoom(), 6u);

  // A chip that came between two catch-ups gives way to the next one's stakes.
  send(103, R"({"i":1,"m":100,"p":2,"playerId":23,"curChip":900})");
  // The chip of player 23 brings face 2 from 200 to 300. The next catch-up does not list it, so
  // the face returns to 200 and is laid anew, although the stakes in the board are the same as
  // last time.
  EXPECT_EQ(room->getBauCuaItem(2)->getTotalOrderPrice(), 300u);
  sendBoard(board);
  EXPECT_FALSE(sameSprites(room->getBauCuaItem(2)->getListAllMoneySprites(), face2));
  EXPECT_EQ(room->getBauCuaItem(2)->getListAllMoneySprites().size(), 3u);
  EXPECT_EQ(room->getBauCuaItem(2)->getMyOrderPrice(), 100u);
  EXPECT_EQ(room->getBauCuaItem(2)->getTotalOrderPrice(), 200u);
  EXPECT_EQ(room->getBauCuaItem(2)->getMyPriceLabel()->getString(), "100");
  EXPECT_EQ(chipsInRoom(), 6u);

  // A face the stakes no longer name is emptied.
  board.stakes.pop_back();
  sendBoard(board);
  EXPECT_TRUE(room->getBauCuaItem(3)->getListAllMoneySprites().empty());
  EXPECT_EQ(room->getBauCuaItem(3)->getTotalLabel()->getString(), "0");
  // Removing the last entry takes all stakes of player 22, on face 2 as well as face 3, so my two
  // chips of 50 are what remains on the board.
  EXPECT_EQ(room->getBauCuaItem(2)->getTotalOrderPrice(), 100u);
  EXPECT_EQ(chipsInRoom(), 2u);
}

// ---- seats

TEST_F(RoomProtocolTest, FourBoardSeatsForAPlayerKeptWhileTheirPlayersStay) {
  openRoom();
  std::vector<PlayerSpec> players = {{kMe, "Tôi"}, {21, "A"}, {22, "B"}, {23, "C"},
                                     {24, "D"},    {25, "E"}, {26, "F"}, {27, "G"}};
  sendPlayers(players);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(room->getSeatPlayerId(i), static_cast<uint64_t>(21 + i)) << i;
  for (int i = 4; i < 9; ++i) EXPECT_FALSE(room->getBoardSeat(i)->isVisible()) << i;
  EXPECT_EQ(room->getUsersCounter()->getCountLabel()->getString(), "8/8");
  EXPECT_TRUE(room->getMySeat()->shows(kMe));
  EXPECT_EQ(room->getBankerButton()->getLabel()->getString(), "Làm Cái");
  EXPECT_TRUE(room->getBankerButton()->isEnable());

  players.erase(players.begin() + 2);  // the player of seat 1 leaves
  sendPlayers(players);
  EXPECT_EQ(room->getSeatPlayerId(0), 21u);
  // Player 25, the first one without a seat, takes the freed place. Players 23 and 24 do not move
  // up, so faces do not jump about when someone leaves.
  EXPECT_EQ(room->getSeatPlayerId(1), 25u);
  EXPECT_EQ(room->getSeatPlayerId(2), 23u);
  EXPECT_EQ(room->getSeatPlayerId(3), 24u);
}

TEST_F(RoomProtocolTest, NineBoardSeatsForTheBanker) {
  openRoom();
  std::vector<PlayerSpec> players = {{kMe, "Tôi", true}};
  for (int i = 0; i < 10; ++i) players.push_back({30 + i, "P"});
  sendPlayers(players);
  // Ten others compete for nine seats; players 30 to 38 get them and player 39 goes without.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(room->getSeatPlayerId(i), static_cast<uint64_t>(30 + i)) << i;
  EXPECT_FALSE(room->getMySeat()->isVisible());
  EXPECT_TRUE(room->getBankerSeat()->shows(kMe));
  // The banker cannot bet, so the price buttons and my stake on the squares are hidden.
  for (ButtonPrice* button : room->getButtonPrices()) EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(room->getBankerButton()->getLabel()->getString(), "Bỏ Cái");
  EXPECT_FALSE(room->getBauCuaItem(0)->getMyPriceLabel()->isVisible());

  // Another banker: the button names the banker's place and does nothing.
  sendPlayers({{kMe, "Tôi"}, {30, "P", true}, {31, "Q"}});
  EXPECT_EQ(room->getBankerButton()->getLabel()->getString(), "Nhà Cái");
  EXPECT_FALSE(room->getBankerButton()->isEnable());
  // Player 30 has moved to the banker's seat and leaves board seat 0 empty, which reads as id 0.
  // Player 31 keeps seat 1, and with me no longer the banker the seats from 4 on are hidden again.
  EXPECT_EQ(room->getSeatPlayerId(0), 0u);
  EXPECT_EQ(room->getSeatPlayerId(1), 31u);
  EXPECT_EQ(room->getSeatPlayerId(4), 0u);
  EXPECT_FALSE(room->getBoardSeat(4)->isVisible());
}

// ---- other players' bets

TEST_F(RoomProtocolTest, AnotherPlayersChipFliesFromTheirSeat) {
  openBetting();
  send(103, R"({"i":1,"m":50,"p":4,"playerId":22,"curZubo":0,"curChip":950})");
  EXPECT_EQ(room->getBauCuaItem(4)->getTotalOrderPrice(), 50u);
  EXPECT_EQ(room->getBauCuaItem(4)->getTotalLabel()->getString(), "50");
  // The seat shows the balance that came with the bet as curChip; the room does not work it out
  // from the stake.
  EXPECT_EQ(room->getBoardSeat(0)->getMoneyLabel()->getString(), "950");
  EXPECT_EQ(countEffect("sfx_bet_order.mp3"), 1u);

  // My own echo, a price not in the list, a face outside the board: nothing lands.
  send(103, R"({"i":1,"m":50,"p":4,"playerId":11})");
  send(103, R"({"i":1,"m":70,"p":4,"playerId":22})");
  send(103, R"({"i":1,"m":50,"p":6,"playerId":22})");
  EXPECT_EQ(room->getBauCuaItem(4)->getTotalOrderPrice(), 50u);
  EXPECT_FALSE(systemErrorShown());
  send(103, "not json");
  EXPECT_TRUE(harness.logContains("Wrong bet information"));
}

TEST_F(RoomProtocolTest, AnotherPlayersDoubleAndWithdrawal) {
  openBetting();
  send(105,
       R"({"i":2,"playerId":33,"curChip":800,"listPorts":[{"port":1,"bettingPrices":[{"price":10,"counter":3},
      {"price":70,"counter":1}]},{"port":9,"bettingPrices":[{"price":10,"counter":1}]}]})");
  // Three chips of 10 make 30. The price 70 and port 9 are skipped without spoiling the valid part
  // of the same message.
  EXPECT_EQ(room->getBauCuaItem(1)->getTotalOrderPrice(), 30u);
  EXPECT_EQ(room->getBauCuaItem(1)->getListOtherMoneySprites().size(), 3u);
  send(103, R"({"i":3,"m":100,"p":1,"playerId":22,"curChip":900})");
  send(104, R"({"i":4,"playerId":33,"curChip":1000})");
  // The face held 30 + 100 = 130. The withdrawal takes the three chips of player 33 and leaves the
  // 100 of player 22.
  EXPECT_EQ(room->getBauCuaItem(1)->getTotalOrderPrice(), 100u);
  EXPECT_EQ(room->getBauCuaItem(1)->getListOtherMoneySprites().size(), 1u);
  EXPECT_EQ(room->getBoardSeat(1)->getMoneyLabel()->getString(), "1,000");
  // This is valid JSON but an array, not the object that a withdrawal needs, so it is refused like
  // an unreadable body.
  send(104, "[1]");
  EXPECT_TRUE(harness.logContains("Wrong bet information"));
}

// ---- my bets

TEST_F(RoomProtocolTest, AStakeSendsTheChipAndBooksItAtOnce) {
  openBetting();
  selectPrice(2);
  stake(2);
  const auto bets = commands("baucua.bet");
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0]["i"].asInt(), 1);
  EXPECT_EQ(bets[0]["m"].asInt(), 100);
  EXPECT_EQ(bets[0]["p"].asInt(), 2);
  // 50,000 - 100 = 49,900. No answer from the server has been played, so chips, square and label
  // change with the tap itself.
  EXPECT_EQ(myChips(), 49900u);
  EXPECT_EQ(room->getBauCuaItem(2)->getMyOrderPrice(), 100u);
  EXPECT_EQ(room->getMySeat()->getMoneyLabel()->getString(), "49.90 K");
  EXPECT_EQ(room->getSelectedPriceIndex(), 2);
  EXPECT_EQ(room->getButtonPrices()[2]->getOpacity(), 255);
  EXPECT_EQ(room->getButtonPrices()[0]->getOpacity(), 70);
}

TEST_F(RoomProtocolTest, AStakeOverTheLimitFallsBackThenToasts) {
  openBetting();
  selectPrice(2);
  for (int i = 0; i < 5; ++i) stake(0);  // 500: at the limit
  EXPECT_EQ(room->getBauCuaItem(0)->getMyOrderPrice(), 500u);
  stake(0);
  // The limit is 500, and even the smallest chip would make 510. No cheaper chip can stand in, so
  // the sixth tap sends nothing and shows the text.
  EXPECT_EQ(countCommands("baucua.bet"), 5u);
  EXPECT_TRUE(harness.findByText("Bạn đã đặt số tiền tối đa cho phép cho cửa này."));
}

TEST_F(RoomProtocolTest, EveryRequestCountsTheOrderOnce) {
  openBetting();
  stake(0);
  stake(5);
  tap(room->getRedoButton());
  // Taking back the round returns both chips of 10, so the balance is at 50,000 again.
  EXPECT_EQ(room->getBauCuaItem(0)->getMyOrderPrice(), 0u);
  EXPECT_EQ(myChips(), 50000u);
  stake(2);
  stake(2);
  tap(room->getDoubleButton());
  ASSERT_EQ(commands("baucua.bet").size(), 4u);
  // Bets, redo and double share one running number: two bets are 1 and 2, the redo 3, the next two
  // bets 4 and 5, and the double 6.
  EXPECT_EQ(commands("baucua.bet")[1]["i"].asInt(), 2);
  ASSERT_EQ(commands("baucua.redo").size(), 1u);
  EXPECT_EQ(commands("baucua.redo")[0]["i"].asInt(), 3);
  const auto doubles = commands("baucua.double");
  ASSERT_EQ(doubles.size(), 1u);
  Json::Value expected;
  ASSERT_TRUE(jsonread::parse(
      R"({"i":6,"playerId":11,"listPorts":[{"port":2,"bettingPrices":[{"price":10,"counter":2}]}]})",
      expected));
  // The whole body is compared, so a missing or extra field fails. Two chips of one price on one
  // face travel as a single entry with counter 2.
  EXPECT_EQ(doubles[0], expected);
  // The double adds 20 to the 20 already there, and the balance falls to 50,000 - 40 = 49,960.
  EXPECT_EQ(room->getBauCuaItem(2)->getMyOrderPrice(), 40u);
  EXPECT_EQ(myChips(), 49960u);
}

TEST_F(RoomProtocolTest, DoublingNothingToasts) {
  openBetting();
  tap(room->getDoubleButton());
  EXPECT_EQ(countCommands("baucua.double"), 0u);
  EXPECT_TRUE(harness.findByText("Xin bạn vui lòng đặt cửa."));
  tap(room->getRedoButton());
  EXPECT_EQ(countCommands("baucua.redo"), 0u);
  // Both taps click even though neither sends a command.
  EXPECT_EQ(countEffect("sfx_select.mp3"), 2u);
}

TEST_F(RoomProtocolTest, TheBankerButton) {
  openRoom();
  seatPlayers();
  tap(room->getBankerButton());
  EXPECT_EQ(countCommands("baucua.askBecomeZubo"), 0u);
  EXPECT_TRUE(harness.findByText("Bạn chưa đủ tiền để làm cái."));

  send(59, R"({"playerId":11,"playerName":"Tôi","totalChip":200000})");
  tap(room->getBankerButton());
  ASSERT_EQ(countCommands("baucua.askBecomeZubo"), 1u);
  // The command goes out alone, without a body.
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest").back().args.size(), 1u);

  seatPlayers(kMe);
  tap(room->getBankerButton());
  tap(room->getBankerButton());
  // The first tap marks the exit as pending and disables the button, so the second sends nothing.
  // The new round, event 66, lifts the mark.
  EXPECT_EQ(countCommands("baucua.askExitZubo"), 1u);
  EXPECT_TRUE(room->isBankerExitPending());
  EXPECT_FALSE(room->getBankerButton()->isEnable());
  send(66, "");
  EXPECT_FALSE(room->isBankerExitPending());
  EXPECT_TRUE(room->getBankerButton()->isEnable());
}

TEST_F(RoomProtocolTest, ExitRegistrationSendsOneRequestUntilTheAnswer) {
  openRoom();
  tap(room->getExitButton());
  tap(room->getExitButton());
  const auto sent = commands("baucua.registerToExit");
  // The second tap falls while the first request is unanswered and is dropped. Event 83 brings the
  // answer and lets the button send again.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0]["isRegisterExit"].asBool());
  EXPECT_EQ(room->getExitButton()->getSpriteFrameName(), "exit_btn_select.png");
  send(83, R"({"isRegisterExit":true})");
  EXPECT_FALSE(room->isExitRequestPending());
  EXPECT_TRUE(harness.findByText("Đăng ký rời phòng thành công"));
  tap(room->getExitButton());
  // The registration now stands, so the next tap asks for the opposite and sends false.
  EXPECT_FALSE(commands("baucua.registerToExit").back()["isRegisterExit"].asBool());
}

TEST_F(RoomProtocolTest, ChatReachesTheSendersVisibleSeat) {
  openRoom();
  seatPlayers();
  send(74, R"({"msgType":1,"emotionId":2,"playerId":"22"})");
  // A message without a senderId is shown by its playerId alone; when senderId is present the two
  // have to agree.
  EXPECT_NE(room->getBoardSeat(0)->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
  send(74, R"({"msgType":2,"msg":"chào","playerId":"11"})");
  EXPECT_NE(room->getMySeat()->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE), nullptr);
  // A body that names another sender than the server's stamp shows nothing.
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"33","senderId":44})");
  EXPECT_EQ(room->getBoardSeat(1)->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"33","senderId":33})");
  EXPECT_NE(room->getBoardSeat(1)->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
  send(74, "not json");
  send(74, R"({"msgType":2,"msg":"x","playerId":"99"})");
  // An unreadable chat body and a sender without a seat are passed over in silence, unlike a bad
  // board, which ends the room.
  EXPECT_FALSE(systemErrorShown());

  room->onSelectEmotion(3);
  const auto messages = bridge.callsTo("sendPublicMessage");
  ASSERT_EQ(messages.size(), 1u);
  Json::Value sent;
  ASSERT_TRUE(jsonread::parse(messages[0].arg(0), sent));
  EXPECT_EQ(sent["msgType"].asInt(), 1);
  EXPECT_EQ(sent["emotionId"].asInt(), 3);
  // The id goes out as a string, the form in which incoming chat carries it.
  EXPECT_EQ(sent["playerId"].asString(), "11");
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, ServerNumbersAreBoundedBeforeTheyMakeSprites) {
  openRoom();
  seatPlayers();
  BoardSpec board = bettingBoard();
  board.maxTime = 0;  // a phase without its full length starts the ring full
  board.reconnect = true;
  board.stakes = {{22, {{1, {{10, 1000000}}}}}};
  sendBoard(board);
  // A count of a million would make a million sprites; the run is cut to MAX_CHIPS_PER_RUN.
  EXPECT_EQ(room->getBauCuaItem(1)->getListOtherMoneySprites().size(),
            static_cast<size_t>(BauCuaRoomScene::MAX_CHIPS_PER_RUN));
  // With a full length of 0 there is no share to work out, so the ring starts at 100 percent.
  EXPECT_EQ(room->getMySeat()->getBettingRing()->getPercentage(), 100.f);
  send(105,
       R"({"playerId":33,"listPorts":[{"port":0,"bettingPrices":[{"price":10,"counter":2000000000}]}]})");
  // A live double is cut in the same way as a catch-up. Its 2,000,000,000 chips of 10 would be
  // worth more than 32 bits can hold.
  EXPECT_EQ(room->getBauCuaItem(0)->getListOtherMoneySprites().size(),
            static_cast<size_t>(BauCuaRoomScene::MAX_CHIPS_PER_RUN));
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(RoomProtocolTest, MyProfileEventRedrawsMySeat) {
  openRoom();
  seatPlayers();
  send(59, R"({"playerId":11,"playerName":"Tôi","totalChip":1234})");
  // The seat follows event 59 directly, without a new player list.
  EXPECT_EQ(room->getMySeat()->getMoneyLabel()->getString(), "1,234");
}

TEST_F(RoomProtocolTest, ATapOnASeatOpensThePlayersProfile) {
  openRoom();
  seatPlayers();
  tap(room->getBoardSeat(0));
  bool shown = false;
  // The profile layer is found by its type name among the room's children. The |= keeps a match
  // once found, whatever children follow.
  for (engine::Node* child : room->getChildren())
    shown |= std::string(child->typeName()) == "PlayerProfileLayer" && child->getLocalZOrder() == 9;
  EXPECT_TRUE(shown);
  EXPECT_EQ(countEffect("sfx_select.mp3"), 1u);
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, OnAWideScreenTheRoomsNameStandsBesideTheExitButton) {
  openRoom();
  const engine::Node* name = room->getChildByName("roomName");
  ASSERT_NE(name, nullptr);
  EXPECT_FLOAT_EQ(name->getPositionY(), room->getExitButton()->getPositionY());
  EXPECT_GT(name->getPositionX(), room->getExitButton()->getPositionX());
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, OnlyThePremiumRoomsBankerPlaysTaiXiuAtTheRoomsPrice) {
  struct Case {
    const char* join;
    int64_t banker;
    int price;
  };
  // A price above 0 needs both conditions: the room with moneyType 1 and me as its banker. Each of
  // the other two cases breaks one of them and gets 0.
  const Case cases[] = {
      {R"({"roomName":"VIP","roomTypeId":3,"moneyType":1})", kMe, 5},
      {R"({"roomName":"VIP","roomTypeId":3,"moneyType":1})", 22, 0},
      {R"({"roomName":"Chip","roomTypeId":3,"moneyType":0})", kMe, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.join);
    // The record outlives the room of a case, so it is emptied for the check that one tap opened
    // the game once.
    taiXiuPrices.clear();
    openRoom(c.join);
    seatPlayers(c.banker);
    tap(room->getTaiXiuIcon());
    ASSERT_EQ(taiXiuPrices.size(), 1u);
    EXPECT_EQ(taiXiuPrices[0], c.price);
  }
}

}  // namespace
