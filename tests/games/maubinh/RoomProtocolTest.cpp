// The Mậu Binh room's events, commands and state machine, driven as the server and the
// player would: events in, taps in, commands compared as parsed JSON.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Base64.h"
#include "framework/RoomRegistry.h"
#include "games/maubinh/MBPlayingLayer.h"
#include "games/maubinh/MBSmallCardSetNode.h"
#include "games/maubinh/PlayerInfoSprite.h"
#include "model/PlayerManager.h"

using namespace mbroom;
using namespace MauBinh;

using cardroomtest::loopingEffects;

namespace {

// A running hand: every seat arranges, nobody's turn.
BoardSpec playingBoard() {
  // Returned by value, so a test can make one seat a spectator or add a result without touching
  // another test's board.
  BoardSpec board;
  board.seats = {{kMe}, {22}, {33}, {44}};
  return board;
}

using RoomProtocolTest = RoomTest;

TEST_F(RoomProtocolTest, TheRegistryEntryPingsStaysConnectedAndHasNoTaiXiuIcon) {
  engine::Scene* scene = roomRegistry().createScene(3, defaultJoin());
  ASSERT_NE(scene, nullptr);
  auto* made = dynamic_cast<MBRoomScene*>(scene->getChildren().front());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(roomRegistry().pingCommand(made), "mb.ping");
  EXPECT_FALSE(roomRegistry().leavesServerInBackground(made));
  EXPECT_FALSE(roomRegistry().mayShowTaiXiuIcon(made));
}

TEST_F(RoomProtocolTest, EntryReadsTheJoinTextAndStartsThePing) {
  engine::Scene* scene = MBRoomScene::createScene(defaultJoin());
  harness.runScene(scene);
  harness.step();
  room = static_cast<MBRoomScene*>(scene->getChildren().front());
  EXPECT_EQ(GlobalConstant::curGameLayer, room);
  EXPECT_EQ(room->getRoomValues().displayName, "Phòng 1.000");
  EXPECT_TRUE(showsText("Bàn 3"));
  ASSERT_EQ(bridge.countOf("updateTrackingScreenViewName"), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "MBRoomScene");
  EXPECT_EQ(room->getTaiXiuIcon(), nullptr);
  EXPECT_FALSE(systemErrorShown());
  EXPECT_FALSE(room->getChatPanel()->isVisible());

  bridge.clearCalls();
  // Five seconds of running bring exactly one ping. The calls are cleared first because entering
  // the room has already made some, the tracking call among them.
  harness.advance(5.f);
  ASSERT_EQ(countCommands("mb.ping"), 1u);
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].argsText(), "mb.ping|1700000000");
}

TEST_F(RoomProtocolTest, UnreadableTextsLogThePlayerOut) {
  // One bad text and the event that carries it. Event 0 stands for the join text, which goes in as
  // the room opens instead of through send(); tag is the log text of the reader that refuses it.
  struct Case {
    int event;
    std::string text;
    const char* tag;
  };
  // The cases run from text that cannot be read to text that parses but leaves the local player
  // out, such as a list of 22 and 33 only. Both kinds end in the system error. Event 65 logs under
  // the same tag as the board event 63.
  const std::vector<Case> cases = {
      {0, "not json", "Wrong init game room information"},
      {0, R"({"roomTypeId":9,"moneyType":0})", "Wrong init game room information"},
      {62, "%%% not base64", "Wrong onUpdateGameRoomVariableListPlayer"},
      {62, pack(R"({"listPlayers": [{"state": "one"}]})"), "Wrong onUpdateGameRoomVariableListPlayer"},
      // The local player is not in the list.
      {62, pack(playersJson({{22, "Hai"}, {33, "Ba"}})), "Wrong onUpdateGameRoomVariableListPlayer"},
      {63, pack("[1,2]"), "Wrong onUpdateGameRoomVariableBoardData"},
      {63, engine::base64Encode(std::string("\x78\x9c\x01\x02", 4)),
       "Wrong onUpdateGameRoomVariableBoardData"},
      // The local player has no seat.
      {63, pack(R"({"state":1,"listPlayerCards":[{"playerId":22}]})"),
       "Wrong onUpdateGameRoomVariableBoardData"},
      {65, "!!", "Wrong onUpdateGameRoomVariableBoardData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.event == 0) {
      openRoom(c.text);
    } else {
      openRoom();
      send(c.event, c.text);
    }
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains(c.tag));
  }
}

// The same waiting board with a count of 3 is sent three times; only the player list changes. Two
// players get the waiting text and no count, and only the owner sees the start button. A third
// player sets the countdown going.
TEST_F(RoomProtocolTest, TwoPlayersWaitTheOwnerStartsThreeCountDown) {
  openRoom();
  sendPlayers({{kMe, "Tôi", true}, {22, "Hai"}, {0}, {0}});
  BoardSpec waiting;
  waiting.state = 0;
  waiting.countDownTime = 3;
  waiting.seats = {{kMe}, {22}, {0}, {0}};
  sendBoard(waiting);
  EXPECT_EQ(room->getStatusText()->getString(), "Xin đợi người khác vào chơi");
  EXPECT_FALSE(room->getCountDownLabel()->isVisible());
  ASSERT_TRUE(room->getStartButton()->isVisible());
  harness.tapNode(room->getStartButton());
  ASSERT_EQ(countCommands("mb.startGame"), 1u);
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].args.size(), 1u);  // no parameters

  sendPlayers({{kMe, "Tôi", false}, {22, "Hai", true}, {0}, {0}});
  sendBoard(waiting);
  EXPECT_FALSE(room->getStartButton()->isVisible());

  sendPlayers({{kMe, "Tôi", true}, {22, "Hai"}, {33, "Ba"}, {0}});
  sendBoard(waiting);
  EXPECT_EQ(room->getStatusText()->getString(), "Ván đấu sẽ bắt đầu sau:");
  EXPECT_EQ(room->getCountDownLabel()->getString(), "3");
  harness.step();
  // The count starts at 3, shows 2 after one second, and has run out after two more, when the text
  // is hidden.
  harness.advance(1.f);
  EXPECT_EQ(room->getCountDownLabel()->getString(), "2");
  harness.advance(2.f);
  EXPECT_FALSE(room->getStatusText()->isVisible());
  EXPECT_FALSE(room->getStartButton()->isVisible());
}

// The second tap sends nothing because the first request has no answer yet, while the button's
// picture has already changed. Once event 83 answers, the next tap sends the opposite value,
// false, and the plain picture is back after that answer.
TEST_F(RoomProtocolTest, LeavingIsOneRequestAtATimeAndTheAnswerIsToasted) {
  openRoom();
  seatFourPlayers();
  harness.tapNode(room->getBackButton());
  harness.tapNode(room->getBackButton());
  auto sent = commands("mb.registerToExit");
  ASSERT_EQ(sent.size(), 1u);
  Json::Value expected(Json::objectValue);
  expected["isRegisterExit"] = true;
  EXPECT_EQ(sent[0], expected);
  EXPECT_EQ(room->getBackButton()->getSpriteFrameName(), "exit_btn_select.png");

  send(83, R"({"isRegisterExit":true})");
  EXPECT_TRUE(showsText("Đăng ký rời phòng thành công"));
  harness.tapNode(room->getBackButton());
  sent = commands("mb.registerToExit");
  ASSERT_EQ(sent.size(), 2u);
  expected["isRegisterExit"] = false;
  EXPECT_EQ(sent[1], expected);
  send(83, R"({"isRegisterExit":false})");
  EXPECT_TRUE(showsText("Huỷ đăng ký rời phòng"));
  EXPECT_EQ(room->getBackButton()->getSpriteFrameName(), "exit_btn.png");
}

TEST_F(RoomProtocolTest, TheDealFillsEveryGridAndOpensTheArrangement) {
  GlobalConstant::isSoundOn = true;
  startGame(playingBoard());
  const std::vector<int> hand = thirteenCards(10);
  send(64, privateCardsJson(hand, true));
  EXPECT_TRUE(room->isDealing());
  EXPECT_TRUE(room->getDeck()->isVisible());
  // The deal runs one looping sound, which must be gone again when the deal ends.
  EXPECT_EQ(loopingEffects(), 1u);
  for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(room->getSmallCardSet(seat)->isVisible()) << seat;
  // The local player's cards go to getMySmallCardSet(), so the small grid of seat 0 stays hidden.
  EXPECT_FALSE(room->getSmallCardSet(0)->isVisible());

  // The analytics of the deal.
  const auto events = bridge.callsTo("sendGoogleAnalyticsEvent");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].argsText(), "MBRoomScene|Basic_1000|Players_4|1");
  EXPECT_EQ(events[1].argsText(), "MBRoomScene|Basic_1000|ActivePlayer|4");

  harness.step();
  // Cards leave 0.1 s apart, so the 52nd leaves at 51 * 0.1 = 5.1 s. The checks stand on either
  // side of its landing: at 5.2 s the room still deals and has no overlay, at 5.5 s the deal is
  // over.
  harness.advance(5.2f);  // 52 cards: the last leaves at 5.1 s and lands at 5.4 s
  EXPECT_TRUE(room->isDealing());
  EXPECT_EQ(room->getPlayingLayer(), nullptr);
  harness.advance(0.3f);
  EXPECT_FALSE(room->isDealing());
  EXPECT_FALSE(room->getDeck()->isVisible());
  EXPECT_EQ(loopingEffects(), 0u);
  for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(room->getSmallCardSet(seat)->getShownCount(), 13) << seat;
  MBMySmallCardSetNode* mine = room->getMySmallCardSet();
  EXPECT_TRUE(mine->isVisible());
  // The count is already 13 while the last flip still runs, so the pictures are read only a second
  // later.
  EXPECT_EQ(mine->getOpenedCount(), 13);
  harness.advance(1.f);  // the last flip
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(mine->getCardId(i), hand[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(mine->getCard(i)->getSpriteFrameName(),
              "card_" + std::to_string(hand[static_cast<size_t>(i)]) + ".png");
  }
  EXPECT_TRUE(harness.logContains("MBRoomScene::finishDeliveringInitCardEffect"));

  MBPlayingLayer* overlay = room->getPlayingLayer();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getParent(), room);
  EXPECT_EQ(overlay->getLocalZOrder(), MBRoomScene::Z_PLAYING_LAYER);
  ASSERT_EQ(overlay->getListAllCards().size(), 13u);
  for (size_t i = 0; i < 13; ++i) EXPECT_EQ(overlay->getListAllCards()[i]->getCardId(), hand[i]) << i;
  // The room sends no arrangement: its only command meanwhile is the keep-alive.
  EXPECT_EQ(bridge.countOf("sendRoomExtensionRequest"), countCommands("mb.ping"));
}

// The same tap on the back button tests both halves: under the overlay it sends nothing, after
// event 66 it reaches the room. The restart also hides the four small grids and empties the
// private cards.
TEST_F(RoomProtocolTest, TheOverlayTakesEveryTouchUntilTheRestartRemovesIt) {
  startGame(playingBoard());
  deal(thirteenCards(), 4);
  ASSERT_NE(room->getPlayingLayer(), nullptr);
  harness.tapNode(room->getBackButton());
  EXPECT_EQ(countCommands("mb.registerToExit"), 0u);

  send(66, "");
  EXPECT_EQ(room->getPlayingLayer(), nullptr);
  EXPECT_EQ(overlayCount(), 0);
  EXPECT_FALSE(room->isStarted());
  for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(room->getSmallCardSet(seat)->isVisible()) << seat;
  EXPECT_TRUE(room->getPrivateCardManager()->getListPrivateCards().empty());
  EXPECT_TRUE(harness.logContains("MBRoomScene::onRestartNewGame"));
  harness.tapNode(room->getBackButton());
  EXPECT_EQ(countCommands("mb.registerToExit"), 1u);
}

TEST_F(RoomProtocolTest, ASecondDealStartsTheGridsAgainAndReplacesTheOverlay) {
  startGame(playingBoard());
  deal(thirteenCards(0), 4);
  // This reference keeps the first overlay alive after the room drops it, so that its missing
  // parent can still be read below.
  engine::RefPtr<MBPlayingLayer> first(room->getPlayingLayer());
  ASSERT_TRUE(first);
  // A new hand without a restart: the old overlay goes when the new deal ends.
  BoardSpec threeSeats = playingBoard();
  threeSeats.seats[2].spectator = true;
  sendBoard(threeSeats);
  send(64, privateCardsJson(thirteenCards(20), true));
  // The counts are back at 0 as soon as event 64 is handled, before a frame runs; otherwise the
  // new cards would add to the 13 of the first hand.
  EXPECT_EQ(room->getSmallCardSet(1)->getShownCount(), 0);
  EXPECT_FALSE(room->getSmallCardSet(2)->isVisible());
  EXPECT_EQ(room->getMySmallCardSet()->getOpenedCount(), 0);
  harness.step();
  harness.advance(1.3f * 3 + 0.3f);
  EXPECT_EQ(overlayCount(), 1);
  ASSERT_NE(room->getPlayingLayer(), nullptr);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(room->getPlayingLayer()->getListAllCards()[0]->getCardId(), 20);
  EXPECT_EQ(room->getSmallCardSet(1)->getShownCount(), 13);
  EXPECT_EQ(room->getSmallCardSet(2)->getShownCount(), 0);
  EXPECT_EQ(room->getMySmallCardSet()->getOpenedCount(), 13);
}

// The local seat only watches, so its hand is empty and 39 cards go to the other three seats. The
// deal must still end by itself, with the sound off and the deck hidden, and there is nothing to
// arrange in an overlay.
TEST_F(RoomProtocolTest, ASpectatorSeesTheDealAndGetsNoOverlay) {
  GlobalConstant::isSoundOn = true;
  BoardSpec board = playingBoard();
  board.seats[0].spectator = true;
  startGame(board);
  deal({}, 3);
  EXPECT_FALSE(room->isDealing());
  EXPECT_FALSE(room->getDeck()->isVisible());
  EXPECT_EQ(loopingEffects(), 0u);
  EXPECT_EQ(room->getPlayingLayer(), nullptr);
  EXPECT_FALSE(room->getMySmallCardSet()->isVisible());
  for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(room->getSmallCardSet(seat)->getShownCount(), 13) << seat;
}

// With one active seat the deal takes 1.3 + 0.3 = 1.6 s. Player 22 is seated as a spectator and
// does not count towards it.
TEST_F(RoomProtocolTest, ALoneActiveSeatIsDealtItsThirteenCards) {
  BoardSpec board;
  board.seats = {{kMe}, {0}, {22, 0}, {0}};
  board.seats[2].spectator = true;
  startGame(board);
  deal(thirteenCards(), 1);
  EXPECT_FALSE(room->isDealing());
  EXPECT_EQ(room->getMySmallCardSet()->getOpenedCount(), 13);
  EXPECT_NE(room->getPlayingLayer(), nullptr);
}

// The deal ends normally with five cards open in the local grid; MBPlayingLayer::create refuses a
// hand that is not thirteen cards, so the room must cope without an overlay.
TEST_F(RoomProtocolTest, AHandOfFewerThanThirteenCardsOpensNoOverlay) {
  startGame(playingBoard());
  deal({1, 2, 3, 4, 5}, 4);
  EXPECT_FALSE(room->isDealing());
  EXPECT_EQ(room->getMySmallCardSet()->getOpenedCount(), 5);
  EXPECT_EQ(room->getPlayingLayer(), nullptr);
}

TEST_F(RoomProtocolTest, ARestartCutsADealShort) {
  GlobalConstant::isSoundOn = true;
  startGame(playingBoard());
  send(64, privateCardsJson(thirteenCards(), true));
  harness.step();
  harness.advance(1.f);
  send(66, "");
  EXPECT_FALSE(room->isDealing());
  EXPECT_EQ(loopingEffects(), 0u);
  // The whole deal would have taken 5.5 s. Waiting 6 s after the cut shows that no leftover end of
  // it opens an overlay on the cleared table.
  harness.advance(6.f);
  EXPECT_EQ(room->getPlayingLayer(), nullptr);
}

TEST_F(RoomProtocolTest, MoneyChangesWaitLongerAfterASpecialHand) {
  struct Case {
    bool afterDeal;
    bool perfect;
    float delay;
  };
  // The wait is 5 s for a special hand right after a deal, 1 s for one without a deal, and 0.2 s
  // for an ordinary result.
  for (const Case& c : std::vector<Case>{{true, true, 5.f}, {false, true, 1.f}, {false, false, 0.2f}}) {
    SCOPED_TRACE(c.delay);
    startGame(playingBoard());
    if (c.afterDeal)
      deal(thirteenCards(), 4);
    else
      send(64, privateCardsJson(thirteenCards(), false));
    BoardSpec result = playingBoard();
    result.seats[0].moneyAdd = "+2.000";
    result.seats[1].moneyAdd = "-2.000";
    if (c.perfect) {
      result.seats[1].cardAction = ACTION_PERFECT_WIN;
      result.seats[1].perfectType = PERFECT_DRAGON;
    }
    sendBoard(result);
    // Labels are tagged by seat. They exist as soon as the board is handled but stay transparent
    // until the wait is over.
    engine::Node* mine = room->getChildByTag(MBRoomScene::TAG_MONEY_LABEL);
    engine::Node* theirs = room->getChildByTag(MBRoomScene::TAG_MONEY_LABEL + 1);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    harness.step();
    // The two looks fall 0.1 s before the wait ends and 0.5 s after it, which leaves time to fade
    // in: at 4.9 s and 5.5 s in the 5 s case.
    harness.advance(c.delay - 0.1f);
    EXPECT_EQ(mine->getOpacity(), 0);
    harness.advance(0.6f);
    EXPECT_EQ(mine->getOpacity(), 255);
    EXPECT_EQ(theirs->getOpacity(), 255);
  }
}

// The reconnect board alone marks the game as started. The playing seats get their grids back
// without any backs, since no deal ran to fill them, and the spectator at seat 3 gets none.
TEST_F(RoomProtocolTest, AReconnectShowsTheOtherGridsEmptyAndTheTableCards) {
  openRoom();
  seatFourPlayers();
  BoardSpec board = playingBoard();
  board.reconnect = true;
  board.seats[3].spectator = true;
  board.latestCards = {4, 5, 6};
  sendBoard(board);
  EXPECT_TRUE(room->isStarted());
  EXPECT_FALSE(room->getStartButton()->isVisible());
  EXPECT_TRUE(room->getReorderButton()->isVisible());
  EXPECT_TRUE(room->getSmallCardSet(1)->isVisible());
  EXPECT_TRUE(room->getSmallCardSet(2)->isVisible());
  EXPECT_FALSE(room->getSmallCardSet(3)->isVisible());
  EXPECT_EQ(room->getSmallCardSet(1)->getShownCount(), 0);
  EXPECT_FALSE(room->getSmallCardSet(1)->getCard(0)->isVisible());
  ASSERT_EQ(room->getTableCards().size(), 3u);
  const engine::Size win = harness.winSize();
  for (const auto& card : room->getTableCards()) {
    // A table card may lie anywhere from 0.5 to 0.6 of the window's height, with a slack of 1 at
    // both ends.
    EXPECT_GE(card->getPositionY(), 0.5f * win.height - 1);
    EXPECT_LE(card->getPositionY(), 0.6f * win.height + 1);
  }
}

// The ring takes its percentage from the seat's loadPercent, here 80, and falls to 0 when a board
// with the plain seat follows. Play and pass stay hidden even while the ring of the local seat
// runs.
TEST_F(RoomProtocolTest, TheTurnRingRunsOnTheSeatsTurnAndTheButtonsStayHidden) {
  startGame(playingBoard());
  BoardSpec board = playingBoard();
  board.seats[0] = {kMe, 0, true, 20};
  board.seats[0].loadPercent = 80;
  sendBoard(board);
  EXPECT_FLOAT_EQ(room->getPlayerInfoSprite(0)->getTurnRing()->getPercentage(), 80.f);
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_FALSE(room->getPassButton()->isVisible());
  EXPECT_NE(room->getPlayerInfoSprite(0)->getNameLabel()->getString(), "Đang đánh");
  board.seats[0] = {kMe};
  sendBoard(board);
  EXPECT_FLOAT_EQ(room->getPlayerInfoSprite(0)->getTurnRing()->getPercentage(), 0.f);
  EXPECT_TRUE(room->getReorderButton()->isVisible());
}

TEST_F(RoomProtocolTest, ASeatTapOpensThatPlayersProfile) {
  openRoom();
  seatFourPlayers();
  harness.tapNode(room->getPlayerInfoSprite(2));
  // The profile is looked for by its z order among the room's children, and one visible child at
  // that level is enough.
  bool shown = false;
  for (engine::Node* child : room->getChildren())
    shown |= child->getLocalZOrder() == MBRoomScene::Z_PROFILE && child->isVisible();
  EXPECT_TRUE(shown);
}

}  // namespace

namespace {

// The player id goes out as a string, "11", while the message type and emotion id are numbers.
// Comparing parsed JSON keeps the order of the keys out of the test.
TEST_F(RoomProtocolTest, ChatGoesOutUnderTheLocalPlayerAndComesInOnTheSendersSeat) {
  openRoom();
  seatFourPlayers();
  harness.tapNode(room->getChatButton());
  EXPECT_TRUE(room->getChatPanel()->isVisible());
  room->onSelectEmotion(7);
  room->onFinishEditChatMessage("chào");
  const auto calls = bridge.callsTo("sendPublicMessage");
  ASSERT_EQ(calls.size(), 2u);
  Json::Value emotion, text, expected(Json::objectValue);
  ASSERT_TRUE(jsonread::parse(calls[0].arg(0), emotion));
  ASSERT_TRUE(jsonread::parse(calls[1].arg(0), text));
  expected["msgType"] = 1;
  expected["emotionId"] = 7;
  expected["playerId"] = "11";
  EXPECT_EQ(emotion, expected);
  expected = Json::Value(Json::objectValue);
  expected["msgType"] = 2;
  expected["msg"] = "chào";
  expected["playerId"] = "11";
  EXPECT_EQ(text, expected);

  // Sender 33 sits at seat 2, where the emotion appears. Chat from an unknown player or in
  // unreadable text is dropped quietly, unlike a bad player list, which shows the system error.
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"33"})");
  EXPECT_NE(room->getPlayerInfoSprite(2)->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"99"})");  // not seated: ignored
  send(74, "not json");
  EXPECT_FALSE(systemErrorShown());
}

}  // namespace

namespace {

// The list counts as an error, yet its players are still shown from seat 0 on: 22 there and 33 at
// seat 1. The zero ids leave seats 2 and 3 empty.
TEST_F(RoomProtocolTest, AListWithoutTheLocalPlayerStillReplacesWhatTheSeatsShow) {
  openRoom();
  seatFourPlayers();
  sendPlayers({{22, "Hai"}, {33, "Ba"}, {0}, {0}});
  EXPECT_TRUE(systemErrorShown());
  // The old list's records are gone: no widget still shows one of them.
  EXPECT_EQ(room->getPlayerInfoSprite(0)->getShownPlayerId(), 22);
  EXPECT_EQ(room->getPlayerInfoSprite(3)->getPublicUserProfile(), nullptr);
  // This makes the widgets read their players again, so one still tied to a replaced record would
  // show up here; "Ba" at seat 1 comes from the new list.
  send(64, privateCardsJson(thirteenCards(), true));  // resets every widget
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getNameLabel()->getString(), "Ba");
}

}  // namespace
