// The Sâm room's events, commands and state machine, driven as the server and the player
// drive it: events in, taps in, and the commands that go out compared as parsed JSON.
#include <gtest/gtest.h>

#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/Base64.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/ResultLayer.h"
#include "framework/widgets/SmallBannerSprite.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/RoomFixture.h"
#include "games/sam/SamButtonSprite.h"
#include "model/PlayerManager.h"

using namespace samroom;
using namespace Sam;

using cardroomtest::json;

namespace {

// A running game in the announcement phase: the local player decides with the turn.
BoardSpec announceBoard() {
  BoardSpec board;
  // A seat gives player id, card action and turn flag first; an entry with just an id keeps the
  // defaults for the rest. Keep kMe at index 0 and 22 to 55 behind it: tests adjust a board
  // through those positions, for example seats[0].cardAction or seats[2].extra.
  board.seats = {{kMe, ACTION_ANNOUNCE_TURN, true, 20}, {22}, {33}, {44}, {55}};
  return board;
}

// The local player leads a new trick.
BoardSpec leadBoard() {
  BoardSpec board;
  board.seats = {{kMe, ACTION_LEAD_TURN, true, 20}, {22}, {33}, {44}, {55}};
  return board;
}

// Another player laid the table's set; the local player follows (or waits).
BoardSpec followBoard(std::vector<int> table, int type, bool myTurn = true) {
  BoardSpec board;
  board.latestCards = std::move(table);
  board.latestCardSetType = type;
  // The table's owner has to match the seat below that carries ACTION_PLAY_CARDS, so both name
  // player 22.
  board.latestPlayerId = 22;
  // Exactly one seat holds the turn. With myTurn it is seat 0, whose fourth field is then 20;
  // without it seat 0 gets 0 and the flag moves to player 33, whose 20 stays in place in both
  // cases.
  board.seats = {{kMe, ACTION_FOLLOW_TURN, myTurn, myTurn ? 20 : 0},
                 {22, ACTION_PLAY_CARDS},
                 {33, ACTION_FOLLOW_TURN, !myTurn, 20},
                 {44},
                 {55}};
  return board;
}

using SamRoomProtocolTest = SamRoomTest;

// The hook on screenFactory() has to be in place before openRoom(), because the room asks for the
// icon while it is being entered. Comparing the whole vector with one element also proves that the
// icon is requested once, and for this room.
TEST_F(SamRoomProtocolTest, EntryReadsTheJoinTextStartsThePingAndHostsTheTaiXiuIcon) {
  std::vector<GameBaseLayer*> iconHosts;
  screenFactory().createTaiXiuGame = [&](GameBaseLayer* layer) { iconHosts.push_back(layer); };
  openRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(GlobalConstant::curGameLayer, room);
  EXPECT_EQ(iconHosts, std::vector<GameBaseLayer*>{room});
  EXPECT_TRUE(roomRegistry().mayShowTaiXiuIcon(room));
  EXPECT_TRUE(roomRegistry().leavesServerInBackground(room));
  EXPECT_EQ(roomRegistry().pingCommand(room), "sam.ping");
  EXPECT_TRUE(room->getRoomValues().found);
  EXPECT_TRUE(showsText("Bàn 5"));
  EXPECT_TRUE(showsText("Phòng 1.000"));
  EXPECT_FALSE(systemErrorShown());
  // The panel exists from the start but is hidden, so later code can show it without creating it.
  ASSERT_NE(room->getChatPanel(), nullptr);
  EXPECT_FALSE(room->getChatPanel()->isVisible());
  EXPECT_EQ(room->getChatPanel()->getLocalZOrder(), SamRoomScene::Z_CHAT_PANEL);

  // The ping repeats every five seconds: one command after 5 s, two after 10 s. The first one is
  // not sent on entry, or the count here would already be 2.
  harness.advance(5.f);
  ASSERT_EQ(countCommands("sam.ping"), 1u);
  // argsText() joins the arguments with a bar, so the command name and its payload are checked in
  // one comparison.
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].argsText(), "sam.ping|1700000000");
  harness.advance(5.f);
  EXPECT_EQ(countCommands("sam.ping"), 2u);
}

// The scene is created and run by hand instead of through openRoom(), and one step is enough for
// the entry to finish. The count of one guards against reporting the name on both creation and
// entry.
TEST_F(SamRoomProtocolTest, TheScreenNameIsSentWhenTheEntryFinishes) {
  engine::Scene* scene = SamRoomScene::createScene(defaultJoin());
  harness.runScene(scene);
  harness.step();
  ASSERT_EQ(bridge.countOf("updateTrackingScreenViewName"), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "SamRoomScene");
  EXPECT_TRUE(harness.logContains("SamRoomScene"));
}

TEST_F(SamRoomProtocolTest, JoinTextsThatCannotOpenARoomLogThePlayerOut) {
  // Three ways to fail: text that is no JSON, JSON that parses but whose values open no room, and
  // a field of the wrong type, where roomTypeId is a string. They all have to end in the same
  // error and the same log line.
  for (const char* join : {"not json", R"({"roomTypeId":9,"moneyType":0})", R"({"roomTypeId":"one"})"}) {
    SCOPED_TRACE(join);
    openRoom(join);
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains("Wrong init game room information"));
  }
}

TEST_F(SamRoomProtocolTest, UnreadablePayloadsLogThePlayerOut) {
  struct Case {
    int event;
    std::string text;
    const char* tag;
  };
  // The payloads break at different depths. Some cannot be decoded at all, some decode to JSON
  // with a wrong type ("one" for a state, "yes" for a flag), one is an array where an object is
  // expected, and one is a well-formed board that lists player 22 but not the local player 11.
  // Event 65 logs the same tag as event 63, so a bad board is reported alike on both.
  const std::vector<Case> cases = {
      {62, "%%% not base64", "Wrong onUpdateGameRoomVariableListPlayer"},
      {62, pack(R"({"listPlayers": [{"state": "one"}]})"), "Wrong onUpdateGameRoomVariableListPlayer"},
      {62, engine::base64Encode(std::string("\x78\x9c\x01\x02", 4)),
       "Wrong onUpdateGameRoomVariableListPlayer"},
      {63, pack("[1,2]"), "Wrong onUpdateGameRoomVariableBoardData"},
      {63, pack(R"({"state":1,"listPlayerCards":[{"playerId":22}]})"),
       "Wrong onUpdateGameRoomVariableBoardData"},
      {63, pack(R"({"state":1,"listPlayerCards":[{"playerId":11,"isSamAnnouncement":"yes"}]})"),
       "Wrong onUpdateGameRoomVariableBoardData"},
      {65, "!!", "Wrong onUpdateGameRoomVariableBoardData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The room is opened again for each case, so a payload meets a new room and not one that the
    // previous case has already sent into the error state.
    openRoom();
    send(c.event, c.text);
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains(c.tag));
  }
}

TEST_F(SamRoomProtocolTest, FivePlayersFillTheFiveSeatsAndEveryListBindsAgain) {
  openRoom();
  seatPlayers();
  // The position in the list decides the seat sprite: the fifth entry, player 55, lands on sprite
  // 4.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(room->getPlayerInfoSprite(i)->isVisible()) << i;
  EXPECT_EQ(room->getPlayerInfoSprite(4)->getShownPlayerId(), 55);
  EXPECT_EQ(room->getPlayerInfoSprite(4)->getNameLabel()->getString(), "Năm");

  // Seat 4 empties and seat 3 changes hands.
  sendPlayers({{kMe, "Tôi"}, {22, "Hai"}, {33, "Ba"}, {66, "Sáu", 1, false, 6}, {0}});
  // A list replaces what the seats showed before. Sprite 3 must take over id and avatar of player
  // 66, whose last field 6 selects avatar_6.png, and the entry with id 0 must hide sprite 4
  // instead of leaving player 55 on it.
  EXPECT_EQ(room->getPlayerInfoSprite(3)->getShownPlayerId(), 66);
  EXPECT_EQ(room->getPlayerInfoSprite(3)->getAvatar()->getSpriteFrameName(), "avatar_6.png");
  EXPECT_FALSE(room->getPlayerInfoSprite(4)->isVisible());
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(SamRoomProtocolTest, ABoardOfFiveSeatsRotatesTheLocalPlayerFirst) {
  openRoom();
  seatPlayers();
  BoardSpec board = leadBoard();
  // Rotating by three turns 11, 22, 33, 44, 55 into 44, 55, 11, 22, 33, so the local player
  // arrives third. The room has to rotate the list back to start with 11, which puts player 55 at
  // index 4 again. Without that step, index 4 would hold player 33.
  std::rotate(board.seats.begin(), board.seats.begin() + 3, board.seats.end());
  sendBoard(board);
  ASSERT_EQ(room->getCardManager()->getListPlayerCards().size(), 5u);
  EXPECT_EQ(room->getCardManager()->getMyPlayCard()->getPlayerId(), static_cast<uint64_t>(kMe));
  EXPECT_EQ(room->getCardManager()->getPlayCard(4)->getPlayerId(), 55u);
}

TEST_F(SamRoomProtocolTest, TwoPlayersWaitThreeCountDown) {
  openRoom();
  // Entries with id 0 are empty seats and do not count as players, so this list has two.
  sendPlayers({{kMe, "Tôi", 1, true}, {22, "Hai"}, {0}, {0}, {0}});
  BoardSpec waiting;
  waiting.state = 0;
  waiting.countDownTime = 10;
  waiting.seats = {{kMe}, {22}, {0}, {0}, {0}};
  sendBoard(waiting);
  EXPECT_EQ(room->getStatusText()->getString(), "Xin đợi người khác vào chơi");
  // The label stays hidden although the board carries a countDownTime of 10: the number of players
  // decides, not the time alone.
  EXPECT_FALSE(room->getCountDownLabel()->isVisible());
  EXPECT_TRUE(room->getStartButton()->isVisible());

  sendPlayers({{kMe, "Tôi", 1, true}, {22, "Hai"}, {33, "Ba"}, {0}, {0}});
  // The same board is sent a second time, so the change from waiting to counting down comes from
  // the third player in the list sent just before it.
  sendBoard(waiting);
  EXPECT_EQ(room->getStatusText()->getString(), "Ván đấu sẽ bắt đầu sau:");
  EXPECT_EQ(room->getCountDownLabel()->getString(), "10");
  harness.tapNode(room->getStartButton());
  ASSERT_EQ(countCommands("sam.startGame"), 1u);
  // One argument means that the command name goes out alone, without a payload.
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest").back().args.size(), 1u);
}

TEST_F(SamRoomProtocolTest, TheAnnouncementPhaseOffersBaoSamAndHuyBao) {
  startGame({card(3, 0), card(4, 1), card(5, 2)}, announceBoard());
  SamButtonSprite* play = room->getPlayButton();
  SamButtonSprite* pass = room->getPassButton();
  ASSERT_TRUE(play->isVisible());
  ASSERT_TRUE(pass->isVisible());
  EXPECT_EQ(play->getTextLabel()->getString(), "Báo Sâm");
  EXPECT_EQ(pass->getTextLabel()->getString(), "Huỷ báo");
  EXPECT_TRUE(play->isEnable());
  EXPECT_TRUE(pass->isEnable());
  EXPECT_FALSE(play->isActiveSignShown());
  EXPECT_FALSE(pass->isActiveSignShown());

  // The tap sends action 2 and hides both buttons at once, before an answer from the server. That
  // keeps a second tap from sending a second decision.
  harness.tapNode(play);
  auto sent = commands("sam.playCard");
  ASSERT_EQ(sent.size(), 1u);
  // listCards has to be null, not an empty array. The comparison is on parsed JSON, where the two
  // differ.
  EXPECT_EQ(sent[0], json(R"({"cardAction": 2, "cardSetType": 0, "listCards": null})"));
  EXPECT_FALSE(play->isVisible());
  EXPECT_FALSE(pass->isVisible());

  // The next board asks again (the answer was lost): the decline goes out as action 3.
  sendBoard(announceBoard());
  // The announcement is still in the record of calls. Without clearing it, the next count would be
  // 2 instead of 1.
  bridge.clearCalls();
  harness.tapNode(pass);
  sent = commands("sam.playCard");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], json(R"({"cardAction": 3, "cardSetType": 0, "listCards": null})"));
  EXPECT_FALSE(play->isVisible());
  EXPECT_FALSE(pass->isVisible());
}

TEST_F(SamRoomProtocolTest, TheButtonsGoBackToTheirPlayLabelsOnTheFirstTrick) {
  startGame({card(3, 0), card(4, 1), card(5, 2)}, announceBoard());
  // The lead board reaches the same room whose buttons were labelled for the announcement, so the
  // labels have to be set again and not just on creation. On a lead the pass button is shown but
  // disabled, since there is nothing to pass on.
  sendBoard(leadBoard());
  EXPECT_EQ(room->getPlayButton()->getTextLabel()->getString(), "Đánh bài");
  EXPECT_EQ(room->getPassButton()->getTextLabel()->getString(), "Bỏ lượt");
  EXPECT_TRUE(room->getPlayButton()->isEnable());
  EXPECT_TRUE(room->getPassButton()->isVisible());
  EXPECT_FALSE(room->getPassButton()->isEnable());
}

TEST_F(SamRoomProtocolTest, TapsDuringTheAnnouncementOnlyToggleTheCard) {
  // Both actions are covered because the local player still has cards to touch after declining. In
  // both, taps must bypass the hints that a normal turn gives.
  for (int action : {ACTION_ANNOUNCE_TURN, ACTION_DECLINE_SAM}) {
    SCOPED_TRACE(action);
    BoardSpec board = announceBoard();
    board.seats[0].cardAction = action;
    // The hand is chosen to tempt the hints: it holds three sevens and the run 7-8-9, so tapping a
    // 7 and then an 8 could complete either set.
    startGame({card(7, 0), card(7, 1), card(7, 2), card(8, 0), card(9, 1)}, board);
    // The sign is sampled first and compared after the taps, so the test demands that selection
    // leaves it alone, whichever state the phase gave it.
    const bool signBefore = room->getPlayButton()->isActiveSignShown();
    tapCard(card(7, 0));
    tapCard(card(8, 0));
    // No hint completes the pair or the run: exactly the tapped cards are selected.
    EXPECT_EQ(selectedIds(), (std::vector<int>{card(7, 0), card(8, 0)}));
    EXPECT_EQ(room->getPlayButton()->isActiveSignShown(), signBefore);
    tapCard(card(7, 0));
    EXPECT_EQ(selectedIds(), std::vector<int>{card(8, 0)});
    EXPECT_EQ(countCommands("sam.playCard"), 0u);
  }
}

TEST_F(SamRoomProtocolTest, ALedRunGoesOutInItsNaturalOrder) {
  struct Case {
    std::vector<int> run;       // selected, in any order
    std::vector<int> expected;  // as sent
  };
  // The ace has number 1 but no fixed place. In Q-K-A it goes last, in A-2-3 it goes first. The 2
  // likewise opens 2-3-4, although it is the strongest single card. Sorting by power alone would
  // send the last two runs in the wrong order.
  const std::vector<Case> cases = {
      {{card(5, 2), card(3, 0), card(4, 1)}, {card(3, 0), card(4, 1), card(5, 2)}},
      {{card(1, 1), card(12, 3), card(13, 0)}, {card(12, 3), card(13, 0), card(1, 1)}},
      {{card(3, 1), card(2, 2), card(1, 0)}, {card(1, 0), card(2, 2), card(3, 1)}},
      {{card(4, 0), card(2, 1), card(3, 3)}, {card(2, 1), card(3, 3), card(4, 0)}},
  };
  for (const Case& c : cases) {
    startGame(c.run, leadBoard());
    selectCards(c.run);
    harness.tapNode(room->getPlayButton());
    const auto sent = commands("sam.playCard");
    ASSERT_EQ(sent.size(), 1u);
    Json::Value expected = json(R"({"cardAction": 8, "cardSetType": 4})");
    // JSON arrays compare in order, so this checks the sequence of the ids and not just which
    // cards were sent.
    for (int id : c.expected) expected["listCards"].append(id);
    EXPECT_EQ(sent[0], expected);
    EXPECT_FALSE(room->getPlayButton()->isVisible());
    // Nothing leaves the hand until the board shows the play.
    EXPECT_EQ(room->getPrivateCardManager()->getListPrivateCards().size(), 3u);
  }
}

TEST_F(SamRoomProtocolTest, OtherSetsGoOutInAscendingPower) {
  startGame({card(2, 1), card(2, 0), card(9, 3)}, leadBoard());
  // The pair is selected with the higher suit first and must go out with the lower suit first.
  // Both cards have number 2, so suit alone decides.
  selectCards({card(2, 1), card(2, 0)});
  harness.tapNode(room->getPlayButton());
  const auto sent = commands("sam.playCard");
  ASSERT_EQ(sent.size(), 1u);
  Json::Value expected = json(R"({"cardAction": 8, "cardSetType": 2})");
  expected["listCards"].append(card(2, 0));
  expected["listCards"].append(card(2, 1));
  EXPECT_EQ(sent[0], expected);
}

TEST_F(SamRoomProtocolTest, RefusedPlaysAreToastsAndSendNothing) {
  startGame({card(2, 0), card(5, 1), card(9, 0)}, leadBoard());
  // The first tap comes with nothing selected and the second with 5 and 9, which form no set. The
  // two refusals have different texts, and both happen in the client, so no command may be
  // recorded at the end.
  harness.tapNode(room->getPlayButton());
  EXPECT_TRUE(showsText("Bạn cần chọn quân bài"));
  selectCards({card(5, 1), card(9, 0)});
  harness.tapNode(room->getPlayButton());
  EXPECT_TRUE(showsText("Quân bài không hợp lệ"));
  EXPECT_EQ(countCommands("sam.playCard"), 0u);
}

TEST_F(SamRoomProtocolTest, AnEqualPairDoesNotBeatThePairOnTheTable) {
  // The hand holds a pair that beats the table, so the play button takes the tap.
  startGame({card(7, 2), card(7, 3), card(9, 0), card(9, 1)},
            followBoard({card(7, 0), card(7, 1)}, CARD_SET_PAIR));
  // This makes sure that the refusal below comes from the beat test and not from a disabled
  // button. The nines enable the button; the selected sevens have higher suits than the table's,
  // but suits do not count between sets.
  ASSERT_TRUE(room->getPlayButton()->isEnable());
  selectCards({card(7, 2), card(7, 3)});
  harness.tapNode(room->getPlayButton());
  EXPECT_TRUE(showsText("Quân bài không hợp lệ"));
  EXPECT_EQ(countCommands("sam.playCard"), 0u);
}

TEST_F(SamRoomProtocolTest, FourOfAKindBeatsASingleTwo) {
  const std::vector<int> four = {card(6, 0), card(6, 1), card(6, 2), card(6, 3)};
  std::vector<int> hand = four;
  hand.push_back(card(9, 0));
  startGame(hand, followBoard({card(2, 3)}, CARD_SET_SINGLE));
  EXPECT_TRUE(room->getPlayButton()->isEnable());
  EXPECT_TRUE(room->getPassButton()->isEnable());
  // The sign on the pass button urges a player who cannot beat the table, so it stays off while
  // the four sixes can beat the 2.
  EXPECT_FALSE(room->getPassButton()->isActiveSignShown());
  selectCards(four);
  harness.tapNode(room->getPlayButton());
  const auto sent = commands("sam.playCard");
  ASSERT_EQ(sent.size(), 1u);
  Json::Value expected = json(R"({"cardAction": 8, "cardSetType": 5})");
  for (int id : four) expected["listCards"].append(id);
  EXPECT_EQ(sent[0], expected);
}

TEST_F(SamRoomProtocolTest, FollowingABeatenTableAndPassing) {
  startGame({card(5, 1), card(9, 0)}, followBoard({card(2, 3)}, CARD_SET_SINGLE));
  // Neither 5 nor 9 beats a 2 and the hand has no four of a kind. The play button is therefore
  // disabled and the pass button carries its sign.
  EXPECT_FALSE(room->getPlayButton()->isEnable());
  EXPECT_TRUE(room->getPassButton()->isActiveSignShown());
  // A disabled button must not be found by the touch lookup, even at its own centre.
  EXPECT_EQ(room->getTouchSprite(harness.worldCentre(room->getPlayButton())), nullptr);
  harness.tapNode(room->getPassButton());
  const auto sent = commands("sam.playCard");
  ASSERT_EQ(sent.size(), 1u);
  // A pass uses the same command as a play, with action 10, type 0 and null for the cards.
  EXPECT_EQ(sent[0], json(R"({"cardAction": 10, "cardSetType": 0, "listCards": null})"));
  EXPECT_FALSE(room->getPassButton()->isVisible());
  EXPECT_FALSE(room->getPlayButton()->isVisible());
}

TEST_F(SamRoomProtocolTest, NothingIsSentOutOfTurn) {
  // Holding four of a kind against a single 2 while another player has the turn.
  startGame({card(6, 0), card(6, 1), card(6, 2), card(6, 3)},
            followBoard({card(2, 3)}, CARD_SET_SINGLE, false));
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_FALSE(room->getPassButton()->isVisible());
  selectCards({card(6, 0), card(6, 1), card(6, 2), card(6, 3)});
  // The handlers are called directly, since hidden buttons take no tap. They have to check the
  // turn themselves. The hand would beat the table, so the missing turn is what stops the play.
  room->buttonPlayClicked();
  room->buttonIgnoreClicked();
  EXPECT_EQ(countCommands("sam.playCard"), 0u);
}

TEST_F(SamRoomProtocolTest, TheReorderButtonWaitsForAHandThatHasCardsAndNoTwoEnding) {
  struct Case {
    int remainCard;
    bool twoEnding;
    bool shown;
  };
  // The button needs both conditions: 4 cards without a two-ending show it, while 0 cards or the
  // two-ending flag hides it. Another player has the turn in all three cases, so sorting the hand
  // does not depend on the turn.
  for (const Case& c : {Case{4, false, true}, Case{0, false, false}, Case{4, true, false}}) {
    SCOPED_TRACE(c.remainCard);
    BoardSpec board = followBoard({card(2, 3)}, CARD_SET_SINGLE, false);
    board.seats[0].cardAction = ACTION_THOIHAI;
    board.seats[0].remainCard = c.remainCard;
    board.seats[0].extra["is2Ending"] = c.twoEnding;
    startGame({card(5, 1), card(9, 0)}, board);
    EXPECT_EQ(room->getReorderButton()->isVisible(), c.shown);
    EXPECT_FALSE(room->getPlayButton()->isVisible());
  }
}

TEST_F(SamRoomProtocolTest, ASeatThatEndedWithATwoShowsTheThoiHaiBanner) {
  BoardSpec board = leadBoard();
  board.seats[2].extra["is2Ending"] = true;
  startGame({card(5, 1)}, board);
  // The cast gives null for a missing banner as well as for one of another class, so the next
  // assertion covers both.
  auto* banner = dynamic_cast<SmallBannerSprite*>(room->getPlayerInfoSprite(2)->getResultBanner());
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getResultType(), EFFECT_THOIHAI);
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
}

TEST_F(SamRoomProtocolTest, AnAnnouncedSeatAndADeclinedSeatShowTheirMarkers) {
  // The marker follows the announcement, while the overlay on seat 2 follows ignoredTurn together
  // with the decline action. Seat 2 proves that declining sets its own overlay text and leaves the
  // marker hidden.
  BoardSpec board = announceBoard();
  board.seats[1].extra["isSamAnnouncement"] = true;
  board.seats[1].cardAction = ACTION_ANNOUNCE_SAM;
  board.seats[2].cardAction = ACTION_DECLINE_SAM;
  board.seats[2].ignoredTurn = true;
  startGame({card(5, 1)}, board);
  EXPECT_TRUE(room->getPlayerInfoSprite(1)->getAnnouncementMarker()->isVisible());
  EXPECT_FALSE(room->getPlayerInfoSprite(2)->getAnnouncementMarker()->isVisible());
  EXPECT_TRUE(room->getPlayerInfoSprite(2)->getPassOverlay()->isVisible());
  EXPECT_EQ(room->getPlayerInfoSprite(2)->getPassOverlayText()->getString(), "Huỷ\nbáo");
}

TEST_F(SamRoomProtocolTest, ExitRegistrationSendsOneRequestAndFollowsTheAnswer) {
  openRoom();
  harness.tapNode(room->getBackButton());
  // The second tap comes before the answer and must be swallowed while the first request is
  // pending, so one command is expected.
  harness.tapNode(room->getBackButton());
  auto sent = commands("sam.registerToExit");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], json(R"({"isRegisterExit": true})"));
  // The answer, not the tap, changes the registered state. After it says true, the next tap sends
  // false to cancel.
  send(83, R"({"isRegisterExit": true})");
  EXPECT_TRUE(showsText("Đăng ký rời phòng thành công"));
  harness.tapNode(room->getBackButton());
  sent = commands("sam.registerToExit");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], json(R"({"isRegisterExit": false})"));
}

TEST_F(SamRoomProtocolTest, ChatGoesOutWithTheLocalPlayersIdAndComesInOnTheSendersSeat) {
  openRoom();
  seatPlayers();
  // An emotion goes out as msgType 1 with emotionId, a text as msgType 2 with msg. Both carry the
  // player id as a string, so a numeric 11 would fail the comparison below.
  room->onSelectEmotion(4);
  room->onFinishEditChatMessage("Chào");
  const auto calls = bridge.callsTo("sendPublicMessage");
  ASSERT_EQ(calls.size(), 2u);
  Json::Value emotion, text;
  ASSERT_TRUE(jsonread::parse(calls[0].arg(0), emotion));
  ASSERT_TRUE(jsonread::parse(calls[1].arg(0), text));
  EXPECT_EQ(emotion, json(R"({"msgType": 1, "emotionId": 4, "playerId": "11"})"));
  EXPECT_EQ(text, json(R"({"msgType": 2, "msg": "Chào", "playerId": "11"})"));

  send(74, R"({"msgType":2,"msg":"Xin chào","playerId":"55"})");
  EXPECT_NE(room->getPlayerInfoSprite(4)->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE), nullptr);
  // Player 77 has no seat in this room. Such a message is dropped and must not count as an
  // unreadable payload, which would log the player out.
  send(74, R"({"msgType":1,"emotionId":2,"playerId":"77"})");
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(SamRoomProtocolTest, TheEndOfTheGameShowsTheResultsHalfASecondLater) {
  startGame({card(5, 1), card(9, 0)}, leadBoard());
  BoardSpec end;
  end.seats = {{kMe, ACTION_SAM_SUCCESS}, {22, ACTION_THOIHAI}, {33}, {44}, {55}};
  end.seats[0].rank = 1;
  end.seats[0].moneyAdd = "+4.000";
  end.seats[1].rank = 3;
  end.seats[1].dustCards = {card(2, 0), card(2, 1), card(8, 3)};
  end.seats[1].moneyAdd = "-1.000";
  sendBoard(end);
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_FALSE(room->getReorderButton()->isVisible());
  // The two advances straddle the delay of half a second: at 0.4 s there is no banner yet, at 0.6
  // s it is there. The buttons, by contrast, are checked before time moves, so they have to hide
  // at once.
  harness.advance(0.4f);
  EXPECT_EQ(room->getPlayerInfoSprite(0)->getResultBanner(), nullptr);
  harness.advance(0.2f);
  auto* mine = dynamic_cast<SmallBannerSprite*>(room->getPlayerInfoSprite(0)->getResultBanner());
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->getResultType(), EFFECT_SAMTHANHCONG);
  auto* theirs = dynamic_cast<SmallBannerSprite*>(room->getPlayerInfoSprite(1)->getResultBanner());
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(theirs->getResultType(), EFFECT_THOIHAI);
  const auto& row = room->getOpenCardRow(1);
  // The row has ten places, whatever the number of cards left. Player 22's three cards fill places
  // 0 to 2 in the order sent, and place 3 stays without a card.
  ASSERT_EQ(row.size(), 10u);
  ASSERT_NE(row[2]->getCard(), nullptr);
  EXPECT_EQ(row[2]->getCard()->getCardId(), card(8, 3));
  EXPECT_EQ(row[3]->getCard(), nullptr);
  // The search counts the result layers in the tree, so showing the results twice would fail as
  // well as not showing them.
  const auto results = harness.findAll(
      [](const engine::Node* n, const void*) { return dynamic_cast<const ResultLayer*>(n) != nullptr; },
      nullptr);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->getLocalZOrder(), SamRoomScene::Z_RESULT_LAYER);
}

TEST_F(SamRoomProtocolTest, ARestartClearsTheTableTheBadgesAndTheirAlert) {
  BoardSpec board = leadBoard();
  // One remaining card is what raises the alert label on that seat's card back.
  board.seats[1].remainCard = 1;
  startGame({card(5, 1)}, board);
  SamHiddenCardSprite* back = room->getHiddenCardSprite(1);
  EXPECT_TRUE(back->getAlertLabel()->isVisible());
  send(66, "");
  // The pointer taken before the restart is read again here, so the room has to reset this sprite
  // in place and not replace it.
  EXPECT_FALSE(back->getAlertLabel()->isVisible());
  EXPECT_EQ(back->getRemainCards(), 0);
  EXPECT_FALSE(back->isVisible());
  EXPECT_FALSE(room->isStarted());
  EXPECT_TRUE(room->getPrivateCardManager()->getListPrivateCards().empty());
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_TRUE(harness.logContains("SamRoomScene::onRestartNewGame"));
}

}  // namespace

namespace {

TEST_F(SamRoomProtocolTest, AReconnectLaysTheTablesSetAgainAndShowsTheOtherSeatsBadges) {
  openRoom();
  seatPlayers();
  // The private cards come before the board, as on a real start, but the room is not started with
  // startGame(): the reconnect flag on the board alone has to restore the table and the badges.
  send(64, privateCardsJson({card(5, 1), card(9, 0), card(11, 2)}, false));
  BoardSpec board = followBoard({card(7, 0), card(7, 1)}, CARD_SET_PAIR);
  board.reconnect = true;
  board.seats[3].spectator = true;
  sendBoard(board);
  EXPECT_TRUE(room->isStarted());
  EXPECT_EQ(room->getCurrentRoundCards().size(), 2u);
  EXPECT_TRUE(room->getReorderButton()->isVisible());
  EXPECT_TRUE(room->getPassButton()->isVisible());
  // Seat 0 is left out because the local player sees the cards themselves. Seat 3 is a spectator
  // and has no cards to count.
  for (int i : {1, 2, 4}) EXPECT_TRUE(room->getHiddenCardSprite(i)->isVisible()) << i;
  EXPECT_FALSE(room->getHiddenCardSprite(3)->isVisible());
}

TEST_F(SamRoomProtocolTest, ThePassButtonTakesNoTapOnALead) {
  startGame({card(5, 1), card(9, 0)}, leadBoard());
  ASSERT_TRUE(room->getPassButton()->isVisible());
  EXPECT_FALSE(room->getPassButton()->isEnable());
  // The tap checks the button and the direct call checks the handler behind it. The button must
  // still be visible afterwards, because a pass that went through would have hidden it.
  harness.tapNode(room->getPassButton());
  room->buttonIgnoreClicked();
  EXPECT_EQ(countCommands("sam.playCard"), 0u);
  EXPECT_TRUE(room->getPassButton()->isVisible());
}

}  // namespace
