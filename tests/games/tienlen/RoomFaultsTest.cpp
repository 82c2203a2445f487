// The Tiến Lên room under the events and taps that used to break it: settings replaced while
// seated, a restart or a leave while cards fly or the deal sound loops, unreadable joins and
// exit answers, instant wins on spectator seats, empty seat lists, 64-bit chat senders.
#include <gtest/gtest.h>

#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/RoomFixture.h"
#include "games/tienlen/TLMNButtonSprite.h"

using namespace roomtest;
using namespace TienLenMienNam;

namespace {

// Extends the shared room fixture with sound switched on and its own board builders. Each test
// brings the room into the state a fault needs, sends the troublesome event, then checks that the
// room still answers.
class RoomFaultsTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    // The deal-sound test counts playing effects, so sound has to be on before a room deals.
    GlobalConstant::isSoundOn = true;
  }
  // Four players seated, a running game whose local seat leads, the hand held.
  void startGame(const std::vector<int>& hand) { RoomTest::startGame(hand, leadBoard()); }
  static BoardSpec leadBoard() {
    BoardSpec board;
    board.seats = {{kMe, ACTION_LEAD_TURN, true, 20}, {22}, {33}, {44}};
    return board;
  }
  // The local seat's play of these cards, as the server shows it.
  static BoardSpec myPlay(const std::vector<int>& cards) {
    // The played cards appear twice, as the table's latest cards and as one group in the seat's
    // action cards. The turn has already passed to player 22.
    BoardSpec board;
    board.latestCards = cards;
    board.latestPlayerId = kMe;
    board.seats = {{kMe, ACTION_PLAY_CARDS}, {22, ACTION_FOLLOW_TURN, true, 20}, {33}, {44}};
    board.seats[0].actionCards = {cards};
    return board;
  }
  // Counts the non-zero ids among the engine's playing effects. It doesn't look at whether an
  // effect loops, so another sound still playing would raise the count too.
  static size_t loopingEffects() {
    size_t n = 0;
    for (unsigned id : engine::AudioEngine::getInstance()->getPlayingEffects()) n += id != 0;
    return n;
  }
};

// Init info replaces every room configuration of the held settings; the seated room keeps
// the values it copied on entry.
TEST_F(RoomFaultsTest, NewGameSettingsWhileSeatedLeaveTheRoomItsOwnValues) {
  openRoom();
  seatPlayers();
  // The new list reuses room id 1 with another name, price and money type, so a room that looked
  // its values up again would show "Khác". The empty list after it removes the id altogether.
  send(57, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản","status":1,
      "listRooms":[{"id":1,"displayName":"Khác","price":9,"moneyType":1}]}}]})"));
  send(57, pack(R"({"listGames":[]})"));
  // Seating again binds the seat widgets after the settings have changed. Player 22 sits at seat 1
  // with 1000, hence "1,000".
  seatPlayers();
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getMoneyLabel()->getString(), "1,000");
  EXPECT_TRUE(showsText("Phòng 1.000"));
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(RoomFaultsTest, ARestartWhileMyCardsFlyGivesTheTouchesBack) {
  startGame({card(5, 0), card(6, 0), card(9, 1)});
  sendBoard(myPlay({card(5, 0)}));
  EXPECT_FALSE(room->isTouchEnabled());
  // The restart arrives with no frame in between, so the thrown card is still in the air and its
  // landing can't be what gives the touches back.
  send(66, "");
  harness.advance(1.f);
  EXPECT_TRUE(room->isTouchEnabled());
  // A real tap that produces a command proves more than the flag: the touch has to reach the
  // button.
  harness.tapNode(room->getBackButton());
  EXPECT_EQ(countCommands("tlmn.registerToExit"), 1u);
}

TEST_F(RoomFaultsTest, TheDealSoundStopsOnASecondDealARestartAndLeaving) {
  openRoom();
  seatPlayers();
  sendBoard(leadBoard());
  send(64, privateCardsJson({card(3, 0), card(4, 0)}, true));
  // The second deal has to replace the running loop. If it started another one beside it, the
  // count would be 2 and the first id might never be stopped.
  send(64, privateCardsJson({card(3, 0), card(4, 0)}, true));
  EXPECT_EQ(loopingEffects(), 1u);
  // A four-seat deal stops its sound at 52 × 0.1 + 0.3 = 5.5 s, so 8 s is well past the end.
  harness.advance(8.f);
  EXPECT_EQ(loopingEffects(), 0u);

  send(64, privateCardsJson({card(3, 0), card(4, 0)}, true));
  EXPECT_EQ(loopingEffects(), 1u);
  send(66, "");
  EXPECT_EQ(loopingEffects(), 0u);
  EXPECT_FALSE(room->isDealing());
  // Waits out the time the cancelled deal would have taken, to catch a leftover step that starts
  // the sound again.
  harness.advance(8.f);
  EXPECT_EQ(loopingEffects(), 0u);

  send(64, privateCardsJson({card(3, 0), card(4, 0)}, true));
  EXPECT_EQ(loopingEffects(), 1u);
  harness.runScene(engine::Scene::create());
  harness.step();
  EXPECT_EQ(loopingEffects(), 0u);
  // The scene change has released the room, so the fixture's pointer must not be used after this.
  room = nullptr;
}

TEST_F(RoomFaultsTest, AJoinWithAWronglyTypedKeyStillHasItsHeaderForTheExitAnswer) {
  // Only moneyType has the wrong type. The join counts as failed, yet the header with the back
  // button must exist, because the exit answer changes that button's picture.
  openRoom(R"({"roomName":"Bàn 7","roomTypeId":1,"moneyType":"zero"})");
  EXPECT_TRUE(systemErrorShown());
  ASSERT_NE(room->getBackButton(), nullptr);
  send(83, R"({"isRegisterExit":true})");
  EXPECT_EQ(room->getBackButton()->getSpriteFrameName(), "exit_btn_select.png");
}

TEST_F(RoomFaultsTest, InstantWinsOnSpectatorSeatsThrowOnce) {
  startGame({card(5, 0), card(6, 0), card(9, 1)});
  BoardSpec board;
  board.seats = {{kMe, ACTION_PERFECT_WIN}, {22, ACTION_PERFECT_WIN}, {33}, {44}};
  // Each of the two spectator seats shows two cards, so one throw per seat gives 2 + 2 = 4 cards.
  // Repeating either throw would make 6. The second check, 3 s later, catches a late repeat.
  board.seats[0].spectator = true;
  board.seats[0].actionCards = {{card(5, 0), card(6, 0)}};
  board.seats[1].spectator = true;
  board.seats[1].actionCards = {{card(7, 0), card(7, 1)}};
  sendBoard(board);
  harness.advance(3.f);
  EXPECT_LE(room->getCurrentRoundCards().size() + room->getPreviousRoundCards().size(), 4u);
  harness.advance(3.f);
  EXPECT_LE(room->getCurrentRoundCards().size() + room->getPreviousRoundCards().size(), 4u);
}

TEST_F(RoomFaultsTest, AWaitingBoardWithoutSeatsIsAccepted) {
  openRoom();
  seatPlayers();
  // State 0 is the waiting board; here its seat list is empty.
  sendBoard(BoardSpec{0, 10, false, {}, 0, 0, {}});
  EXPECT_FALSE(systemErrorShown());
  BoardSpec running;
  running.state = 1;
  sendBoard(running);
  // The first running board only marks the start, so a second one is needed to reach the code that
  // updates the seats.
  sendBoard(running);
  EXPECT_FALSE(systemErrorShown());
  send(66, "");
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(RoomFaultsTest, ChatSendersAreComparedOnAllSixtyFourBits) {
  openRoom();
  seatPlayers();
  // 2^32 + 22 would be 22 in 32 bits.
  for (const char* id : {R"("4294967318")", "4294967318", R"("-4294967274")"}) {
    // The ids are 2^32 + 22 as text, the same as a number, and 22 - 2^32. All three have 22 in
    // their low 32 bits, so a narrowed comparison would pick seat 1.
    send(74, std::string(R"({"msgType":1,"emotionId":2,"playerId":)") + id + "}");
    EXPECT_EQ(room->getPlayerInfoSprite(1)->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr) << id;
  }
  // The same message with the real id does show the emotion, so the nulls above come from the id
  // and not from the message.
  send(74, R"({"msgType":1,"emotionId":2,"playerId":"22"})");
  EXPECT_NE(room->getPlayerInfoSprite(1)->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
}

TEST_F(RoomFaultsTest, AWronglyTypedExitAnswerShowsOnlyTheError) {
  openRoom();
  harness.tapNode(room->getBackButton());
  // Reading "yes" as false would show the cancel toast. The request must still end, or the back
  // button would stay blocked until its timeout.
  send(83, R"({"isRegisterExit":"yes"})");
  EXPECT_TRUE(systemErrorShown());
  EXPECT_FALSE(showsText("Huỷ đăng ký rời phòng"));
  EXPECT_FALSE(room->isExitRequestInFlight());
}

TEST_F(RoomFaultsTest, APressedButtonTurnsGrey166) {
  openRoom();
  // The finger stays down, so the pressed tint can be read before the release restores white.
  harness.touchDown(harness.worldCentre(room->getBackButton()));
  EXPECT_EQ(room->getBackButton()->getColor(), engine::Color3B(166, 166, 166));
  harness.touchUp(harness.worldCentre(room->getBackButton()));
  EXPECT_EQ(room->getBackButton()->getColor(), engine::Color3B::white());
}

}  // namespace
