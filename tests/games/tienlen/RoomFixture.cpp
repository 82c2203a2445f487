#include "games/tienlen/RoomFixture.h"

#include <zlib.h>

#include "core/CommonFunction.h"
#include "core/JsonRead.h"
#include "core/NativeHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "platform/JavaBridge.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace roomtest {

namespace {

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

}  // namespace

void RoomTest::SetUp() {
  testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
  // The factory and the registry are global. Resetting them here keeps hooks installed by one test
  // from running in the next.
  setScreenFactory(ScreenFactory());
  roomRegistry().clear();
  roomRegistry().add(1, TienLenMienNam::TLMNRoomScene::roomEntry());
  harness.runScene(LobbyStandIn::createScene());
  harness.step();
  // The card rooms' configuration and the local player's profile.
  send(57, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản","status":1,
      "listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"minRequire":10000,"moneyType":0}]},
      "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":1,"displayName":"VIP 5.000","price":5000,"moneyType":1}]}}]})"));
  // Id 11 is the local player; outgoing chat carries it as the sender.
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":70})");
}

void RoomTest::TearDown() {
  roomRegistry().clear();
  testsupport::endScreenTest();
}

TienLenMienNam::TLMNRoomScene* RoomTest::openRoom(const std::string& joinJson) {
  engine::Scene* scene = TienLenMienNam::TLMNRoomScene::createScene(joinJson);
  EXPECT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
  // The cast is unchecked and relies on the room being the scene's first child.
  room = static_cast<TienLenMienNam::TLMNRoomScene*>(scene->getChildren().front());
  // Drops what the room sent while opening, so counts in a test start at zero. A test about entry
  // calls has to build the scene itself.
  bridge.clearCalls();
  return room;
}

void RoomTest::send(int eventId, const std::string& text) {
  // The text is passed as a C string and ends at its first zero byte, so compressed data has to be
  // encoded as text first.
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

void RoomTest::seatFourPlayers() {
  // The list order is the seat order: player 22 gets seat 1, 33 seat 2 and 44 seat 3. The local
  // player is the owner.
  sendPlayers({{kMe, "Tôi", 1, true, 3, 50000},
               {22, "Hai", 1, false, 1, 1000},
               {33, "Ba", 1, false, 2, 2000},
               {44, "Bốn", 1, false, 4, 3000}});
}

std::vector<Json::Value> RoomTest::commands(const std::string& command) const {
  return cardroomtest::roomCommands(bridge, command);
}

size_t RoomTest::countCommands(const std::string& command) const {
  return cardroomtest::countRoomCommands(bridge, command);
}

bool RoomTest::showsText(const std::string& text) const {
  return harness.findByText(text) != nullptr;
}

bool RoomTest::systemErrorShown() const {
  // Finds the popup by its tag, whatever its text, and answers false while no room is open.
  return room && room->getChildByTag(TAG_POPUP_MESSAGE) != nullptr;
}

}  // namespace roomtest
