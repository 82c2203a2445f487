// A room of a made-up card game (three seats, five cards a hand, commands "fake.") built
// from the card rooms' skeleton the way every room is: made by the room creator, registered by
// game type, in charge while shown, seats bound from the player list, a deal, a throw, a
// restart while the throw flies, exit registration.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/widgets/ChatDelegate.h"
#include "games/cards/CardBoard.h"
#include "games/cards/CardRoomFixture.h"
#include "games/cards/OpenCardNode.h"
#include "games/cards/RoomButton.h"
#include "games/cards/RoomLifecycle.h"
#include "games/cards/RoomSkeleton.h"
#include "games/cards/SeatRecord.h"
#include "games/cards/SeatWidget.h"
#include "model/PlayerManager.h"
#include "model/PublicUserProfile.h"
#include "support/EngineHarness.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace {

// Builds a small but complete room on RoomSkeleton and drives it with the numbered events a server
// would send. An event sent by a test ends in one of FakeRoom's handlers, which reads it into the
// player list or the board and passes the result to the skeleton's seats, start widgets, deal,
// table or exit part. The tests then look at the widgets, the playing sounds, the log and the
// requests kept by the recording bridge. Animations and timers move only when the harness runs
// frames, so a test has to advance time before it checks their outcome.
constexpr int kFakeGameType = 42;
// Must match the playerId of the profile sent in SetUp. The fixture header has a kMe of 11, but it
// stays in its own namespace because only two names are imported from there.
constexpr int64_t kMe = 7;

class FakeSeat : public cards::SeatRecord {
 public:
  bool isEnding() const override { return getCardAction() == 9; }
  // Every action except 9 counts as a replay action, including the default of a seat whose JSON
  // names none.
  bool isReplayAction() const override { return !isEnding(); }
  bool isPerfectEnding() const override { return false; }
};

class FakeSeatWidget : public cards::SeatWidget {
 public:
  const char* typeName() const override { return "FakeSeatWidget"; }

 protected:
  bool showsPlayingTitle(int cardAction) const override { return cardAction == 1; }
  EFFECT_TYPE resultEffect(const cards::SeatRecord&) const override { return EFFECT_NHAT; }
};

// Serves as both the screen and the chat delegate, which is why init passes it twice to
// skeleton.enter. The parts are public so that the tests can inspect them directly.
class FakeRoom : public GameBaseLayer, public ChatDelegate {
 public:
  static constexpr int kSeats = 3;
  static constexpr int kCards = 5;

  static engine::Scene* createScene(const std::string& joinJson) { return Creator::createScene(joinJson); }
  static FakeRoom* create(const std::string& joinJson) { return Creator::create(joinJson); }
  const char* typeName() const override { return "FakeRoom"; }

  void onUpdateGameRoomVariableListPlayer(const char* text) override {
    skeleton.takePlayerList(text, players);
  }
  // The reader lambda reports whether the JSON fitted the board. On failure readBoardData returns
  // false and the handler stops, so the start widgets are never updated from a board that was
  // refused.
  void onUpdateGameRoomVariableBoardData(const char* text) override {
    if (!cards::readBoardData(this, text,
                              [this](const std::string& json) { return board.reSynchronize(json, kMe); }))
      return;
    if (board.getState() == 0) {
      // The seat is negative when the local player is not in the list; without the check below,
      // the cast to size_t would turn it into a huge index.
      const int mine = skeleton.seats.seatOf(players, kMe);
      // With the local player as owner, three users and a count-down of 5, this shows the start
      // button and the label "5".
      if (mine >= 0)
        skeleton.start.update(players.getListPlayers()[static_cast<size_t>(mine)]->isRoomOwner(),
                              players.getTotalUsers(), board.getCountDownTime());
    }
  }
  // Ignores the event's text and plans the deal from the board and the nodes' positions, so a
  // board event has to come first to supply the active seats and the turn.
  void onReceivedPrivateCards(const char*) override {
    cards::DealPlan plan;
    plan.cardsPerSeat = kCards;
    plan.activeSeats = board.getTotalActiveUsers();
    // A negative turn index falls back to seat 0, keeping the first target a valid seat.
    plan.firstSeat = std::max(0, board.getTurnIndex());
    plan.nextSeat = [this](int seat) { return board.getNextTurnIndex(seat); };
    plan.deck = deck->getPosition();
    plan.cardWidth = 20;
    // Indexed by seat, so it holds a card back for the local seat 0 too, although the tests only
    // count those of seats 1 and 2.
    plan.badges = backs;
    for (cards::OpenCardNode* slot : hand) plan.handSlots.push_back(slot->getPosition());
    plan.handWidth = 30;
    // Runs when the last card has landed. The loop is stopped before the hand opens, but the deal
    // counts as running until the opening ends and calls finish().
    skeleton.deal.start(plan, [this] {
      skeleton.deal.stopSound();
      std::vector<engine::Vec2> slots;
      for (cards::OpenCardNode* slot : hand) slots.push_back(slot->getPosition());
      skeleton.deal.openHand(
          slots, [this](int) { ++opened; }, [this] { skeleton.deal.finish(); });
    });
  }
  void onRestartNewGame() override { skeleton.restart(); }
  void onReceivedPublicMessage(const char* text) override { skeleton.seats.routeChat(text, players); }
  // The base handler runs first and its result is what the caller gets. The skeleton's answer only
  // decides about the toast: a null text means there is nothing to show.
  bool onReceivedRegisterExit(const char* text) override {
    const bool registered = GameBaseLayer::onReceivedRegisterExit(text);
    if (const char* toast = skeleton.exit.answer(text)) showToasMessage(toast);
    return registered;
  }
  void onSelectEmotion(int) override {}
  void onFinishEditChatMessage(const char*) override {}

  // The local player's cards fly from the hand to the table in 0.3 s.
  void throwMyCards(const std::vector<int>& ids) {
    // beginLocalThrow makes the table busy, which turns touches away through the condition given
    // to listenOn. The landing callback lifts that again, and so does a restart that cuts the
    // flight short.
    skeleton.table.prepareForThrow();
    skeleton.table.beginLocalThrow();
    // All the cards leave from the first slot, whichever slots the ids would occupy in a real
    // hand.
    skeleton.table.throwRow(flights(ids, hand[0]->getPosition(), 1.f), ids.size(), engine::Vec2(300, 300), 20,
                            0.05f, [this] { skeleton.table.endLocalThrow(); });
  }
  // Another seat's cards fly from its card back.
  void throwSeatCards(int seat, const std::vector<int>& ids) {
    // No beginLocalThrow here: another player's cards in flight must not block the local player's
    // touches. The landing is noted in landedSeats instead.
    skeleton.table.prepareForThrow();
    skeleton.table.throwRow(flights(ids, backs[static_cast<size_t>(seat)]->getPosition(), 0.f), ids.size(),
                            engine::Vec2(300, 300), 20, 0.05f, [this, seat] { landedSeats.push_back(seat); });
  }
  // Turns ids into flights in row order: {4, 5} gives card_4.png at index 0 and card_5.png at
  // index 1, each with a flight time of 0.3 s.
  static std::vector<cards::TableCards::Flight> flights(const std::vector<int>& ids, const engine::Vec2& from,
                                                        float scale) {
    std::vector<cards::TableCards::Flight> out;
    for (size_t i = 0; i < ids.size(); ++i)
      out.push_back({"card_" + std::to_string(ids[i]) + ".png", from, scale, i, 0.3f});
    return out;
  }

  // The prefix is put before the commands the skeleton sends, giving for instance "fake.startGame"
  // and "fake.registerToExit".
  cards::RoomSkeleton skeleton{"fake."};
  PlayerManager players;
  cards::CardBoard<FakeSeat> board{kSeats};
  // Filled by init in seat order, so the index is the seat. The nodes are children of the room,
  // which keeps them alive; this list only points at them.
  std::vector<cards::HiddenCardSprite*> backs;
  std::vector<cards::OpenCardNode*> hand;
  engine::Sprite* deck = nullptr;
  int opened = 0;
  std::vector<std::string> clicks;
  std::vector<int> landedSeats;

 protected:
  using Creator = cards::RoomCreator<FakeRoom>;
  // The constructor and init are protected, so the creator needs friendship, and other code has to
  // go through it to obtain a room.
  friend Creator;
  FakeRoom() = default;
  ~FakeRoom() override = default;

  using GameBaseLayer::init;
  // A false result makes the creator drop the room and return null, so callers never receive a
  // half-built one.
  bool init(const std::string& joinJson) {
    if (!GameBaseLayer::init()) return false;
    // Has to come before the seat widgets, which are created from the join.room that this call
    // fills in.
    skeleton.enter(this, this, joinJson, 5);
    for (int i = 0; i < kSeats; ++i) {
      auto* widget = cards::SeatWidget::create<FakeSeatWidget>(skeleton.join.room, i);
      widget->setPosition(100.f + 200.f * static_cast<float>(i), 500.f);
      addChild(widget, 1);
      skeleton.seats.add(widget);
      auto* back = cards::HiddenCardSprite::create();
      back->setPosition(100.f + 200.f * static_cast<float>(i), 400.f);
      back->setVisible(false);
      addChild(back, 1);
      backs.push_back(back);
    }
    for (int j = 0; j < kCards; ++j) {
      auto* slot = cards::OpenCardNode::create(1.f);
      slot->setPosition(200.f + 40.f * static_cast<float>(j), 100.f);
      addChild(slot, 3);
      hand.push_back(slot);
    }
    deck = engine::Sprite::create();
    deck->setPosition(300, 300);
    addChild(deck, 2);
    // Creates the start button, so it must precede the loop below that registers the button for
    // touches.
    skeleton.buildStartWidgets(this);
    // The casts give the braced list a single element type, since the two getters need not return
    // the same class.
    for (engine::Node* button : {static_cast<engine::Node*>(skeleton.header.getBackButton()),
                                 static_cast<engine::Node*>(skeleton.start.getStartButton())})
      skeleton.touches.list().add(button);
    skeleton.touches.listenOn(
        this, typeName(), nullptr,
        [this](engine::Node* node) {
          if (node == skeleton.header.getBackButton()) {
            // The click is noted before the press is handled, so clicks shows whether a touch got
            // through even when the press itself does nothing.
            clicks.push_back("back");
            skeleton.exit.press();
          } else if (node == skeleton.start.getStartButton()) {
            clicks.push_back("start");
            skeleton.start.press();
          }
        },
        [this] { return !skeleton.table.isBusy(); });
    return true;
  }
  void onEnter() override {
    GameBaseLayer::onEnter();
    // Taking charge makes this room GlobalConstant::curGameLayer; onExit gives it back through
    // leave().
    skeleton.takeCharge();
  }
  void onEnterTransitionDidFinish() override {
    GameBaseLayer::onEnterTransitionDidFinish();
    // The name given here is the one reported for screen tracking. It differs from typeName() so
    // that a test can tell which of the two was used.
    skeleton.startRoomPing("FakeRoomScreen");
  }
  void onExitTransitionDidStart() override {
    GameBaseLayer::onExitTransitionDidStart();
    // The deal's loop is stopped as soon as the screen begins to go, without waiting for onExit.
    skeleton.deal.stopSound();
  }
  void onExit() override {
    // Leaves before the base class tears down its side, the reverse of the order in onEnter.
    skeleton.leave();
    GameBaseLayer::onExit();
  }
};

// A room whose init fails on the join text "refuse"; counts the rooms alive.
class ProbeRoom : public GameBaseLayer {
 public:
  // Goes up in the constructor and down in the destructor, so zero means that each room made so
  // far has been deleted.
  static int alive;
  const char* typeName() const override { return "ProbeRoom"; }

 protected:
  friend cards::RoomCreator<ProbeRoom>;
  ProbeRoom() { ++alive; }
  ~ProbeRoom() override { --alive; }
  using GameBaseLayer::init;
  // The base init runs first, so a refused room has already been set up as a layer when it is
  // thrown away.
  bool init(const std::string& joinJson) { return GameBaseLayer::init() && joinJson != "refuse"; }
};
int ProbeRoom::alive = 0;

// Writes a player list in the given order with the local player as owner. Names and chips follow
// from the id: 8 becomes "P8" with 8000 chips.
std::string playersJson(const std::vector<int64_t>& ids) {
  Json::Value list(Json::arrayValue);
  for (int64_t id : ids) {
    Json::Value entry(Json::objectValue);
    entry["state"] = 1;
    entry["isRoomOwner"] = id == kMe;
    entry["userInfo"]["playerId"] = static_cast<Json::Int64>(id);
    entry["userInfo"]["playerName"] = "P" + std::to_string(id);
    entry["userInfo"]["totalChip"] = static_cast<Json::UInt64>(id * 1000);
    list.append(entry);
  }
  Json::Value root(Json::objectValue);
  root["listPlayers"] = list;
  return jsonread::writeStyled(root);
}

// turnSeat is a position in ids as sent, and -1 gives nobody the turn. The count-down is 5 in
// every state, though FakeRoom uses it only in state 0.
std::string boardJson(int state, const std::vector<int64_t>& ids, int turnSeat) {
  Json::Value seats(Json::arrayValue);
  for (size_t i = 0; i < ids.size(); ++i) {
    Json::Value seat(Json::objectValue);
    seat["playerId"] = static_cast<Json::Int64>(ids[i]);
    seat["isTurn"] = static_cast<int>(i) == turnSeat;
    seat["remainTime"] = 20;
    seats.append(seat);
  }
  Json::Value root(Json::objectValue);
  root["state"] = state;
  root["countDownTime"] = 5;
  root["listPlayerCards"] = seats;
  return jsonread::writeStyled(root);
}

using cardroomtest::LobbyStandIn;
using cardroomtest::loopingEffects;

class CardRoomSkeletonTest : public ::testing::Test {
 protected:
  // The order matters: the room type is registered and a lobby is on screen before the
  // configuration and the profile are sent, so that a screen is there to take them and a room
  // opened later finds both.
  void SetUp() override {
    testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
    GlobalConstant::isSoundOn = true;
    roomRegistry().clear();
    // The two false flags are what the registry later answers for leaving the server in the
    // background and for the Tài Xỉu icon.
    roomRegistry().add(kFakeGameType, RoomEntry::of<FakeRoom>("fake.ping", false, false));
    engine::Scene* lobby = engine::Scene::create();
    lobbyLayer = engine::Node::createNode<LobbyStandIn>();
    lobby->addChild(lobbyLayer);
    harness.runScene(lobby);
    harness.step();
    // Offers a single chip room with id 2 at price 500; kJoin names that id, which is how the room
    // learns its price and display name.
    send(57,
         testsupport::packPayload(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản",
        "status":1,"listRooms":[{"id":2,"displayName":"Phòng giả","price":500,"moneyType":0}]}}]})"));
    send(59, R"({"playerId":7,"playerName":"Tôi","totalChip":7000})");
  }
  void TearDown() override {
    // The registry is shared by the whole process, so the entry must go before the next test
    // registers its own.
    roomRegistry().clear();
    testsupport::endScreenTest();
  }
  static constexpr const char* kJoin = R"({"roomName":"Bàn giả","roomTypeId":2,"moneyType":0})";
  // Shows the room and runs a frame so that its entry completes, then clears the bridge; requests
  // found afterwards come from the test's own steps. A test interested in the entry's calls cannot
  // use this.
  FakeRoom* open(const std::string& join = kJoin) {
    engine::Scene* scene = roomRegistry().createScene(kFakeGameType, join);
    EXPECT_NE(scene, nullptr);
    harness.runScene(scene);
    harness.step();
    room = dynamic_cast<FakeRoom*>(scene->getChildren().front());
    bridge.clearCalls();
    return room;
  }
  void send(int id, const std::string& text) { CommonFunction::SendBroadCastGameEvent(id, text.c_str()); }
  std::vector<Json::Value> commands(const std::string& name) const {
    return cardroomtest::roomCommands(bridge, name);
  }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  // Points into the running scene and is not an owner; it must not be used once another scene has
  // replaced the room.
  FakeRoom* room = nullptr;
  GameBaseLayer* lobbyLayer = nullptr;
};

TEST_F(CardRoomSkeletonTest, TheRegistryMakesTheRoomAndAnswersForIt) {
  open();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(roomRegistry().pingCommand(room), "fake.ping");
  EXPECT_FALSE(roomRegistry().leavesServerInBackground(room));
  EXPECT_FALSE(roomRegistry().mayShowTaiXiuIcon(room));
  EXPECT_EQ(room->skeleton.join.room.displayName, "Phòng giả");
  EXPECT_EQ(room->skeleton.join.room.price, 500);
  EXPECT_EQ(harness.findByText("Bàn giả") != nullptr, true);
  EXPECT_EQ(room->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

TEST_F(CardRoomSkeletonTest, SeatsAreBoundOnEveryListAndChatReachesTheSendersSeat) {
  open();
  // The local player is second in {8, 7, 9}, so the seats become 7, 9, 8: the others keep their
  // cyclic order.
  send(62, testsupport::packPayload(playersJson({8, kMe, 9})));
  const auto& widgets = room->skeleton.seats.getWidgets();
  ASSERT_EQ(widgets.size(), 3u);
  EXPECT_EQ(widgets[0]->getShownPlayerId(), kMe);
  EXPECT_EQ(widgets[1]->getShownPlayerId(), 9);
  EXPECT_EQ(widgets[2]->getShownPlayerId(), 8);
  // The id arrives as a string here and must still find player 8, who sits at seat 2 after the
  // rotation.
  send(74, R"({"msgType":1,"emotionId":3,"playerId":"8"})");
  EXPECT_NE(widgets[2]->getChildByTag(cards::SeatWidget::TAG_EMOTION), nullptr);
  // A body that names someone else than the server's stamp is ignored.
  send(74, R"({"msgType":2,"msg":"xin chào","playerId":"9","senderId":8})");
  EXPECT_EQ(widgets[1]->getChildByTag(cards::SeatWidget::TAG_CHAT_BUBBLE), nullptr);
  // A shorter list rebinds seat 1 to the new player and hides seat 2, which has nobody left to
  // show.
  send(62, testsupport::packPayload(playersJson({kMe, 10})));
  EXPECT_EQ(widgets[1]->getShownPlayerId(), 10);
  EXPECT_FALSE(widgets[2]->isVisible());
}

TEST_F(CardRoomSkeletonTest, ThreePlayersCountDownAndTheOwnerStartsWithThePrefix) {
  open();
  send(62, testsupport::packPayload(playersJson({kMe, 8, 9})));
  send(63, testsupport::packPayload(boardJson(0, {kMe, 8, 9}, -1)));
  EXPECT_TRUE(room->skeleton.start.getStartButton()->isVisible());
  EXPECT_EQ(room->skeleton.start.getCountDownLabel()->getString(), "5");
  harness.step();  // the count-down started between frames
  harness.advance(2.f);
  EXPECT_EQ(room->skeleton.start.getCountDown(), 3);
  harness.tapNode(room->skeleton.start.getStartButton());
  // The bridge was cleared on opening and only about two seconds have passed, less than the five
  // before the first ping, so the first recorded request is the start.
  EXPECT_EQ(bridge.callsTo("sendRoomExtensionRequest").front().argsText(), "fake.startGame");
}

TEST_F(CardRoomSkeletonTest, ADealOfThreeSeatsAndFiveCardsOwnsItsLoopingSound) {
  open();
  // Sent before the cards because the deal takes its three active seats and its first seat, 0,
  // from this board.
  send(63, testsupport::packPayload(boardJson(1, {kMe, 8, 9}, 0)));
  send(64, "{}");
  EXPECT_TRUE(room->skeleton.deal.isRunning());
  EXPECT_EQ(loopingEffects(), 1u);
  // 15 steps: the last card leaves at 1.4 s and lands at 1.7 s.
  harness.advance(1.65f);
  // Seats take turns from 0, so the fourteenth card reached seat 1 at 1.6 s and the fifteenth is
  // still on its way to seat 2: 5 + 4 = 9.
  EXPECT_EQ(room->backs[1]->getRemainCards() + room->backs[2]->getRemainCards(), 9);
  EXPECT_EQ(loopingEffects(), 1u);
  // Now 1.85 s in, past the last landing, so the deal's callback has ended the loop.
  harness.advance(0.2f);
  EXPECT_EQ(room->backs[1]->getRemainCards(), 5);
  EXPECT_EQ(room->backs[2]->getRemainCards(), 5);
  EXPECT_EQ(loopingEffects(), 0u);
  harness.advance(1.f);
  // One call for each of the five slots; the deal stops running only after the last of them.
  EXPECT_EQ(room->opened, 5);
  EXPECT_FALSE(room->skeleton.deal.isRunning());

  // A second deal stops the first one's sound; a restart stops the second.
  send(64, "{}");
  send(64, "{}");
  EXPECT_EQ(loopingEffects(), 1u);
  send(66, "");
  EXPECT_EQ(loopingEffects(), 0u);
  EXPECT_FALSE(room->skeleton.deal.isRunning());
  harness.advance(3.f);
  // Still 5 from the first deal: neither the replaced deal nor the restarted one may open the hand
  // later.
  EXPECT_EQ(room->opened, 5);
}

TEST_F(CardRoomSkeletonTest, ARestartWhileMyThrowFliesEmptiesTheTableAndGivesTheTouchesBack) {
  open();
  room->throwMyCards({4, 5});
  EXPECT_TRUE(room->skeleton.table.isBusy());
  ASSERT_EQ(room->skeleton.table.getCurrentRound().size(), 2u);
  // The tap falls into the flight, so it must be dropped, not queued until the table is free.
  harness.tapNode(room->skeleton.header.getBackButton());
  EXPECT_TRUE(room->clicks.empty());
  send(66, "");
  EXPECT_FALSE(room->skeleton.table.isBusy());
  EXPECT_TRUE(room->skeleton.table.getCurrentRound().empty());
  harness.tapNode(room->skeleton.header.getBackButton());
  EXPECT_EQ(room->clicks, std::vector<std::string>{"back"});

  // Another seat's throw cut short never reports its landing.
  room->throwSeatCards(1, {7, 8, 9});
  send(66, "");
  // Well past the 0.3 s flight, so a callback that survived the restart would have fired by now.
  harness.advance(1.f);
  EXPECT_TRUE(room->landedSeats.empty());

  // Throws that land free the touches by themselves, and the round closes grey.
  room->throwSeatCards(2, {10, 11});
  room->throwMyCards({6});
  harness.advance(0.4f);
  EXPECT_FALSE(room->skeleton.table.isBusy());
  EXPECT_EQ(room->landedSeats, std::vector<int>{2});
  const std::vector<engine::RefPtr<engine::Sprite>>& round = room->skeleton.table.getCurrentRound();
  // Both throws belong to one round: two cards of seat 2 first, then the local one, in the order
  // they were thrown.
  ASSERT_EQ(round.size(), 3u);
  // The second of two cards sits at its row offset, while the single card below lies exactly on
  // the centre point.
  EXPECT_EQ(round[1]->getPosition(), cards::TableCards::rowPosition(engine::Vec2(300, 300), 1, 2, 20));
  EXPECT_EQ(round[2]->getPosition(), engine::Vec2(300, 300));
  // Closing moves the three sprites from the current round to the previous ones and tints them.
  room->skeleton.table.closeRound();
  ASSERT_EQ(room->skeleton.table.getPreviousRounds().size(), 3u);
  EXPECT_EQ(room->skeleton.table.getPreviousRounds()[0]->getColor(), engine::Color3B(64, 65, 66));
}

TEST_F(CardRoomSkeletonTest, ExitRegistrationSendsWithThePrefixAndFollowsTheServer) {
  open();
  harness.tapNode(room->skeleton.header.getBackButton());
  // The second tap comes before any answer, so it must send nothing: one request is expected from
  // two taps.
  harness.tapNode(room->skeleton.header.getBackButton());
  auto sent = commands("fake.registerToExit");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["isRegisterExit"], true);
  // The picture changes with the tap itself; the server has not answered yet.
  EXPECT_EQ(room->skeleton.header.getBackButton()->getSpriteFrameName(), "exit_btn_select.png");
  send(83, R"({"isRegisterExit":true})");
  EXPECT_TRUE(room->skeleton.exit.isRegistered());
  EXPECT_NE(harness.findByText("Đăng ký rời phòng thành công"), nullptr);

  // A lost answer: the last confirmed state comes back after the time-out.
  harness.tapNode(room->skeleton.header.getBackButton());
  EXPECT_FALSE(room->skeleton.exit.isRegistered());
  harness.advance(cards::ExitRegistration::kAnswerTimeout + 0.1f);
  EXPECT_FALSE(room->skeleton.exit.isInFlight());
  EXPECT_TRUE(room->skeleton.exit.isRegistered());
  EXPECT_EQ(room->skeleton.header.getBackButton()->getSpriteFrameName(), "exit_btn_select.png");
}

TEST_F(CardRoomSkeletonTest, LeavingStopsTheDealSound) {
  open();
  send(63, testsupport::packPayload(boardJson(1, {kMe, 8}, 0)));
  send(64, "{}");
  // Pressing back merely registers the wish to leave, so the deal and its loop go on until the
  // screen is really replaced.
  harness.tapNode(room->skeleton.header.getBackButton());
  EXPECT_EQ(loopingEffects(), 1u);
  harness.runScene(engine::Scene::create());
  // Far longer than ten cards need, so a leftover deal callback would have had time to start or
  // keep a sound.
  harness.advance(12.f);
  EXPECT_EQ(loopingEffects(), 0u);
}

TEST_F(CardRoomSkeletonTest, AJoinWithoutItsConfigurationStillHasItsHeader) {
  // No configured room has id 99. The room reports the error but init still succeeds, so the
  // header exists and the player has a way back.
  open(R"({"roomName":"Bàn giả","roomTypeId":99})");
  EXPECT_NE(room->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
  EXPECT_TRUE(harness.logContains("showSystemErrorAndLogOut -1 Wrong init game room information"));
  ASSERT_NE(room->skeleton.header.getBackButton(), nullptr);
  EXPECT_FALSE(room->skeleton.join.room.found);
}

TEST_F(CardRoomSkeletonTest, ARoomWhoseInitFailsIsDeletedAndMakesNoScene) {
  EXPECT_EQ(cards::RoomCreator<ProbeRoom>::createScene("refuse"), nullptr);
  EXPECT_EQ(cards::RoomCreator<ProbeRoom>::create("refuse"), nullptr);
  // No frame has run since the two attempts, so the rooms were deleted at once and did not wait
  // for the autorelease pool.
  EXPECT_EQ(ProbeRoom::alive, 0);
  engine::Scene* scene = cards::RoomCreator<ProbeRoom>::createScene("{}");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildren().size(), 1u);
  EXPECT_NE(dynamic_cast<ProbeRoom*>(scene->getChildren().front()), nullptr);
  // The scene owns the autoreleased room: it goes with the scene, once.
  harness.runScene(scene);
  harness.step();
  // Replacing the scene releases the room with it; the count must return to zero, not stay at one.
  harness.runScene(engine::Scene::create());
  harness.step();
  EXPECT_EQ(ProbeRoom::alive, 0);
}

TEST_F(CardRoomSkeletonTest, TheRoomIsInChargeAndPingsOnlyWhileItIsShown) {
  // Opens the room by hand because open() would clear the bridge and with it the tracking call
  // checked below.
  bridge.clearCalls();
  engine::Scene* scene = roomRegistry().createScene(kFakeGameType, kJoin);
  ASSERT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
  room = dynamic_cast<FakeRoom*>(scene->getChildren().front());
  EXPECT_EQ(GlobalConstant::curGameLayer, room);
  const auto screens = bridge.callsTo("updateTrackingScreenViewName");
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].arg(0), "FakeRoomScreen");
  // One line of its own after the base's.
  size_t stepLines = 0;
  for (const std::string& line : harness.logLines())
    if (line.find("FakeRoom::onEnterTransitionDidFinish") != std::string::npos) ++stepLines;
  EXPECT_EQ(stepLines, 2u);
  // Just past the five-second interval, so exactly one ping is due.
  harness.advance(5.1f);
  EXPECT_EQ(commands("fake.ping").size(), 1u);

  harness.runScene(engine::Scene::create());
  harness.step();
  // The empty scene has no game layer to take over, so leaving has to reset the pointer itself.
  EXPECT_EQ(GlobalConstant::curGameLayer, nullptr);
  harness.advance(10.f);
  // Ten more seconds would have brought two further pings had the timer outlived the room.
  EXPECT_EQ(commands("fake.ping").size(), 1u);
}

// The room is never put in a scene, so neither onEnter nor onExit runs and only its destruction
// can give the charge back.
TEST_F(CardRoomSkeletonTest, ARoomThatGoesWhileInChargeGivesTheChargeBackAndLeavesAnotherOne) {
  for (bool mine : {true, false}) {
    FakeRoom* lone = FakeRoom::create(kJoin);
    ASSERT_NE(lone, nullptr);
    // Must come before the step, or the pool would delete the room while the test still needs it.
    lone->retain();
    harness.step();  // the autorelease pool lets go: the retain is the last hold
    // As after an entry whose exit never came.
    GlobalConstant::curGameLayer = mine ? static_cast<GameBaseLayer*>(lone) : lobbyLayer;
    lone->release();
    // Only a pointer to the dying room is reset to null; when the lobby is in charge it has to
    // stay so. The room itself is not touched after the release.
    EXPECT_EQ(GlobalConstant::curGameLayer, mine ? nullptr : lobbyLayer);
  }
}

TEST_F(CardRoomSkeletonTest, AListOrBoardThatDoesNotReadLogsOutAndChangesNothing) {
  struct Case {
    int event;
    const char* handler;
  };
  for (const Case& c :
       {Case{62, "onUpdateGameRoomVariableListPlayer"}, Case{63, "onUpdateGameRoomVariableBoardData"}}) {
    SCOPED_TRACE(c.handler);
    open();
    // Gives a known seating, 7, 9, 8, and the board below three seats in state 0, to compare with
    // after the bad event.
    send(62, testsupport::packPayload(playersJson({8, kMe, 9})));
    send(63, testsupport::packPayload(boardJson(0, {kMe, 8, 9}, -1)));
    ASSERT_EQ(room->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
    // Packed right, but not the record: a list entry or the state of the wrong kind.
    const std::string bad = c.event == 62 ? R"({"listPlayers":[{"state":"one"}]})" : R"({"state":"one"})";
    send(c.event, testsupport::packPayload(bad));
    EXPECT_NE(room->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
    // The log must carry the handler's name and the unpacked JSON, so that the refused data can be
    // read there.
    EXPECT_TRUE(harness.logContains(std::string("FakeRoom::") + c.handler + "\n" + bad));
    EXPECT_TRUE(harness.logContains(std::string("showSystemErrorAndLogOut -1 Wrong ") + c.handler));
    const auto& widgets = room->skeleton.seats.getWidgets();
    // Both stores are checked whichever event was bad: a failed list must not move the seats and a
    // failed board must not lose its records.
    EXPECT_EQ(widgets[0]->getShownPlayerId(), kMe);
    EXPECT_EQ(widgets[1]->getShownPlayerId(), 9);
    EXPECT_EQ(room->board.getListPlayerCards().size(), 3u);
    EXPECT_EQ(room->board.getState(), 0);
  }
  // Text that does not unpack takes the same way.
  open();
  send(62, "not base64 at all");
  EXPECT_NE(room->getChildByTag(TAG_POPUP_MESSAGE), nullptr);
}

}  // namespace
