// The Tiến Lên room's events, commands and state machine.
#include <gtest/gtest.h>

#include "core/AppLifecycle.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Base64.h"
#include "framework/FrameworkStartup.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/ChatLayer.h"
#include "framework/widgets/ResultLayer.h"
#include "games/tienlen/OpenCardNode.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/RoomFixture.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "model/PlayerManager.h"
#include "model/RoomConfig.h"

using namespace roomtest;
using namespace TienLenMienNam;

namespace {

// A running game: the local player leads with the turn, three others wait.
BoardSpec leadBoard() {
  BoardSpec board;
  board.seats = {{kMe, ACTION_LEAD_TURN, true, 20}, {22}, {33}, {44}};
  return board;
}

// Another player laid a single 2; the local player follows.
BoardSpec followBoard(bool myTurn) {
  BoardSpec board;
  // The table holds a single 2 of the top suit, which no other single can beat. Tests that need a
  // beatable table replace it.
  board.latestCards = {card(2, 3)};
  board.latestCardSetType = CARD_SET_SINGLE;
  board.latestPlayerId = 22;
  // Exactly one seat has the turn: the local one when myTurn is true, otherwise player 33.
  board.seats = {
      {kMe, ACTION_FOLLOW_TURN, myTurn, myTurn ? 20 : 0}, {22}, {33, ACTION_FOLLOW_TURN, !myTurn, 20}, {44}};
  return board;
}

using RoomProtocolTest = RoomTest;

TEST_F(RoomProtocolTest, EntryReadsTheJoinTextAndStartsThePing) {
  // The scene is built by hand because openRoom clears the recorded bridge calls, and the
  // screen-tracking call made on entry would be lost.
  engine::Scene* scene = TLMNRoomScene::createScene(defaultJoin());
  harness.runScene(scene);
  harness.step();
  room = static_cast<TLMNRoomScene*>(scene->getChildren().front());
  EXPECT_EQ(GlobalConstant::curGameLayer, room);
  EXPECT_TRUE(room->getRoomValues().found);
  // The join text has only ids. The name comes from the settings, found with room type 1 and money
  // type 0.
  EXPECT_EQ(room->getRoomValues().displayName, "Phòng 1.000");
  EXPECT_TRUE(showsText("Bàn 7"));
  EXPECT_TRUE(showsText("Phòng 1.000"));
  ASSERT_EQ(bridge.countOf("updateTrackingScreenViewName"), 1u);
  EXPECT_EQ(bridge.callsTo("updateTrackingScreenViewName")[0].arg(0), "TLMNRoomScene");
  EXPECT_FALSE(systemErrorShown());
  ASSERT_NE(room->getChatPanel(), nullptr);
  EXPECT_FALSE(room->getChatPanel()->isVisible());
  EXPECT_EQ(room->getChatPanel()->getLocalZOrder(), TLMNRoomScene::Z_CHAT_PANEL);

  // Removes the entry calls, so the ping is the first request in the list.
  bridge.clearCalls();
  harness.advance(5.f);
  ASSERT_EQ(countCommands("tlmn.ping"), 1u);
  // The argument is the time given to the fixture at its start; advancing the frames by 5 s
  // doesn't change it. Pings follow every 5 s, so after 10 s there are two.
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].argsText(), "tlmn.ping|1700000000");
  harness.advance(5.f);
  EXPECT_EQ(countCommands("tlmn.ping"), 2u);
}

TEST_F(RoomProtocolTest, JoinTextsThatCannotOpenARoomLogThePlayerOut) {
  // Three ways to fail: text that isn't JSON, a readable join for a room type the settings don't
  // have, and a room type that isn't a number.
  for (const char* join : {"not json", R"({"roomTypeId":9,"moneyType":0})", R"({"roomTypeId":"one"})"}) {
    SCOPED_TRACE(join);
    openRoom(join);
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains("Wrong init game room information"));
  }
}

TEST_F(RoomProtocolTest, TheRoomRegistryMakesTheRoomForGameTypeOne) {
  // Type 1 was registered by the fixture. The scene is only created, never shown, and the checked
  // cast proves which kind of room came out.
  engine::Scene* scene = roomRegistry().createScene(1, defaultJoin());
  ASSERT_NE(scene, nullptr);
  auto* made = dynamic_cast<TLMNRoomScene*>(scene->getChildren().front());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(roomRegistry().pingCommand(made), "tlmn.ping");
  // Nobody registered type 5, so the caller gets null and has to handle it.
  EXPECT_EQ(roomRegistry().createScene(5, defaultJoin()), nullptr);
}

TEST_F(RoomProtocolTest, PlayerListBindsEveryWidgetAgain) {
  openRoom();
  seatPlayers();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(room->getPlayerInfoSprite(i)->isVisible()) << i;
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getShownPlayerId(), 22);
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getNameLabel()->getString(), "Hai");

  // Seat 2 empties, seat 1 changes hands, and the list covers only three seats.
  sendPlayers({{kMe, "Tôi"}, {55, "Năm", 1, false, 6}, {0}});
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getShownPlayerId(), 55);
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getNameLabel()->getString(), "Năm");
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getAvatar()->getSpriteFrameName(), "avatar_6.png");
  EXPECT_FALSE(room->getPlayerInfoSprite(2)->isVisible());
  EXPECT_FALSE(room->getPlayerInfoSprite(3)->isVisible());
  EXPECT_EQ(room->getPlayerInfoSprite(3)->getPublicUserProfile(), nullptr);
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(RoomProtocolTest, UnreadablePayloadsLogThePlayerOut) {
  struct Case {
    int event;
    std::string text;
    const char* tag;
  };
  // The cases break at different stages: text that can't be decoded, a field of the wrong type, a
  // zlib header followed by a cut-off body, an array where an object is needed, and a seat without
  // its other keys. Event 65 reports under the same tag as the board event 63.
  const std::vector<Case> cases = {
      {62, "%%% not base64", "Wrong onUpdateGameRoomVariableListPlayer"},
      {62, pack(R"({"listPlayers": [{"state": "one"}]})"), "Wrong onUpdateGameRoomVariableListPlayer"},
      {62, engine::base64Encode(std::string("\x78\x9c\x01\x02", 4)),
       "Wrong onUpdateGameRoomVariableListPlayer"},
      {63, pack("[1,2]"), "Wrong onUpdateGameRoomVariableBoardData"},
      {63, pack(R"({"state":1,"listPlayerCards":[{"playerId":22}]})"),
       "Wrong onUpdateGameRoomVariableBoardData"},
      {65, "!!", "Wrong onUpdateGameRoomVariableBoardData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new room for each case, so the error popup of the case before can't satisfy the check.
    openRoom();
    send(c.event, c.text);
    EXPECT_TRUE(systemErrorShown());
    EXPECT_TRUE(harness.logContains(c.tag));
  }
}

TEST_F(RoomProtocolTest, TwoPlayersWaitThreeCountDown) {
  openRoom();
  // Two seated players aren't enough for the countdown, so its label stays hidden even though the
  // board sends 10.
  sendPlayers({{kMe, "Tôi", 1, true}, {22, "Hai"}, {0}, {0}});
  BoardSpec waiting;
  waiting.state = 0;
  waiting.countDownTime = 10;
  waiting.seats = {{kMe}, {22}, {0}, {0}};
  sendBoard(waiting);
  EXPECT_TRUE(room->getStatusText()->isVisible());
  EXPECT_EQ(room->getStatusText()->getString(), "Xin đợi người khác vào chơi");
  EXPECT_FALSE(room->getCountDownLabel()->isVisible());
  EXPECT_TRUE(room->getStartButton()->isVisible());  // the owner

  sendPlayers({{kMe, "Tôi", 1, true}, {22, "Hai"}, {33, "Ba"}, {0}});
  sendBoard(waiting);
  EXPECT_EQ(room->getStatusText()->getString(), "Ván đấu sẽ bắt đầu sau:");
  EXPECT_EQ(room->getCountDownLabel()->getString(), "10");
  harness.step();  // the event came between frames
  // One number is lost per second, from 9 down to 1. At the tenth second the labels vanish instead
  // of showing 0, and the start button goes with them.
  for (int shown = 9; shown >= 1; --shown) {
    harness.advance(1.f);
    EXPECT_EQ(room->getCountDownLabel()->getString(), std::to_string(shown));
    EXPECT_TRUE(room->getCountDownLabel()->isVisible());
  }
  harness.advance(1.f);
  EXPECT_FALSE(room->getStatusText()->isVisible());
  EXPECT_FALSE(room->getCountDownLabel()->isVisible());
  EXPECT_FALSE(room->getStartButton()->isVisible());
}

TEST_F(RoomProtocolTest, StartButtonOnlyForTheOwnerAndSendsStart) {
  openRoom();
  sendPlayers({{kMe, "Tôi", 1, false}, {22, "Hai", 1, true}, {0}, {0}});
  BoardSpec waiting;
  waiting.state = 0;
  waiting.seats = {{kMe}, {22}, {0}, {0}};
  sendBoard(waiting);
  EXPECT_FALSE(room->getStartButton()->isVisible());
  // Ownership comes with the player list. The waiting board sent after it is what shows the button
  // again.
  sendPlayers({{kMe, "Tôi", 1, true}, {22, "Hai"}, {0}, {0}});
  sendBoard(waiting);
  ASSERT_TRUE(room->getStartButton()->isVisible());
  harness.tapNode(room->getStartButton());
  ASSERT_EQ(countCommands("tlmn.startGame"), 1u);
  // One argument means the command name alone, with no payload behind it.
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest")[0].args.size(), 1u);
}

TEST_F(RoomProtocolTest, TheFirstRunningBoardOnlyMarksTheStart) {
  openRoom();
  seatPlayers();
  BoardSpec board = leadBoard();
  sendBoard(board);
  // After one board the game counts as started but the buttons are still hidden; the second board
  // brings them up.
  EXPECT_TRUE(room->isStarted());
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  sendBoard(board);
  EXPECT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_TRUE(room->getPlayButton()->isEnable());
  EXPECT_TRUE(room->getPassButton()->isVisible());
  // A leader has nothing to pass on, so pass is shown but disabled.
  EXPECT_FALSE(room->getPassButton()->isEnable());
}

TEST_F(RoomProtocolTest, LeadSendsTheSelectionInAscendingPower) {
  startGame({card(2, 0), card(5, 1), card(5, 3), card(9, 0)}, leadBoard());
  // The stronger 5 is selected first, so the order of the sent list can't come from the order of
  // the selection.
  selectCards({card(5, 3), card(5, 1)});
  room->buttonPlayClicked();
  const auto sent = commands("tlmn.playCard");
  ASSERT_EQ(sent.size(), 1u);
  Json::Value expected(Json::objectValue);
  // Action 2 is a play; a pass sends 4.
  expected["cardAction"] = 2;
  expected["cardSetType"] = CARD_SET_PAIR;
  expected["listCards"].append(card(5, 1));
  expected["listCards"].append(card(5, 3));
  EXPECT_EQ(sent[0], expected);
  // Both buttons hide as soon as the command is out, before any answer, so the same turn can't be
  // sent twice.
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_FALSE(room->getPassButton()->isVisible());
  // Nothing leaves the hand until the board shows the play.
  EXPECT_EQ(room->getPrivateCardManager()->getListPrivateCards().size(), 4u);
}

TEST_F(RoomProtocolTest, RefusedPlaysAreToastsAndSendNothing) {
  startGame({card(2, 0), card(5, 1), card(9, 0)}, leadBoard());
  // With nothing selected the room asks for cards. A 5 and a 9 are a selection but no valid set,
  // so they get the other message. Neither reaches the server.
  room->buttonPlayClicked();
  EXPECT_TRUE(showsText("Bạn cần chọn quân bài"));
  selectCards({card(5, 1), card(9, 0)});
  room->buttonPlayClicked();
  EXPECT_TRUE(showsText("Quân bài không hợp lệ"));
  EXPECT_EQ(countCommands("tlmn.playCard"), 0u);
}

TEST_F(RoomProtocolTest, FollowingABeatenTableAndPassing) {
  startGame({card(5, 1), card(9, 0)}, followBoard(true));
  // Nothing beats a single 2: play disabled, pass shows its sign.
  EXPECT_TRUE(room->getPassButton()->isEnable());
  EXPECT_TRUE(room->getPassButton()->isActiveSignShown());
  EXPECT_FALSE(room->getPlayButton()->isEnable());
  // A disabled button is no touch target, so a tap on it can't send a play.
  EXPECT_EQ(room->getTouchSprite(harness.worldCentre(room->getPlayButton())), nullptr);
  harness.tapNode(room->getPassButton());
  const auto sent = commands("tlmn.playCard");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["cardAction"], 4);
  EXPECT_EQ(sent[0]["cardSetType"], 0);
  // A pass must contain the listCards key with a null value; leaving the key out or sending an
  // empty array would fail here.
  ASSERT_TRUE(sent[0].isMember("listCards"));
  EXPECT_TRUE(sent[0]["listCards"].isNull());
  EXPECT_FALSE(room->getPassButton()->isVisible());
}

TEST_F(RoomProtocolTest, PassIsIgnoredWhenLeadingOrOutOfTurn) {
  startGame({card(5, 1)}, leadBoard());
  // The handler is called directly, past the disabled button, so it's the handler's own check of
  // turn and lead that is tested.
  room->buttonIgnoreClicked();
  sendBoard(followBoard(false));
  room->buttonIgnoreClicked();
  EXPECT_EQ(countCommands("tlmn.playCard"), 0u);
}

TEST_F(RoomProtocolTest, FourConsecutivePairsChopOutOfTurn) {
  const std::vector<int> pairs = {card(3, 0), card(3, 1), card(4, 0), card(4, 2),
                                  card(5, 1), card(5, 3), card(6, 0), card(6, 3)};
  std::vector<int> hand = pairs;
  // A ninth card that belongs to no pair shows that only the chain is sent.
  hand.push_back(card(12, 0));
  startGame(hand, followBoard(false));
  // It's player 33's turn, yet play is enabled because four pairs in a row may be played out of
  // turn. Pass stays disabled, since there's no turn to give up.
  EXPECT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_TRUE(room->getPlayButton()->isEnable());
  EXPECT_TRUE(room->getPassButton()->isVisible());
  EXPECT_FALSE(room->getPassButton()->isEnable());
  // Nothing has been selected: the tap alone picks the eight cards 3-3-4-4-5-5-6-6 and sends them
  // in ascending order.
  harness.tapNode(room->getPlayButton());
  const auto sent = commands("tlmn.playCard");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["cardAction"], 2);
  EXPECT_EQ(sent[0]["cardSetType"], 7);
  ASSERT_EQ(sent[0]["listCards"].size(), 8u);
  for (Json::ArrayIndex i = 0; i < 8; ++i) EXPECT_EQ(sent[0]["listCards"][i].asInt(), pairs[i]) << i;
  EXPECT_FALSE(room->getPlayButton()->isVisible());
}

TEST_F(RoomProtocolTest, ExitRegistrationFollowsTheServersAnswer) {
  openRoom();
  harness.tapNode(room->getBackButton());
  // The second tap comes while the first request is unanswered and is ignored, so only one command
  // goes out. The button has already changed its picture by then.
  harness.tapNode(room->getBackButton());
  auto sent = commands("tlmn.registerToExit");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["isRegisterExit"], true);
  EXPECT_EQ(room->getBackButton()->getSpriteFrameName(), "exit_btn_select.png");

  send(83, R"({"isRegisterExit": true})");
  EXPECT_TRUE(showsText("Đăng ký rời phòng thành công"));
  EXPECT_TRUE(room->isExitRegistered());
  // Once registered, the same button asks for the opposite, so this request carries false.
  harness.tapNode(room->getBackButton());
  sent = commands("tlmn.registerToExit");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]["isRegisterExit"], false);
  // The server refuses to cancel: the player stays registered.
  send(83, R"({"isRegisterExit": true})");
  EXPECT_TRUE(room->isExitRegistered());
  EXPECT_EQ(room->getBackButton()->getSpriteFrameName(), "exit_btn_select.png");
  // No request is open at this point, as the refusal has answered it. The room still follows the
  // message, because its state comes from the server's answer and not from its own request.
  send(83, R"({"isRegisterExit": false})");
  EXPECT_TRUE(showsText("Huỷ đăng ký rời phòng"));
  EXPECT_FALSE(room->isExitRegistered());
}

TEST_F(RoomProtocolTest, ALostExitAnswerDoesNotLockTheBackButton) {
  openRoom();
  harness.tapNode(room->getBackButton());
  EXPECT_TRUE(room->isExitRequestInFlight());
  // After 10 s without an answer the request is given up: the flag clears, the normal picture
  // returns and the player isn't registered. The next tap can then send again, which makes two
  // commands.
  harness.advance(10.f);
  EXPECT_FALSE(room->isExitRequestInFlight());
  EXPECT_FALSE(room->isExitRegistered());
  EXPECT_EQ(room->getBackButton()->getSpriteFrameName(), "exit_btn.png");
  harness.tapNode(room->getBackButton());
  EXPECT_EQ(countCommands("tlmn.registerToExit"), 2u);
}

TEST_F(RoomProtocolTest, IncomingChatFindsTheSendersSeat) {
  openRoom();
  seatPlayers();
  auto emotionOn = [&](int seat) {
    return room->getPlayerInfoSprite(seat)->getChildByTag(PlayerInfoSprite::TAG_EMOTION);
  };
  auto bubbleOn = [&](int seat) {
    return room->getPlayerInfoSprite(seat)->getChildByTag(PlayerInfoSprite::TAG_CHAT_BUBBLE);
  };
  // Senders are matched by player id: 33 sits at seat 2 and 22 at seat 1.
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"33"})");
  EXPECT_NE(emotionOn(2), nullptr);
  send(74, R"({"msgType":2,"msg":"xin chào","playerId":"22"})");
  ASSERT_NE(bubbleOn(1), nullptr);
  // Not seated, not JSON, a negative emotion, an empty text: nothing.
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"99"})");
  // Unreadable chat is dropped quietly, unlike an unreadable player list or board, which ends with
  // the system error.
  send(74, "garbage");
  send(74, R"({"msgType":1,"emotionId":-1,"playerId":"44"})");
  // Both bad messages name player 44, so seat 3 staying empty covers the negative emotion and the
  // empty text together.
  send(74, R"({"msgType":2,"msg":"","playerId":"44"})");
  EXPECT_EQ(emotionOn(3), nullptr);
  EXPECT_EQ(bubbleOn(3), nullptr);
  EXPECT_FALSE(systemErrorShown());
}

TEST_F(RoomProtocolTest, TheServersSenderStampOutranksTheBody) {
  openRoom();
  seatPlayers();
  auto emotionOn = [&](int seat) {
    return room->getPlayerInfoSprite(seat)->getChildByTag(PlayerInfoSprite::TAG_EMOTION);
  };
  // A client writing another player's id into its message is ignored.
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"33","senderId":44})");
  EXPECT_EQ(emotionOn(2), nullptr);
  EXPECT_EQ(emotionOn(3), nullptr);
  // The stamp may be a number or text. It counts as a match when it names the same player as the
  // body.
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"44","senderId":44})");
  EXPECT_NE(emotionOn(3), nullptr);
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"22","senderId":"22"})");
  EXPECT_NE(emotionOn(1), nullptr);
}

TEST_F(RoomProtocolTest, OutgoingChatNamesTheLocalPlayer) {
  openRoom();
  // Calls the chat panel's callbacks directly, so no typing or picking is needed.
  room->onSelectEmotion(7);
  room->onFinishEditChatMessage("chào");
  const auto calls = bridge.callsTo("sendPublicMessage");
  ASSERT_EQ(calls.size(), 2u);
  Json::Value emotion, text;
  ASSERT_TRUE(jsonread::parse(calls[0].arg(0), emotion));
  ASSERT_TRUE(jsonread::parse(calls[1].arg(0), text));
  EXPECT_EQ(emotion["msgType"], 1);
  EXPECT_EQ(emotion["emotionId"], 7);
  // The player id goes out as text, not as a number; the types 1 and 2 tell emotion and text
  // apart.
  EXPECT_EQ(emotion["playerId"], "11");
  EXPECT_EQ(text["msgType"], 2);
  EXPECT_EQ(text["msg"], "chào");
  EXPECT_EQ(text["playerId"], "11");
}

TEST_F(RoomProtocolTest, TheChatButtonShowsThePanel) {
  openRoom();
  harness.tapNode(room->getChatButton());
  EXPECT_TRUE(room->getChatPanel()->isVisible());
}

TEST_F(RoomProtocolTest, ADealSendsTheAnalyticsEvents) {
  openRoom();
  seatPlayers();
  BoardSpec board = leadBoard();
  // Four players stay seated in the player list and only the board empties seat 3. A count of 3
  // therefore shows that the analytics read the board.
  board.seats[3].playerId = 0;  // three active seats
  sendBoard(board);
  send(64, privateCardsJson({card(3, 0), card(4, 0)}, true));
  const auto calls = bridge.callsTo("sendGoogleAnalyticsEvent");
  ASSERT_EQ(calls.size(), 2u);
  // "Basic" and 1000 come from the ordinary tab's room and its price. Both events carry the number
  // of active seats, 3.
  EXPECT_EQ(calls[0].argsText(), "TLMNRoomScene|Basic_1000|Players_3|1");
  EXPECT_EQ(calls[1].argsText(), "TLMNRoomScene|Basic_1000|ActivePlayer|3");
  EXPECT_TRUE(room->isDealing());
}

TEST_F(RoomProtocolTest, AVipRoomNamesItselfInTheAnalytics) {
  // Both tabs have a room with id 1. Money type 1 selects the VIP one, whose price is 5000.
  openRoom(R"({"roomName":"VIP","roomTypeId":1,"moneyType":1})");
  seatPlayers();
  sendBoard(leadBoard());
  send(64, privateCardsJson({card(3, 0)}, true));
  ASSERT_EQ(bridge.countOf("sendGoogleAnalyticsEvent"), 2u);
  EXPECT_EQ(bridge.callsTo("sendGoogleAnalyticsEvent")[0].arg(1), "VIP_5000");
}

TEST_F(RoomProtocolTest, RestartClearsTheTable) {
  BoardSpec board = followBoard(true);
  startGame({card(5, 1), card(9, 0)}, board);
  BoardSpec played = board;
  // Turns seat 1 into a seat that has just played, which puts a card on the table for the restart
  // to remove.
  played.seats[1] = {22, ACTION_PLAY_CARDS, false, 0};
  played.seats[1].actionCards = {{card(7, 0)}};
  sendBoard(played);
  EXPECT_EQ(room->getCurrentRoundCards().size(), 1u);
  // Gives the card back a count, so the restart has something to hide.
  room->getHiddenCardSprite(1)->setRemainCards(5);
  send(66, "");
  EXPECT_FALSE(room->isStarted());
  EXPECT_TRUE(room->getCurrentRoundCards().empty());
  EXPECT_TRUE(room->getPreviousRoundCards().empty());
  EXPECT_FALSE(room->getHiddenCardSprite(1)->isVisible());
  EXPECT_TRUE(room->getPrivateCardManager()->getListPrivateCards().empty());
  EXPECT_FALSE(room->getPlayButton()->isVisible());
  EXPECT_FALSE(room->getReorderButton()->isVisible());
  EXPECT_TRUE(harness.logContains("TLMNRoomScene::onRestartNewGame"));
}

TEST_F(RoomProtocolTest, AReconnectBoardRestoresTheGame) {
  openRoom();
  seatPlayers();
  // The hand arrives before the board and without a deal, so play can be judged as soon as the
  // board comes.
  send(64, privateCardsJson({card(5, 1), card(9, 0), card(2, 2)}, false));
  BoardSpec board = followBoard(true);
  // Replaces the unbeatable 2 by the lowest one, which the hand's 2 of suit 2 can beat.
  board.latestCards = {card(2, 0)};
  // With this flag one board is enough: it starts the game and sets up buttons and card backs
  // together, where an ordinary first board would only mark the start.
  board.reconnect = true;
  board.seats[3].spectator = true;
  sendBoard(board);
  EXPECT_TRUE(room->isStarted());
  EXPECT_TRUE(room->getReorderButton()->isVisible());
  EXPECT_TRUE(room->getPlayButton()->isVisible());
  EXPECT_TRUE(room->getPlayButton()->isEnable());  // the 2 of hearts beats the table
  EXPECT_TRUE(room->getHiddenCardSprite(1)->isVisible());
  EXPECT_TRUE(room->getHiddenCardSprite(2)->isVisible());
  EXPECT_FALSE(room->getHiddenCardSprite(3)->isVisible());
  // No seat has action cards here, so the card on the table is rebuilt from the latest cards.
  EXPECT_EQ(room->getCurrentRoundCards().size(), 1u);
  EXPECT_FALSE(room->getStatusText()->isVisible());
}

TEST_F(RoomProtocolTest, TheEndOfTheGameShowsTheResults) {
  startGame({card(5, 1)}, followBoard(true));
  BoardSpec end = followBoard(false);
  end.seats[0] = {kMe, ACTION_GAME_OVER, false, 0};
  end.seats[0].rank = 2;
  end.seats[0].moneyAdd = "-1,000";
  end.seats[1] = {22, ACTION_GAME_OVER, false, 0};
  end.seats[1].rank = 1;
  end.seats[1].moneyAdd = "+3,000";
  end.seats[1].dustCards = {card(8, 0), card(9, 1)};
  end.seats[2].rank = 3;
  end.seats[3].rank = 4;
  sendBoard(end);
  // The results open 0.5 s after the board, so they're checked at 0.45 s and again at 0.55 s.
  harness.advance(0.45f);
  EXPECT_EQ(harness
                .findAll([](const engine::Node* n,
                            const void*) { return dynamic_cast<const ResultLayer*>(n) != nullptr; },
                         nullptr)
                .size(),
            0u);
  harness.advance(0.1f);
  auto results = harness.findAll(
      [](const engine::Node* n, const void*) { return dynamic_cast<const ResultLayer*>(n) != nullptr; },
      nullptr);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->getLocalZOrder(), TLMNRoomScene::Z_RESULT_LAYER);
  EXPECT_NE(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
  // Seat 1 has two cards left. They fill the first two places of its row, and the third place
  // stays hidden.
  EXPECT_EQ(room->getOpenCardRow(1)[0]->getCard()->getCardId(), card(8, 0));
  EXPECT_TRUE(room->getOpenCardRow(1)[0]->getCardSprite()->isVisible());
  EXPECT_FALSE(room->getOpenCardRow(1)[2]->getCardSprite()->isVisible());
  EXPECT_FALSE(room->getHiddenCardSprite(1)->isVisible());
  // The result layer and the banners remove themselves within 5 s, without another event.
  harness.advance(5.f);
  EXPECT_EQ(harness
                .findAll([](const engine::Node* n,
                            const void*) { return dynamic_cast<const ResultLayer*>(n) != nullptr; },
                         nullptr)
                .size(),
            0u);
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
  // The next waiting board removes any banner left.
  BoardSpec waiting;
  waiting.state = 0;
  waiting.seats = {{kMe}, {22}, {33}, {44}};
  sendBoard(waiting);
  EXPECT_EQ(room->getPlayerInfoSprite(1)->getResultBanner(), nullptr);
}

TEST_F(RoomProtocolTest, ProfileChangesRefreshTheLocalMoney) {
  openRoom();
  seatPlayers();
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":123456,"totalZubo":70})");
  // 123456 / 1000 = 123.456, rounded to two decimals. The label changes although no new player
  // list is sent.
  EXPECT_EQ(room->getPlayerInfoSprite(0)->getMoneyLabel()->getString(), "123.46 K");
}

TEST_F(RoomProtocolTest, TouchOrderOfGetTouchSprite) {
  // While a game runs the start button is hidden, which makes it the hidden button checked first.
  startGame({card(5, 1), card(9, 0)}, leadBoard());
  // A hidden button never matches; a hand card under the finger does.
  EXPECT_EQ(room->getTouchSprite(harness.worldCentre(room->getStartButton())), nullptr);
  OpenCardNode* slot = room->getHandSlot(1);
  EXPECT_EQ(room->getTouchSprite(slot->getCardSprite()->getPosition()), slot->getCardSprite());
  // Where two cards overlap, the later (topmost) one is taken.
  const engine::Vec2 overlap(
      (room->getHandSlot(0)->getPositionX() + room->getHandSlot(1)->getPositionX()) / 2 + 1,
      room->getHandSlot(0)->getPositionY());
  // One unit right of the middle between two slots both cards are under the finger. The later slot
  // is drawn on top and wins.
  EXPECT_EQ(room->getTouchSprite(overlap), room->getHandSlot(1)->getCardSprite());
  EXPECT_EQ(room->getTouchSprite(harness.worldCentre(room->getBackButton())), room->getBackButton());
  EXPECT_EQ(room->getTouchSprite(harness.worldCentre(room->getPlayerInfoSprite(2))),
            room->getPlayerInfoSprite(2));
  // A disabled button under the finger hides everything below it.
  room->getPassButton()->setVisible(true);
  room->getPassButton()->setIsEnable(false);
  // The result is null, not a widget lying underneath: the disabled button takes the point and
  // offers nothing to touch.
  EXPECT_EQ(room->getTouchSprite(harness.worldCentre(room->getPassButton())), nullptr);
}

TEST_F(RoomProtocolTest, TappingACardSelectsItAndTheTouchLogs) {
  startGame({card(5, 1), card(9, 0)}, leadBoard());
  OpenCardNode* slot = room->getHandSlot(0);
  // Ten units left of the centre keeps the tap away from the next card, which covers the right
  // part of this one.
  harness.tap(slot->getCardSprite()->getPosition() + engine::Vec2(-10, 0));
  EXPECT_TRUE(room->getPrivateCardManager()->getSlot(0).isSelected());
  EXPECT_TRUE(harness.logContains("TLMNRoomScene::onTouchBegan - START"));
  EXPECT_TRUE(harness.logContains("TLMNRoomScene::onTouchEnded - END"));
  // A tap ends with a release, so no pressed tint may remain on the card.
  EXPECT_EQ(slot->getCardSprite()->getColor(), engine::Color3B::white());
}

TEST_F(RoomProtocolTest, LeavingTheRoomStopsTheDealSoundAndDeletesItsRecords) {
  openRoom();
  seatPlayers();
  sendBoard(leadBoard());
  send(64, privateCardsJson({card(3, 0), card(4, 0)}, true));
  // The id is copied first, because the room can't be asked for it after the scene change.
  const unsigned sound = room->getDealSoundId();
  ASSERT_NE(sound, 0u);
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  harness.runScene(engine::Scene::create());
  harness.step();
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isEffectPlaying(sound));
  // The old pointer is only compared here, never followed, and then cleared.
  EXPECT_NE(GlobalConstant::curGameLayer, room);
  room = nullptr;
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, MoreSeatsAndCardsThanTheRoomHoldsStayWithinItsWidgets) {
  openRoom();
  // Six players for four seats; the ids are 11 to 66, so the first is the local player.
  std::vector<PlayerSpec> six;
  for (int i = 1; i <= 6; ++i) six.emplace_back(i * 11, "P" + std::to_string(i));
  sendPlayers(six);
  BoardSpec board;
  for (int i = 1; i <= 6; ++i) board.seats.emplace_back(i * 11, i == 1 ? ACTION_LEAD_TURN : 0, i == 1, 20);
  // Seat 4 is already beyond the widgets and also has 16 open cards, more than the 13 of a row.
  board.seats[4].dustCards = std::vector<int>(16, card(3, 0));
  sendBoard(board);
  // Seats past the fourth are dropped when the board is read, so later code can index widgets by
  // seat.
  EXPECT_EQ(room->getCardManager()->getListPlayerCards().size(), 4u);
  std::vector<int> fifteen;
  for (int id = 0; id < 15; ++id) fifteen.push_back(id);
  // Fifteen cards for thirteen hand slots. The animated deal has to end normally, and 8 s is
  // longer than it takes.
  send(64, privateCardsJson(fifteen, true));
  harness.advance(8.f);
  EXPECT_FALSE(room->isDealing());
  // A chat from a player beyond the widgets is ignored.
  send(74, R"({"msgType":1,"emotionId":4,"playerId":"66"})");
  EXPECT_FALSE(systemErrorShown());
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, TappingACardWhileFollowingSelectsTheHint) {
  BoardSpec board = followBoard(true);
  // A pair of 5s on the table. The hand's pair of 7s beats it and the 3 can't.
  board.latestCards = {card(5, 0), card(5, 1)};
  board.latestCardSetType = CARD_SET_PAIR;
  startGame({card(3, 0), card(7, 0), card(7, 3)}, board);
  PrivateCardManager* hand = room->getPrivateCardManager();
  // Turns a card id into its slot index, as the hand decides the order of the slots.
  const int slot = hand->getOpenCardNode(card(7, 0));
  harness.tap(room->getHandSlot(slot)->getCardSprite()->getPosition());
  // One tap gives two selected cards: the hint adds the second 7, because only a pair can answer a
  // pair. Play then lights its sign.
  EXPECT_EQ(hand->getSelectedCards().size(), 2u);
  EXPECT_TRUE(room->getPlayButton()->isActiveSignShown());
  harness.tapNode(room->getPlayButton());
  const auto sent = commands("tlmn.playCard");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["cardSetType"], CARD_SET_PAIR);
  EXPECT_EQ(sent[0]["listCards"][0].asInt(), card(7, 0));
  EXPECT_EQ(sent[0]["listCards"][1].asInt(), card(7, 3));
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, AnUnreadableExitAnswerShowsTheErrorAndNoToast) {
  openRoom();
  harness.tapNode(room->getBackButton());
  // The tap has left a request open. The unreadable answer must close it without being taken for a
  // false, which would show the cancel toast.
  send(83, "not json");
  EXPECT_TRUE(systemErrorShown());
  EXPECT_FALSE(showsText("Huỷ đăng ký rời phòng"));
  EXPECT_FALSE(room->isExitRequestInFlight());
}

TEST_F(RoomProtocolTest, AChatSenderIdGivenAsANumberFindsTheSeat) {
  openRoom();
  seatPlayers();
  // Other chat tests send the id as text; a plain number has to find the same seat.
  send(74, R"({"msgType":1,"emotionId":2,"playerId":22})");
  EXPECT_NE(room->getPlayerInfoSprite(1)->getChildByTag(PlayerInfoSprite::TAG_EMOTION), nullptr);
  // An array is no usable id, so the message is ignored and the player isn't logged out.
  send(74, R"({"msgType":1,"emotionId":2,"playerId":[22]})");
  EXPECT_FALSE(systemErrorShown());
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, TheRoomLeavesTheGameServerInTheBackground) {
  openRoom();
  EXPECT_TRUE(roomRegistry().leavesServerInBackground(room));
  // A null room is a valid question and answers false.
  EXPECT_FALSE(roomRegistry().leavesServerInBackground(nullptr));
  EXPECT_TRUE(roomRegistry().mayShowTaiXiuIcon(room));
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, ACardsNamedTapPointSelectsThatCardNotTheOneOverIt) {
  startGame({card(5, 1), card(6, 0), card(9, 0)}, leadBoard());
  // Cards in the hand overlap, so the centre of one may lie under its neighbour. The named node
  // marks a point where this card itself is the one touched.
  engine::Node* point = harness.findByName("card_" + std::to_string(card(6, 0)));
  ASSERT_NE(point, nullptr);
  harness.tapNode(point);
  const CardList selected = room->getPrivateCardManager()->getSelectedCards();
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]->getCardId(), card(6, 0));
}

}  // namespace

namespace {

TEST_F(RoomProtocolTest, TheTaiXiuTableIsReachedThroughTheScreenFactoryWithTheRoomsPrice) {
  std::vector<std::string> seen;
  // The hooks write into a local list by reference. The fixture puts in a new factory before each
  // test, so no later test calls them.
  screenFactory().openTaiXiuTable = [&](GameBaseLayer*, int price) {
    seen.push_back("table|" + std::to_string(price));
  };
  screenFactory().updateTaiXiuMoney = [&](GameBaseLayer*) { seen.push_back("money"); };
  openRoom(R"({"roomName":"VIP","roomTypeId":1,"moneyType":1})");
  // The VIP room passes its price, 5000. The profile event after it has to reach the money hook,
  // and the order of the two entries is checked as well.
  room->buttonTaiXiuClicked(nullptr);
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":90})");
  EXPECT_EQ(seen, (std::vector<std::string>{"table|5000", "money"}));
  openRoom();
  // Cleared after the room has opened, so that entries made during opening don't count.
  seen.clear();
  room->buttonTaiXiuClicked(nullptr);
  // The ordinary room costs 1000 but passes 0: its own price is handed over only in the VIP room.
  EXPECT_EQ(seen, std::vector<std::string>{"table|0"});
}

}  // namespace
