#include "games/sam/RoomFixture.h"

#include "core/CommonFunction.h"
#include "core/JsonRead.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace samroom {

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

void SamRoomTest::SetUp() {
  testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
  setScreenFactory(ScreenFactory());
  roomRegistry().clear();
  roomRegistry().add(5, Sam::SamRoomScene::roomEntry());
  harness.runScene(LobbyStandIn::createScene());
  harness.step();
  // The card rooms' configuration and the local player's profile.
  send(57, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản","status":1,
      "listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"minRequire":10000,"moneyType":0}]},
      "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":1,"displayName":"VIP 5.000","price":5000,"moneyType":1}]}}]})"));
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":70})");
}

void SamRoomTest::TearDown() {
  roomRegistry().clear();
  testsupport::endScreenTest();
}

Sam::SamRoomScene* SamRoomTest::openRoom(const std::string& joinJson) {
  engine::Scene* scene = roomRegistry().createScene(5, joinJson);
  EXPECT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
  // The room is looked up as the scene's first child; a first child of another type would leave
  // room null.
  room = dynamic_cast<Sam::SamRoomScene*>(scene->getChildren().front());
  // Calls made while the room opens are dropped, so the command helpers count only what the test
  // itself causes.
  bridge.clearCalls();
  return room;
}

void SamRoomTest::send(int eventId, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

void SamRoomTest::seatFivePlayers() {
  sendPlayers({{kMe, "Tôi", 1, true, 3, 50000},
               {22, "Hai", 1, false, 1, 1000},
               {33, "Ba", 1, false, 2, 2000},
               {44, "Bốn", 1, false, 4, 3000},
               {55, "Năm", 1, false, 5, 4000}});
}

std::vector<Json::Value> SamRoomTest::commands(const std::string& command) const {
  return cardroomtest::roomCommands(bridge, command);
}

size_t SamRoomTest::countCommands(const std::string& command) const {
  return cardroomtest::countRoomCommands(bridge, command);
}

bool SamRoomTest::showsText(const std::string& text) const {
  return harness.findByText(text) != nullptr;
}

bool SamRoomTest::systemErrorShown() const {
  // Before openRoom there may be no room, which counts as no error shown.
  return room && room->getChildByTag(TAG_POPUP_MESSAGE) != nullptr;
}

}  // namespace samroom
