#include "games/sam/RoomFixture.h"

#include "core/CommonFunction.h"
#include "core/JsonRead.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace samroom {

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

Json::Value cardArray(const std::vector<int>& ids, float movingTime = -1.f) {
  Json::Value list(Json::arrayValue);
  for (int id : ids) {
    Json::Value card(Json::objectValue);
    card["id"] = id;
    if (movingTime >= 0) card["movingTime"] = movingTime;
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
  root["latestCardSetType"] = board.latestCardSetType;
  root["latestPlayerIndex"] = static_cast<Json::Int64>(board.latestPlayerId);
  Json::Value seats(Json::arrayValue);
  for (const SeatSpec& spec : board.seats) {
    Json::Value seat(Json::objectValue);
    seat["playerId"] = static_cast<Json::Int64>(spec.playerId);
    seat["cardAction"] = spec.cardAction;
    seat["isTurn"] = spec.turn;
    seat["remainTime"] = spec.remainTime;
    seat["loadPercent"] = spec.loadPercent;
    seat["isSpectator"] = spec.spectator;
    seat["isIgnoredTurn"] = spec.ignoredTurn;
    seat["remainCard"] = spec.remainCard;
    seat["isSamAnnouncement"] = spec.samAnnouncement;
    seat["is2Ending"] = spec.twoEnding;
    seat["moneyAdd"] = spec.moneyAdd;
    seat["rank"] = spec.rank;
    seat["exp"] = spec.exp;
    seat["perfectType"] = spec.perfectType;
    seat["listDustCards"] = cardArray(spec.dustCards);
    Json::Value sets(Json::arrayValue);
    for (const auto& set : spec.actionCards) sets.append(cardArray(set, spec.movingTime));
    seat["listActionCards"] = sets;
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
      entry["state"] = spec.state;
      entry["isRoomOwner"] = spec.owner;
      Json::Value user(Json::objectValue);
      user["playerId"] = static_cast<Json::Int64>(spec.playerId);
      user["playerName"] = spec.name;
      user["avatarId"] = spec.avatarId;
      user["totalChip"] = static_cast<Json::UInt64>(spec.chip);
      entry["userInfo"] = user;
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
  room = dynamic_cast<Sam::SamRoomScene*>(scene->getChildren().front());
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
  std::vector<Json::Value> out;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) != command) continue;
    Json::Value value;
    if (call.args.size() > 1) jsonread::parse(call.arg(1), value);
    out.push_back(value);
  }
  return out;
}

size_t SamRoomTest::countCommands(const std::string& command) const {
  size_t n = 0;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest"))
    if (call.arg(0) == command) ++n;
  return n;
}

bool SamRoomTest::showsText(const std::string& text) const {
  return harness.findByText(text) != nullptr;
}

bool SamRoomTest::systemErrorShown() const {
  return room && room->getChildByTag(TAG_POPUP_MESSAGE) != nullptr;
}

}  // namespace samroom
