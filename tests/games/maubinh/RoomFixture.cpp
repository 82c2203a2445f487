#include "RoomFixture.h"

#include "core/CommonFunction.h"
#include "core/JsonRead.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "games/maubinh/MBPlayingLayer.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace mbroom {

std::string pack(const std::string& text) {
  return testsupport::packPayload(text);
}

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

Json::Value cardArray(const std::vector<int>& ids) {
  Json::Value list(Json::arrayValue);
  for (int id : ids) {
    Json::Value card(Json::objectValue);
    card["id"] = id;
    list.append(card);
  }
  return list;
}

}  // namespace

std::string boardJson(const BoardSpec& board) {
  Json::Value root(Json::objectValue);
  root["state"] = board.state;
  root["countDownTime"] = board.countDownTime;
  root["isReconnect"] = board.reconnect;
  root["listLatestPlayingCards"] = cardArray(board.latestCards);
  Json::Value seats(Json::arrayValue);
  for (const SeatSpec& spec : board.seats) {
    Json::Value seat(Json::objectValue);
    seat["playerId"] = static_cast<Json::Int64>(spec.playerId);
    seat["cardAction"] = spec.cardAction;
    seat["isTurn"] = spec.turn;
    seat["remainTime"] = spec.remainTime;
    seat["loadPercent"] = spec.loadPercent;
    seat["isSpectator"] = spec.spectator;
    seat["moneyAdd"] = spec.moneyAdd;
    seat["perfectType"] = spec.perfectType;
    seat["listActionCards"] = Json::Value(Json::arrayValue);
    seats.append(seat);
  }
  root["listPlayerCards"] = seats;
  return jsonread::writeStyled(root);
}

std::string playersJson(const std::vector<PlayerSpec>& players) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  for (const PlayerSpec& spec : players) {
    Json::Value entry(Json::objectValue);
    if (spec.playerId == 0) {
      entry["state"] = -1;
    } else {
      entry["state"] = 1;
      entry["isRoomOwner"] = spec.owner;
      entry["userInfo"]["playerId"] = static_cast<Json::Int64>(spec.playerId);
      entry["userInfo"]["playerName"] = spec.name;
      entry["userInfo"]["totalChip"] = 5000;
    }
    list.append(entry);
  }
  root["listPlayers"] = list;
  return jsonread::writeStyled(root);
}

std::string privateCardsJson(const std::vector<int>& ids, bool initCard) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  for (int id : ids) {
    Json::Value card(Json::objectValue);
    card["id"] = id;
    if (initCard) card["isNew"] = 1;
    list.append(card);
  }
  root["privateCards"] = list;
  root["isInitCard"] = initCard;
  return jsonread::writeStyled(root);
}

std::vector<int> thirteenCards(int first) {
  std::vector<int> ids;
  for (int i = 0; i < 13; ++i) ids.push_back((first + i) % 52);
  return ids;
}

void RoomTest::SetUp() {
  testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
  setScreenFactory(ScreenFactory());
  roomRegistry().clear();
  roomRegistry().add(3, MauBinh::MBRoomScene::roomEntry());
  harness.runScene(LobbyStandIn::createScene());
  harness.step();
  send(57, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản","status":1,
      "listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"minRequire":10000,"moneyType":0}]},
      "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":1,"displayName":"VIP 5.000","price":5000,"moneyType":1}]}}]})"));
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":70})");
}

void RoomTest::TearDown() {
  roomRegistry().clear();
  testsupport::endScreenTest();
}

MauBinh::MBRoomScene* RoomTest::openRoom(const std::string& joinJson) {
  engine::Scene* scene = MauBinh::MBRoomScene::createScene(joinJson);
  EXPECT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
  room = static_cast<MauBinh::MBRoomScene*>(scene->getChildren().front());
  bridge.clearCalls();
  return room;
}

void RoomTest::send(int eventId, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

void RoomTest::seatFourPlayers() {
  sendPlayers({{kMe, "Tôi", true}, {22, "Hai"}, {33, "Ba"}, {44, "Bốn"}});
}

void RoomTest::startGame(const BoardSpec& board) {
  openRoom();
  seatFourPlayers();
  sendBoard(board);  // only marks the start
  bridge.clearCalls();
}

void RoomTest::deal(const std::vector<int>& hand, int activeSeats) {
  send(64, privateCardsJson(hand, true));
  harness.step();
  harness.advance(1.3f * static_cast<float>(activeSeats) + 0.3f);
}

std::vector<Json::Value> RoomTest::commands(const std::string& command) const {
  std::vector<Json::Value> out;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) != command) continue;
    Json::Value value;
    if (call.args.size() > 1) jsonread::parse(call.arg(1), value);
    out.push_back(value);
  }
  return out;
}

size_t RoomTest::countCommands(const std::string& command) const {
  size_t n = 0;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest"))
    if (call.arg(0) == command) ++n;
  return n;
}

bool RoomTest::showsText(const std::string& text) const {
  return harness.findByText(text) != nullptr;
}

bool RoomTest::systemErrorShown() const {
  return room && room->getChildByTag(TAG_POPUP_MESSAGE) != nullptr;
}

int RoomTest::overlayCount() const {
  int n = 0;
  for (engine::Node* child : room->getChildren())
    if (dynamic_cast<MauBinh::MBPlayingLayer*>(child)) ++n;
  return n;
}

}  // namespace mbroom
