// The Bầu Cua room list the base screen holds: the rebuild from each room-states document,
// the lookup by money type and room id, and the registration through which the base
// screen's room-states event rebuilds it before the Bầu Cua lobby opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "core/JsonRead.h"
#include "engine/Scene.h"
#include "framework/GameBaseLayer.h"
#include "framework/ScreenFactory.h"
#include "games/baucua/BauCuaRoomList.h"
#include "model/RoomConfig.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace BauCua {
namespace {

Json::Value document(const std::string& text) {
  Json::Value root;
  EXPECT_TRUE(jsonread::parse(text, root)) << text;
  return root;
}

// Rebuilds the list directly, without an event or a running engine. The document is kept in a
// named value for the call.
void reload(const std::string& text) {
  Json::Value root = document(text);
  reloadListBauCuaRoomInfo(root);
}

// Each room in the test documents has its own banker name, so this list shows which rooms are held
// and in what order.
std::vector<std::string> bankers() {
  std::vector<std::string> names;
  for (const BauCuaRoomInfo* room : getListBauCuaRoomInfo()) names.push_back(room->getZuboPlayerName());
  return names;
}

// A and B share id 7 and differ only in money type, and C has no room type at all. The lookup
// tests depend on all three.
const char* const kThreeRooms = R"({"gameType": 8, "listRoomInfos": [
  {"zuboPlayerName": "A", "roomConfig": {"id": 7, "moneyType": 0}},
  {"zuboPlayerName": "B", "roomConfig": {"id": 7, "moneyType": 1}},
  {"zuboPlayerName": "C"}]})";

class RoomListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The room list belongs to the base layer's static state and would otherwise carry over from
    // one test to the next.
    GameBaseLayer::resetLoginStateForTesting();
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed; a later log line would otherwise write to a dead string.
    platform::setLogSink(
        [this](platform::LogPriority, const std::string&, const std::string& line) { log += line; });
  }
  void TearDown() override {
    platform::resetLogSink();
    GameBaseLayer::resetLoginStateForTesting();
  }
  std::string log;
};

TEST_F(RoomListTest, EachRebuildReplacesTheListInTheServersOrder) {
  reload(kThreeRooms);
  EXPECT_EQ(bankers(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(GameBaseLayer::getListBauCuaRoomInfo()->size(), 3u);
  // A null element is kept as a room with default values, hence the empty banker name. Only an
  // element that fails to read is left out.
  reload(R"({"listRoomInfos": [{"zuboPlayerName": "D"}, null]})");
  EXPECT_EQ(bankers(), (std::vector<std::string>{"D", ""}));
}

TEST_F(RoomListTest, NoArrayLeavesTheListEmpty) {
  const char* const texts[] = {R"({"gameType": 8})",
                               R"({"listRoomInfos": null})",
                               R"({"listRoomInfos": {}})",
                               R"({"listRoomInfos": "rooms"})",
                               "[]",
                               "null"};
  for (const char* text : texts) {
    // The list is filled first, so its being empty afterwards is the work of the second reload. A
    // document without an array clears the list instead of keeping the old rooms.
    reload(kThreeRooms);
    reload(text);
    EXPECT_TRUE(GameBaseLayer::getListBauCuaRoomInfo()->empty()) << text;
  }
}

TEST_F(RoomListTest, ARoomThatDoesNotReadIsLeftOutWithALogLine) {
  // "much" is no amount and 5 is no object, so both are dropped while A and D stay. One bad room
  // must not stop the reading of those after it.
  reload(R"({"listRoomInfos": [{"zuboPlayerName": "A"}, {"zuboPlayerName": "B", "zuboMoney": "much"}, 5,
    {"zuboPlayerName": "D", "roomConfig": {"id": 3, "moneyType": 1}}]})");
  EXPECT_EQ(bankers(), (std::vector<std::string>{"A", "D"}));
  EXPECT_NE(log.find("reloadListBauCuaRoomInfo"), std::string::npos);
  // D is looked up as well, which shows that a room after the dropped ones can be found and not
  // just listed.
  EXPECT_NE(getBauCuaRoomInfo(MONEY_TYPE_ZUBO, 3), nullptr);
}

TEST_F(RoomListTest, LookupByMoneyTypeAndId) {
  reload(kThreeRooms);
  const BauCuaRoomInfo* premium = getBauCuaRoomInfo(MONEY_TYPE_ZUBO, 7);
  ASSERT_NE(premium, nullptr);
  EXPECT_EQ(premium->getZuboPlayerName(), "B");
  ASSERT_NE(getBauCuaRoomInfo(MONEY_TYPE_CHIP, 7), nullptr);
  EXPECT_EQ(getBauCuaRoomInfo(MONEY_TYPE_CHIP, 7)->getZuboPlayerName(), "A");
  // The money type exists but the id does not; the next line turns this round. Both parts have to
  // match, and a miss gives null.
  EXPECT_EQ(getBauCuaRoomInfo(MONEY_TYPE_ZUBO, 8), nullptr);
  EXPECT_EQ(getBauCuaRoomInfo(2, 7), nullptr);
  // The room without a room type matches nothing, not even the defaults.
  EXPECT_EQ(getBauCuaRoomInfo(0, -1), nullptr);
}

// Equal pairs of money type and id are not merged. The search goes in list order and stops at the
// first match.
TEST_F(RoomListTest, TheFirstOfTwoEqualRoomsIsFound) {
  reload(R"({"listRoomInfos": [{"zuboPlayerName": "first", "roomConfig": {"id": 2, "moneyType": 1}},
    {"zuboPlayerName": "second", "roomConfig": {"id": 2, "moneyType": 1}}]})");
  ASSERT_NE(getBauCuaRoomInfo(1, 2), nullptr);
  EXPECT_EQ(getBauCuaRoomInfo(1, 2)->getZuboPlayerName(), "first");
}

TEST_F(RoomListTest, LogOutEmptiesTheList) {
  reload(kThreeRooms);
  // Logging out has to clear the rooms too, or the next user would see the previous one's list.
  GameBaseLayer::clearUserInfo();
  EXPECT_TRUE(getListBauCuaRoomInfo().empty());
  EXPECT_EQ(getBauCuaRoomInfo(1, 7), nullptr);
}

TEST_F(RoomListTest, RegistrationFillsOnlyTheRebuildSlot) {
  ScreenFactory factory;
  bool lobbyKept = false;
  // This slot is filled before the registration runs, so an overwritten factory would show.
  // Returning null is enough, since the scene is never shown.
  factory.createBauCuaLobbyScene = [&]() -> engine::Scene* {
    lobbyKept = true;
    return nullptr;
  };
  registerBauCuaRoomList(factory);
  // Checked with ASSERT because calling an empty std::function throws.
  ASSERT_TRUE(static_cast<bool>(factory.reloadListBauCuaRoomInfo));
  Json::Value root = document(kThreeRooms);
  factory.reloadListBauCuaRoomInfo(root);
  EXPECT_EQ(bankers(), (std::vector<std::string>{"A", "B", "C"}));
  factory.createBauCuaLobbyScene();
  EXPECT_TRUE(lobbyKept);
}

// ---- Through the base screen's room-states event ------------------------------------------

// A plain screen that takes the log-in events.
class LobbyStandIn : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<LobbyStandIn>());
    return scene;
  }
  const char* typeName() const override { return "LobbyStandIn"; }
};

class RoomStatesEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
    ScreenFactory factory;
    registerBauCuaRoomList(factory);
    // The lobby sees the list as it stands when it is created.
    factory.createBauCuaLobbyScene = [this]() -> engine::Scene* {
      // The names are copied inside the factory call. If the rebuild came after the lobby was
      // created, the test would see the old list here.
      roomsSeenByLobby = bankers();
      ++lobbiesOpened;
      return LobbyStandIn::createScene();
    };
    setScreenFactory(factory);
    harness.runScene(LobbyStandIn::createScene());
    harness.step();
    send(GAME_EVENT_INIT_INFO, testsupport::packPayload(R"({"listGames": [{"gameType": 8, "status": 1}]})"));
  }
  void TearDown() override { testsupport::endScreenTest(); }

  // Takes the same broadcast route as a real event, so the base screen handles it and calls the
  // registered rebuild.
  static void send(int eventId, const std::string& text) {
    CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
  }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  std::vector<std::string> roomsSeenByLobby;
  int lobbiesOpened = 0;
};

TEST_F(RoomStatesEventTest, EveryBauCuaRoomStatesEventRebuildsTheListBeforeTheLobbyOpens) {
  send(GAME_EVENT_ROOM_STATES, testsupport::packPayload(kThreeRooms));
  EXPECT_EQ(lobbiesOpened, 1);
  EXPECT_EQ(roomsSeenByLobby, (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_NE(getBauCuaRoomInfo(MONEY_TYPE_ZUBO, 7), nullptr);

  harness.advance(1.f);  // the fade to the new lobby
  send(GAME_EVENT_ROOM_STATES,
       testsupport::packPayload(R"({"gameType": 8, "listRoomInfos": [{"zuboPlayerName": "E"}]})"));
  EXPECT_EQ(lobbiesOpened, 2);
  // The second event has only E, so A, B and C must be gone; the lookup below confirms that the
  // old premium room is no longer found.
  EXPECT_EQ(roomsSeenByLobby, (std::vector<std::string>{"E"}));
  EXPECT_EQ(getBauCuaRoomInfo(MONEY_TYPE_ZUBO, 7), nullptr);
}

TEST_F(RoomStatesEventTest, RoomStatesOfAnotherGameLeaveTheListAlone) {
  send(GAME_EVENT_ROOM_STATES, testsupport::packPayload(kThreeRooms));
  harness.advance(1.f);
  // The list in this event is empty on purpose: if another game's event also ran the rebuild, the
  // three rooms would disappear.
  send(GAME_EVENT_ROOM_STATES, testsupport::packPayload(R"({"gameType": 1, "listRoomInfos": []})"));
  EXPECT_EQ(bankers(), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace BauCua
