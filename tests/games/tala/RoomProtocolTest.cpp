// The Tá Lả room as a server and a player drive it: events in, taps in, the commands that go
// out compared as parsed JSON with the protocol's literal values.
#include <gtest/gtest.h>

#include "TaLaCardText.h"
#include "TalaRoomFixture.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "framework/RoomRegistry.h"
#include "framework/widgets/ResultLayer.h"
#include "games/tala/PlayerInfoSprite.h"

using namespace talaroom;
using namespace TaLa;

using cardroomtest::json;

namespace {

// The local player's step with the turn; three others wait.
BoardSpec myStep(int action, int remain = 20) {
  // Seat 3 is the left seat, whose discard the local player may eat; the tests change single seats
  // of this board for their case.
  BoardSpec board;
  board.seats = {{kMe, action, true, remain}, {22}, {33}, {44}};
  return board;
}

// Keeps the order of the hand as the manager holds it, so a test can see whether the cards were
// rearranged.
std::string talatext_names(const TalaRoomScene* room) {
  return talatext::names(room->getPrivateCardManager()->getListPrivateCards());
}

// The left seat (before the local player) has just thrown these cards, the last one now.
BoardSpec afterLeftThrow(const std::string& thrown, const std::string& now, int remain = 20) {
  BoardSpec board = myStep(ACTION_NEED_TO_GET_CARD, remain);
  board.seats[3].cardAction = ACTION_THROW_CARD;
  board.seats[3].actionCards = {now};
  // The throw list includes the new card at its end: "2S" and "9C" give "2S 9C", so the new card
  // belongs in slot 1. With nothing thrown before, it is alone in slot 0.
  board.seats[3].throwCards = thrown.empty() ? now : thrown + " " + now;
  return board;
}

// Built so that single discards decide the case: 9C completes a group with 9H 9D and a run with 7C
// 8C, while KH meets only KC and fits nothing. 3S 4S 5S is a finished run for the lay-down step.
const char* const kHand = "3S 4S 5S 9H 9D KC 2D 7C 8C";

class TalaRoomProtocolTest : public TalaRoomTest {
 protected:
  // Counts only direct children of the room, which is where the result is added.
  size_t resultLayers() const {
    size_t n = 0;
    for (engine::Node* child : room->getChildren())
      if (dynamic_cast<ResultLayer*>(child)) ++n;
    return n;
  }
};

TEST_F(TalaRoomProtocolTest, EntryReadsTheJoinTextStartsThePingAndCarriesTheTaiXiuIcon) {
  openRoom();
  EXPECT_EQ(GlobalConstant::curGameLayer, room);
  EXPECT_TRUE(room->getRoomValues().found);
  EXPECT_TRUE(showsText("Bàn 3"));
  EXPECT_TRUE(showsText("Phòng 1.000"));
  EXPECT_FALSE(systemErrorShown());
  EXPECT_FALSE(room->getChatPanel()->isVisible());
  EXPECT_TRUE(roomRegistry().mayShowTaiXiuIcon(room));
  // Five seconds cover exactly one ping; the count of one also shows that entry does not start a
  // second timer.
  harness.advance(5.f);
  ASSERT_EQ(countCommands("tala.ping"), 1u);
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].argsText(), "tala.ping|1700000000");

  // The registry builds the room from type 0 and the same join text. The room is the scene's first
  // child, and the registry must know its ping command without the test naming the class.
  engine::Scene* made = roomRegistry().createScene(0, defaultJoin());
  ASSERT_NE(made, nullptr);
  auto* other = dynamic_cast<TalaRoomScene*>(made->getChildren().front());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(roomRegistry().pingCommand(other), "tala.ping");
}

TEST_F(TalaRoomProtocolTest, TheScreenNameIsReportedWhenTheEntryHasFinished) {
  openRoom();
  // openRoom cleared the calls after the entry; a new room reports again.
  harness.runScene(TalaRoomScene::createScene(defaultJoin()));
  // The report belongs to the end of the entry, so the new scene needs a step before the call can
  // be there.
  harness.step();
  ASSERT_GE(bridge.countOf("updateTrackingScreenViewName"), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "TalaRoomScene");
}

TEST_F(TalaRoomProtocolTest, UnreadableJoinsAndPayloadsLogThePlayerOut) {
  // One join is not JSON at all; the other two parse but are still refused, the last with text
  // where the one before has a number.
  for (const char* join : {"not json", R"({"roomTypeId":9,"moneyType":0})", R"({"roomTypeId":"one"})"}) {
    SCOPED_TRACE(join);
    openRoom(join);
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains("Wrong init game room information"));
  }
  struct Case {
    int event;
    std::string text;
    const char* tag;
  };
  // Only the first text is sent raw and fails in decoding. The others are packed properly and fail
  // on their content, such as an array in place of an object or card id 77, when a deck has ids 0
  // to 51. Events 63 and 65 report under the same tag.
  const std::vector<Case> cases = {
      {62, "%%% not base64", "Wrong onUpdateGameRoomVariableListPlayer"},
      {63, pack("[1,2]"), "Wrong onUpdateGameRoomVariableBoardData"},
      {63, pack(R"({"state":1,"listPlayerCards":[{"playerId":22}]})"),
       "Wrong onUpdateGameRoomVariableBoardData"},
      {65, pack(R"({"state":1,"listPlayerCards":[{"playerId":11,"listThrowCards":[{"id":77}]}]})"),
       "Wrong onUpdateGameRoomVariableBoardData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets a fresh room, as the one before ended with the error shown.
    openRoom();
    send(c.event, c.text);
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains(c.tag));
  }
}

TEST_F(TalaRoomProtocolTest, TheFirstRunningBoardOnlyClosesTheWaitingState) {
  openRoom();
  seatFourPlayers();
  // State 0 is the waiting state: the countdown text and the start button belong to it and go away
  // with the first running board.
  BoardSpec waiting = myStep(0);
  waiting.state = 0;
  waiting.countDownTime = 10;
  sendBoard(waiting);
  EXPECT_EQ(room->getStatusText()->getString(), "Ván đấu sẽ bắt đầu sau:");
  EXPECT_TRUE(room->getStartButton()->isVisible());
  harness.tapNode(room->getStartButton());
  EXPECT_EQ(countCommands("tala.startGame"), 1u);

  // This first running board already carries a throw, yet neither the throw nor the pile may
  // appear: it only switches the room to started.
  BoardSpec board = afterLeftThrow("", "KH");
  sendBoard(board);
  EXPECT_TRUE(room->isStarted());
  EXPECT_FALSE(room->getStatusText()->isVisible());
  EXPECT_FALSE(room->getCardSet()->isVisible());
  EXPECT_EQ(room->getThrowSlots(3)[0]->getCard(), nullptr);
  // The very same board is played as a step the second time, so KH now flies to the left seat's
  // slot and the draw is offered.
  sendBoard(board);
  harness.advance(0.35f);
  EXPECT_EQ(room->getThrowSlots(3)[0]->getCard()->getCardId(), id("KH"));
  EXPECT_TRUE(room->getCardSet()->isVisible());
  EXPECT_TRUE(room->getCardSet()->getHintSign()->isVisible());
  // The pile counts the local player's remaining time, and still reads 20 after the 0.35 seconds
  // of the flight.
  EXPECT_EQ(room->getCardSet()->getCountLabel()->getString(), "20");
}

TEST_F(TalaRoomProtocolTest, TheDrawGoesOutOnceAndBlocksTheEat) {
  // 9C can be eaten, so both the draw and the eat are open before the first tap.
  startGame(kHand, afterLeftThrow("", "9C"));
  ASSERT_NE(room->getEatTarget(), nullptr);
  harness.tapNode(room->getCardSet());
  harness.tapNode(room->getCardSet());
  // Calling the handler directly skips the touch handling, so the guard against a second draw has
  // to be in the handler itself.
  room->buttonCardSetClicked();
  const auto sent = commands("tala.playCard");
  ASSERT_EQ(sent.size(), 1u);
  // Action 2 is the draw; its card list is empty because the player does not name the card.
  EXPECT_EQ(sent[0], json(R"({"cardAction": 2, "listCards": []})"));
  EXPECT_FALSE(room->getCardSet()->getHintSign()->isVisible());
  // The eat target still shows, but a draw is already out.
  if (room->getEatTarget()) room->processScoreCard();
  EXPECT_EQ(countCommands("tala.playCard"), 1u);
}

TEST_F(TalaRoomProtocolTest, AnEatableDiscardGetsTheMarkerAndTheEatSendsItsCard) {
  // 2S was thrown earlier and fills slot 0, so the target must be slot 1: only the latest discard
  // can be eaten.
  startGame(kHand, afterLeftThrow("2S", "9C"));
  OpenCardNode* target = room->getEatTarget();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target, room->getThrowSlots(3)[1]);
  EXPECT_TRUE(room->getEatMarker()->isVisible());
  harness.tapNode(target->getCardSprite());
  const auto sent = commands("tala.playCard");
  ASSERT_EQ(sent.size(), 1u);
  // Action 3 is the eat. A card id is (number - 1) * 4 + suit with the suits in the order S, C, D,
  // H, so 9C is 8 * 4 + 1 = 33.
  EXPECT_EQ(sent[0], json(R"({"cardAction": 3, "listCards": [33]})"));
  EXPECT_EQ(room->getEatTarget(), nullptr);
  EXPECT_FALSE(room->getEatMarker()->isVisible());
  // The reverse of the draw case: once the eat is out, the pile no longer sends a draw.
  harness.tapNode(room->getCardSet());
  EXPECT_EQ(countCommands("tala.playCard"), 1u);
}

TEST_F(TalaRoomProtocolTest, ADiscardThatCannotBeEatenGetsNoMarker) {
  // KH has only KC beside it in the hand and no heart next to it, so no phỏm of three can hold it.
  // The throw still lands in its slot, only the marker is missing.
  startGame(kHand, afterLeftThrow("", "KH"));
  EXPECT_EQ(room->getThrowSlots(3)[0]->getCard()->getCardId(), id("KH"));
  EXPECT_EQ(room->getEatTarget(), nullptr);
  EXPECT_FALSE(room->getEatMarker()->isVisible());
}

TEST_F(TalaRoomProtocolTest, TapsAfterTheTurnRanOutSendNothing) {
  // The turn starts with 2 seconds left. The target is checked first, so that the silence
  // afterwards comes from the time and not from a discard that could not be eaten.
  startGame(kHand, afterLeftThrow("", "9C", 2));
  ASSERT_NE(room->getEatTarget(), nullptr);
  harness.advance(1.6f);
  // Both handlers are called directly, so they must refuse by themselves even when no touch is
  // involved.
  room->buttonCardSetClicked();
  room->processScoreCard();
  EXPECT_EQ(countCommands("tala.playCard"), 0u);
}

TEST_F(TalaRoomProtocolTest, AfterTheDrawThePlayButtonThrowsTheSelectedCard) {
  startGame(kHand, myStep(ACTION_NEED_TO_GET_CARD));
  // The new hand with 10D arrives before the board that reports the draw.
  send(64, privateCardsJson(std::string(kHand) + " 10D", false));
  sendBoard(myStep(ACTION_GET_CARD));
  harness.advance(0.7f);
  // The button is already there when the draw has landed, before the server's own throw step
  // arrives.
  ASSERT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Đánh bài");
  sendBoard(myStep(ACTION_NEED_TO_THROW_CARD));
  // With nothing selected the tap only brings a toast, and the button stays usable for the next
  // try.
  harness.tapNode(room->getPlayButton());
  EXPECT_TRUE(showsText("Bạn cần chọn quân bài"));
  tapCard("KC");
  tapCard("10D");
  EXPECT_EQ(selected(), "10D");  // one card at a time before four throws
  harness.tapNode(room->getPlayButton());
  const auto sent = commands("tala.playCard");
  ASSERT_EQ(sent.size(), 1u);
  // Action 5 is the throw, and 10D is 9 * 4 + 2 = 38. KC was deselected by the second tap and must
  // not be sent.
  EXPECT_EQ(sent[0], json(R"({"cardAction": 5, "listCards": [38]})"));
  EXPECT_FALSE(room->getPlayButton()->isVisible());
}

TEST_F(TalaRoomProtocolTest, RefusedThrowsAreToastsOrTheErrorPopup) {
  // 9C is an eaten card, so throwing it is refused with a toast and nothing goes out.
  startGame("9H 9D 9C* KC", myStep(ACTION_NEED_TO_THROW_CARD));
  tapCard("9C");
  room->buttonPlayClicked();
  EXPECT_TRUE(showsText("Quân bài không hợp lệ"));
  PrivateCardManager* hand = room->getPrivateCardManager();
  // Setting the slot directly gets around the rule of one selected card, leaving 9C and KC
  // selected together. Taps cannot produce this before four throws, and it is answered with the
  // error popup instead of a toast.
  hand->getSlot(hand->getOpenCardNode(id("KC"))).setIsSelected(true);
  room->buttonPlayClicked();
  EXPECT_TRUE(systemErrorShown());
  EXPECT_EQ(countCommands("tala.playCard"), 0u);
}

TEST_F(TalaRoomProtocolTest, TheLayDownStepPreselectsTheBestPhomAndSendsThem) {
  startGame(kHand, myStep(ACTION_NEED_TO_THROW_CARD));
  // The lay-down step has to follow another step. The button stays hidden at first and comes
  // together with the preselection.
  sendBoard(myStep(ACTION_NEED_TO_SHOW_CARD));
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  harness.advance(0.35f);
  EXPECT_EQ(selected(), "3S 4S 5S");
  ASSERT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Hạ bài");
  // Several cards can be selected in this step only through the preselection; a wrong one
  // is refused.
  PrivateCardManager* hand = room->getPrivateCardManager();
  hand->getSlot(hand->getOpenCardNode(id("KC"))).setIsSelected(true);
  harness.tapNode(room->getPlayButton());
  EXPECT_TRUE(showsText("Các phỏm không hợp lệ"));
  // A refused lay-down does not end the step: once KC is deselected, the same button sends the
  // phỏm.
  hand->getSlot(hand->getOpenCardNode(id("KC"))).setIsSelected(false);
  harness.tapNode(room->getPlayButton());
  const auto sent = commands("tala.playCard");
  ASSERT_EQ(sent.size(), 1u);
  // Action 7 is the lay-down, with the ids of 3S, 4S and 5S: 2 * 4, 3 * 4 and 4 * 4. Nothing was
  // sent by the refused tap, so this is the only command.
  EXPECT_EQ(sent[0], json(R"({"cardAction": 7, "listCards": [8, 12, 16]})"));
}

TEST_F(TalaRoomProtocolTest, TheSendingStepSuggestsMarksAndSendsTheBestSending) {
  BoardSpec board = myStep(ACTION_NEED_TO_APPEND_CARD);
  // The right seat's run ends at 8H, so 9H is the one card of the hand that can be sent; KC and 2D
  // fit nowhere.
  board.seats[1].winCardSets = {"6H 7H 8H"};
  startGame("9H KC 2D", myStep(ACTION_NEED_TO_THROW_CARD));
  sendBoard(board);
  harness.advance(0.35f);
  ASSERT_NE(room->getSuggestion(), nullptr);
  EXPECT_EQ(selected(), "9H");
  // The same card is both selected and hinted in the hand, while the single marker stands for its
  // place on the table.
  EXPECT_TRUE(
      room->getPrivateCardManager()->isHintShown(room->getPrivateCardManager()->getOpenCardNode(id("9H"))));
  EXPECT_EQ(room->getSuggestionMarkers().size(), 1u);
  ASSERT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Gửi");
  // The arrangement waits in this step.
  room->buttonReOrderClicked();
  // The hand keeps its order although the reorder handler was called.
  EXPECT_EQ(talatext_names(room), "9H KC 2D");
  harness.tapNode(room->getPlayButton());
  const auto sent = commands("tala.playCard");
  ASSERT_EQ(sent.size(), 1u);
  // Action 8 sends 9H, id 8 * 4 + 3 = 35, to player 22. Row 0 is that player's first phỏm, and
  // position 3 lies behind its three cards, which have positions 0 to 2.
  EXPECT_EQ(sent[0], json(R"({"cardAction": 8, "listAppendInfos": [
      {"listCards": [35], "playerId": 22, "rowIndex": 0, "posIndex": 3}]})"));
  // Sending clears the suggestion and its markers at once, without waiting for the server's
  // answer.
  EXPECT_EQ(room->getSuggestion(), nullptr);
  EXPECT_TRUE(room->getSuggestionMarkers().empty());
  EXPECT_FALSE(room->getPlayButton()->isVisible());
}

TEST_F(TalaRoomProtocolTest, WithoutASendingGuiSendsNothing) {
  startGame("KC 2D", myStep(ACTION_NEED_TO_THROW_CARD));
  // No seat has a laid phỏm on this board, so no card of the hand can be sent anywhere.
  sendBoard(myStep(ACTION_NEED_TO_APPEND_CARD));
  harness.advance(0.35f);
  EXPECT_EQ(room->getSuggestion(), nullptr);
  EXPECT_TRUE(room->getSuggestionMarkers().empty());
  // With no suggestion, both ways to act, the eat handler and the play button's handler, must stay
  // silent.
  room->processScoreCard();
  room->buttonPlayClicked();
  EXPECT_EQ(countCommands("tala.playCard"), 0u);
}

TEST_F(TalaRoomProtocolTest, TheStepTitlesOfTheSeats) {
  // Only steps that wait for a player have a title. A finished action, such as 2 for the draw,
  // gives null, and the seat then goes on showing the player's name.
  EXPECT_STREQ(PlayerInfoSprite::titleOf(1), "Đang bốc");
  EXPECT_STREQ(PlayerInfoSprite::titleOf(4), "Đang đánh");
  EXPECT_STREQ(PlayerInfoSprite::titleOf(6), "Đang hạ");
  EXPECT_STREQ(PlayerInfoSprite::titleOf(8), "Đang gửi");
  EXPECT_EQ(PlayerInfoSprite::titleOf(2), nullptr);
  startGame(kHand, afterLeftThrow("", "KH"));
  // The title takes the place of the name in the same label: the local player is waiting to draw,
  // while the left player has finished a throw and keeps the name.
  EXPECT_EQ(room->getPlayerInfoSprite(0)->getNameLabel()->getString(), "Đang bốc");
  EXPECT_EQ(room->getPlayerInfoSprite(3)->getNameLabel()->getString(), "Bốn");
}

TEST_F(TalaRoomProtocolTest, BackTwiceSendsOneRegistrationAndTheAnswerDecidesTheToast) {
  openRoom();
  harness.tapNode(room->getBackButton());
  // The second tap comes while the first request has no answer yet, so it must not send a
  // registration that undoes the first.
  harness.tapNode(room->getBackButton());
  const auto sent = commands("tala.registerToExit");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], json(R"({"isRegisterExit": true})"));
  // The button shows the registered picture as soon as the request is out; the toast waits for the
  // server's answer.
  EXPECT_EQ(room->getBackButton()->getSpriteFrameName(), "exit_btn_select.png");
  send(83, R"({"isRegisterExit": true})");
  EXPECT_TRUE(showsText("Đăng ký rời phòng thành công"));
  // The answer clears the request in flight, after which the button can send again.
  EXPECT_FALSE(room->isExitRequestInFlight());
}

TEST_F(TalaRoomProtocolTest, OutgoingChatNamesTheLocalPlayer) {
  openRoom();
  room->onSelectEmotion(7);
  room->onFinishEditChatMessage("chào");
  const auto calls = bridge.callsTo("sendPublicMessage");
  ASSERT_EQ(calls.size(), 2u);
  // The local player's id goes out as text, not as a number. Message type 1 carries an emotion id
  // and type 2 the written text.
  EXPECT_EQ(json(calls[0].arg(0)), json(R"({"msgType": 1, "emotionId": 7, "playerId": "11"})"));
  EXPECT_EQ(json(calls[1].arg(0)), json(R"({"msgType": 2, "msg": "chào", "playerId": "11"})"));
}

TEST_F(TalaRoomProtocolTest, ADealSendsTheAnalyticsAndOpensTheArrangedHand) {
  openRoom();
  seatFourPlayers();
  BoardSpec board = myStep(ACTION_NEED_TO_THROW_CARD);
  board.seats[3].playerId = 0;  // three active seats: 28 cards
  sendBoard(board);
  // The flag marks these private cards as a new deal. The board came first, so the number of
  // active seats is known when the analytics go out.
  send(64, privateCardsJson("KC 3S 9H 4S 5S 9D 2D 7C 8C 10D", true));
  const auto calls = bridge.callsTo("sendGoogleAnalyticsEvent");
  ASSERT_EQ(calls.size(), 2u);
  // Both events count three players, as the seat with id 0 is left out.
  EXPECT_EQ(calls[0].argsText(), "TalaRoomScene|Basic_1000|Players_3|1");
  EXPECT_EQ(calls[1].argsText(), "TalaRoomScene|Basic_1000|ActivePlayer|3");
  EXPECT_TRUE(room->isDealing());
  // The deal is still running after 3 seconds. The next 1.45 seconds cover its end and the opening
  // of the hand, and only then may the reorder button show.
  harness.advance(3.f);
  EXPECT_TRUE(room->isDealing());
  harness.advance(0.2f + 0.15f + 1.1f);
  EXPECT_FALSE(room->isDealing());
  EXPECT_TRUE(room->getReorderButton()->isVisible());
  // The cards were sent unsorted. The finished run comes first, then the cards that may still form
  // a phỏm together (10D 9D 9H 8C 7C), and KC and 2D, which fit nothing, come last.
  EXPECT_EQ(talatext_names(room), "3S 4S 5S 10D 9D 9H 8C 7C KC 2D");
  for (Card* card : room->getPrivateCardManager()->getListPrivateCards()) EXPECT_FALSE(card->isNew());
}

TEST_F(TalaRoomProtocolTest, TheEndShowsOneResultAndTheLooseCardsCentreOut) {
  startGame(kHand, myStep(ACTION_NEED_TO_THROW_CARD));
  BoardSpec end = myStep(ACTION_END_GAME);
  // The game is over, so no seat has the turn on this board.
  end.seats[0].turn = false;
  end.seats[0].rank = 1;
  end.seats[1].cardAction = ACTION_END_GAME;
  end.seats[1].dustCards = "AS 2S 3S 4S 5S 6S 7S 8S 9S";
  end.seats[2].dustCards = "AH 2H";
  sendBoard(end);
  sendBoard(end);  // a second ending board replaces the scheduled results
  harness.advance(0.35f);
  // Two ending boards were sent, yet only one result layer may be on screen.
  EXPECT_EQ(resultLayers(), 1u);
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_FALSE(room->getReorderButton()->isVisible());
  // A side seat starts in the middle of its ten slots: the first card goes to slot 4, the second
  // to 3, and the ninth reaches 8.
  const auto& side = room->getLooseSlots(1);
  EXPECT_EQ(side[4]->getCard()->getCardId(), id("AS"));
  EXPECT_EQ(side[3]->getCard()->getCardId(), id("2S"));
  EXPECT_EQ(side[8]->getCard()->getCardId(), id("9S"));
  // The top seat uses another order: its first card goes to slot 8 and the second to 7.
  const auto& top = room->getLooseSlots(2);
  EXPECT_EQ(top[8]->getCard()->getCardId(), id("AH"));
  EXPECT_EQ(top[7]->getCard()->getCardId(), id("2H"));

  // Event 66 clears the table for the next game: the hand, the loose cards and the pile go, while
  // the slots themselves stay, so the earlier reference can still be read.
  send(66, "");
  EXPECT_FALSE(room->isStarted());
  EXPECT_TRUE(room->getPrivateCardManager()->getListPrivateCards().empty());
  EXPECT_EQ(side[4]->getCard(), nullptr);
  EXPECT_FALSE(room->getCardSet()->isVisible());
}

TEST_F(TalaRoomProtocolTest, AReconnectionShowsTheCurrentStepAtOnce) {
  openRoom();
  seatFourPlayers();
  // The hand arrives before the board, so the current step has its cards to work with when the
  // board is handled.
  send(64, privateCardsJson("KC 3S 4S 5S", false));
  BoardSpec board = myStep(ACTION_NEED_TO_THROW_CARD);
  board.reconnect = true;
  board.seats[1].throwCards = "9C";
  board.seats[2].winCardSets = {"6H 7H 8H"};
  board.seats[3].scoreCards = "QD";
  sendBoard(board);
  // Nothing advances the clock in this test: every slot, button and card back must be in place as
  // soon as the board has been handled, with no flights.
  EXPECT_TRUE(room->isStarted());
  ASSERT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Đánh bài");
  EXPECT_TRUE(room->getReorderButton()->isVisible());
  EXPECT_TRUE(room->getCardSet()->isVisible());
  for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(room->getCardBack(seat)->isVisible()) << seat;
  EXPECT_EQ(room->getThrowSlots(1)[0]->getCard()->getCardId(), id("9C"));
  EXPECT_EQ(room->getWinRow(2, 0)[2]->getCard()->getCardId(), id("8H"));
  EXPECT_EQ(room->getScoreSlots(3)[0]->getCard()->getCardId(), id("QD"));
  // The hand is arranged as well, without a tap on the button: KC was sent first and now stands
  // behind the run.
  EXPECT_EQ(talatext_names(room), "3S 4S 5S KC");
}

}  // namespace
