#pragma once
// The fixture every card room's tests start from: a booted engine with the recording Java
// bridge and placeholder pictures, the room's registry entry, and a logged-in player (id 11)
// whose game settings hold the chip room 1 of the card rooms. A game's fixture derives from it
// with a description of its table and adds only its own board builders:
//   struct Table { using Room = ...; static constexpr int kGameType = ...;
//                  static std::string joinText(); };
// Header only: each game's test executable includes it.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/EffectSprite.h"
#include "games/cards/RoomEvents.h"
#include "model/Card.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/ScreenTestState.h"

namespace cardroomtest {

constexpr int64_t kMe = 11;

// The events a card room receives, as the server numbers them.
constexpr int kPlayersEvent = 62;
constexpr int kBoardEvent = 63;
constexpr int kPrivateCardsEvent = 64;

// A plain screen that takes the log-in events before the room exists.
class LobbyStandIn : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<LobbyStandIn>());
    return scene;
  }
  const char* typeName() const override { return "LobbyStandIn"; }
};

// The looping sounds playing now.
inline size_t loopingEffects() {
  return engine::AudioEngine::getInstance()->getPlayingEffects().size();
}

// The JSON of a literal the test writes, which must parse.
inline Json::Value json(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(jsonread::parse(text, value)) << text;
  return value;
}

template <class Table>
class CardRoomTest : public ::testing::Test {
 protected:
  using Room = typename Table::Room;

  void SetUp() override {
    testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
    setScreenFactory(ScreenFactory());
    roomRegistry().clear();
    roomRegistry().add(Table::kGameType, Room::roomEntry());
    harness.runScene(LobbyStandIn::createScene());
    harness.step();
    // The card rooms' configuration and the local player's profile.
    send(57, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản","status":1,
      "listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"minRequire":10000,"moneyType":0}]},
      "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":1,"displayName":"VIP 5.000","price":5000,"moneyType":1}]}}]})"));
    send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":70})");
  }
  void TearDown() override {
    roomRegistry().clear();
    testsupport::endScreenTest();
  }

  // The join text of the table's chip room 1.
  static std::string defaultJoin() { return Table::joinText(); }
  // Builds and runs the room for the join text, lets its entry finish and forgets the calls
  // the entry made.
  Room* openRoom(const std::string& joinJson = defaultJoin()) {
    engine::Scene* scene = Room::createScene(joinJson);
    EXPECT_NE(scene, nullptr);
    harness.runScene(scene);
    harness.step();
    room = dynamic_cast<Room*>(scene->getChildren().front());
    bridge.clearCalls();
    return room;
  }

  void send(int eventId, const std::string& text) {
    CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
  }
  // The board data and the player list go out packed, as the server sends them.
  void sendBoardText(const std::string& boardText) { send(kBoardEvent, pack(boardText)); }
  void sendPlayersText(const std::string& playersText) { send(kPlayersEvent, pack(playersText)); }
  // The first running board only marks the start; the hand is dealt and the board shown again.
  void playFirstBoard(const std::string& boardText, const std::string& privateCardsText) {
    sendBoardText(boardText);
    send(kPrivateCardsEvent, privateCardsText);
    sendBoardText(boardText);
  }

  // The parameters of every room request with that command, parsed back.
  std::vector<Json::Value> commands(const std::string& command) const {
    return roomCommands(bridge, command);
  }
  size_t countCommands(const std::string& command) const { return countRoomCommands(bridge, command); }
  // True when a node of the scene shows exactly this text.
  bool showsText(const std::string& text) const { return harness.findByText(text) != nullptr; }
  bool systemErrorShown() const { return room && room->getChildByTag(TAG_POPUP_MESSAGE) != nullptr; }

  // Taps the hand card of that id at its own visible part (the cards of a row overlap).
  void tapCard(int id) {
    engine::Node* point = harness.findByName("card_" + std::to_string(id));
    ASSERT_NE(point, nullptr) << id;
    harness.tapNode(point);
  }
  void selectCards(const std::vector<int>& ids) {
    auto* hand = room->getPrivateCardManager();
    for (int id : ids) hand->getSlot(hand->getOpenCardNode(id)).setIsSelected(true);
  }
  std::vector<int> selectedIds() const {
    std::vector<int> ids;
    for (const Card* c : room->getPrivateCardManager()->getSelectedCards()) ids.push_back(c->getCardId());
    return ids;
  }

  // Runs frames until `seconds` have passed since the last mark (an event sent by the test).
  void runTo(float seconds) {
    const int target = testsupport::EngineHarness::framesFor(seconds) + 1;
    for (; frames < target; ++frames) harness.step();
  }
  void mark() { frames = 0; }
  // The effects on screen.
  std::vector<EffectSprite*> effects() const {
    std::vector<EffectSprite*> out;
    for (engine::Node* n :
         harness.findAll([](const engine::Node*node,
                            const void*) { return dynamic_cast<const EffectSprite*>(node) != nullptr; },
                         nullptr))
      out.push_back(static_cast<EffectSprite*>(n));
    return out;
  }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  Room* room = nullptr;
  int frames = 0;  // since the last mark
};

// The players a shedding room seats in its tests, the local player first and owner.
inline std::vector<PlayerSpec> tablePlayers(size_t count) {
  std::vector<PlayerSpec> players = {{kMe, "Tôi", 1, true, 3, 50000},
                                     {22, "Hai", 1, false, 1, 1000},
                                     {33, "Ba", 1, false, 2, 2000},
                                     {44, "Bốn", 1, false, 4, 3000},
                                     {55, "Năm", 1, false, 5, 4000}};
  players.resize(count);
  return players;
}

// A shedding room (its board data the card rooms' board with a full hand of HandSize cards)
// whose tests seat Players players.
template <class Table, int HandSize, size_t Players>
class SheddingRoomTest : public CardRoomTest<Table> {
 protected:
  static std::string boardJson(const BoardSpec& board) { return cardroomtest::boardJson(board, HandSize); }
  void sendBoard(const BoardSpec& board) { this->sendBoardText(boardJson(board)); }
  void sendPlayers(const std::vector<PlayerSpec>& players) { this->sendPlayersText(playersJson(players)); }
  void seatPlayers() { sendPlayers(tablePlayers(Players)); }
  // The cards the other seats' badges count.
  int badgeTotal() const {
    int total = 0;
    for (size_t i = 1; i < Players; ++i)
      total += this->room->getHiddenCardSprite(static_cast<int>(i))->getRemainCards();
    return total;
  }
  // A started game: players seated, the first running board seen, the hand held.
  void startGame(const std::vector<int>& hand, const BoardSpec& board) {
    this->openRoom();
    seatPlayers();
    this->playFirstBoard(boardJson(board), privateCardsJson(hand, false));
    this->bridge.clearCalls();
  }
};

}  // namespace cardroomtest
