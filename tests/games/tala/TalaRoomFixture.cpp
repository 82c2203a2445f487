#include "TalaRoomFixture.h"

#include <sstream>

#include "TaLaCardText.h"
#include "core/CommonFunction.h"
#include "core/JsonRead.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace talaroom {

std::string pack(const std::string& text) {
  return testsupport::packPayload(text);
}

int id(const std::string& token) {
  return talatext::cardId(token);
}

namespace {

class LobbyStandIn : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<LobbyStandIn>());
    return scene;
  }
  const char* typeName() const override { return "LobbyStandIn"; }
};

Json::Value cardArray(const std::string& text, float movingTime = -1.f) {
  Json::Value list(Json::arrayValue);
  std::istringstream in(text);
  for (std::string token; in >> token;) {
    Json::Value card(Json::objectValue);
    card["id"] = talatext::cardId(token);
    if (token.back() == '*') card["isScoreCard"] = true;
    if (movingTime >= 0) card["movingTime"] = movingTime;
    list.append(card);
  }
  return list;
}

Json::Value cardSets(const std::vector<std::string>& sets, float movingTime = -1.f) {
  Json::Value list(Json::arrayValue);
  for (const std::string& set : sets) list.append(cardArray(set, movingTime));
  return list;
}

}  // namespace

std::string boardJson(const BoardSpec& board) {
  Json::Value root(Json::objectValue);
  root["state"] = board.state;
  root["countDownTime"] = board.countDownTime;
  root["isReconnect"] = board.reconnect;
  root["cardRemainCounter"] = board.remainCards;
  Json::Value seats(Json::arrayValue);
  for (const SeatSpec& spec : board.seats) {
    Json::Value seat(Json::objectValue);
    seat["playerId"] = static_cast<Json::Int64>(spec.playerId);
    seat["cardAction"] = spec.cardAction;
    seat["isTurn"] = spec.turn;
    seat["remainTime"] = spec.remainTime;
    seat["loadPercent"] = 100;
    seat["isSpectator"] = spec.spectator;
    seat["moneyAdd"] = spec.moneyAdd;
    seat["rank"] = spec.rank;
    seat["listThrowCards"] = cardArray(spec.throwCards);
    seat["listScoreCards"] = cardArray(spec.scoreCards);
    seat["listWinCardSets"] = cardSets(spec.winCardSets);
    seat["listActionCards"] = cardSets(spec.actionCards, spec.movingTime);
    seat["listDustCards"] = cardArray(spec.dustCards);
    seat["cardActionData"] = spec.cardActionData;
    seat["compensationUserId"] = static_cast<Json::Int64>(spec.compensationUserId);
    seats.append(seat);
  }
  root["listPlayerCards"] = seats;
  return jsonread::writeStyled(root);
}

std::string privateCardsJson(const std::string& cards, bool init) {
  Json::Value root(Json::objectValue);
  Json::Value list = cardArray(cards);
  if (init)
    for (Json::Value& card : list) card["isNew"] = 1;
  root["privateCards"] = list;
  root["isInitCard"] = init;
  return jsonread::writeStyled(root);
}

void TalaRoomTest::SetUp() {
  testsupport::beginScreenTest(bridge, 1700000000, engine::Size(60, 84));
  setScreenFactory(ScreenFactory());
  roomRegistry().clear();
  roomRegistry().add(0, TaLa::TalaRoomScene::roomEntry());
  harness.runScene(LobbyStandIn::createScene());
  harness.step();
  send(57, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản","status":1,
      "listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"minRequire":10000,"moneyType":0}]},
      "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":1,"displayName":"VIP 5.000","price":5000,"moneyType":1}]}}]})"));
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":70})");
}

void TalaRoomTest::TearDown() {
  roomRegistry().clear();
  testsupport::endScreenTest();
}

TaLa::TalaRoomScene* TalaRoomTest::openRoom(const std::string& joinJson) {
  engine::Scene* scene = TaLa::TalaRoomScene::createScene(joinJson);
  EXPECT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
  room = static_cast<TaLa::TalaRoomScene*>(scene->getChildren().front());
  bridge.clearCalls();
  return room;
}

void TalaRoomTest::send(int eventId, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

void TalaRoomTest::seatFourPlayers() {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  const std::vector<std::pair<int64_t, std::string>> players = {
      {kMe, "Tôi"}, {22, "Hai"}, {33, "Ba"}, {44, "Bốn"}};
  for (const auto& player : players) {
    Json::Value entry(Json::objectValue);
    entry["state"] = 1;
    entry["isRoomOwner"] = player.first == kMe;
    Json::Value user(Json::objectValue);
    user["playerId"] = static_cast<Json::Int64>(player.first);
    user["playerName"] = player.second;
    user["totalChip"] = 1000;
    entry["userInfo"] = user;
    list.append(entry);
  }
  root["listPlayers"] = list;
  send(62, pack(jsonread::writeStyled(root)));
}

void TalaRoomTest::startGame(const std::string& hand, const BoardSpec& board) {
  openRoom();
  seatFourPlayers();
  sendBoard(board);  // only marks the start
  send(64, privateCardsJson(hand, false));
  sendBoard(board);
  harness.advance(0.5f);
  bridge.clearCalls();
}

void TalaRoomTest::tapCard(const std::string& token) {
  engine::Node* card = harness.findByName("card_" + std::to_string(talatext::cardId(token)));
  ASSERT_NE(card, nullptr) << token;
  harness.tapNode(card);
}

std::vector<Json::Value> TalaRoomTest::commands(const std::string& command) const {
  std::vector<Json::Value> out;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) != command) continue;
    Json::Value value;
    if (call.args.size() > 1) jsonread::parse(call.arg(1), value);
    out.push_back(value);
  }
  return out;
}

size_t TalaRoomTest::countCommands(const std::string& command) const {
  size_t n = 0;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest"))
    if (call.arg(0) == command) ++n;
  return n;
}

bool TalaRoomTest::showsText(const std::string& text) const {
  return harness.findByText(text) != nullptr;
}

bool TalaRoomTest::systemErrorShown() const {
  return room && room->getChildByTag(TAG_POPUP_MESSAGE) != nullptr;
}

std::string TalaRoomTest::selected() const {
  return talatext::names(room->getPrivateCardManager()->getSelectedCards());
}

}  // namespace talaroom
