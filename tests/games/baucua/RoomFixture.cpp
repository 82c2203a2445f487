#include "games/baucua/RoomFixture.h"

#include "core/CommonFunction.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "games/baucua/BauCuaRoomList.h"
#include "games/baucua/RoomPictures.h"
#include "model/PublicUserProfile.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace BauCua {
namespace roomtest {

namespace {

// A plain screen that takes the log-in events before the room exists.
class StandIn : public GameBaseLayer {
 public:
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(createNode<StandIn>());
    return scene;
  }
  const char* typeName() const override { return "BauCuaStandIn"; }
};

// Both rooms have id 3 and differ in money type, so a lookup by id alone would find the wrong one.
// The second leaves out minToContinueBeZubo, which then reads as 0.
const char* const kRoomList = R"({"gameType":8,"listRoomInfos":[
  {"zuboPlayerName":"","maxPlayer":20,"activePlayer":3,"minZuboRequire":100000,"minToContinueBeZubo":50000,
   "maxBetOnAnItem":500,
   "roomConfig":{"id":3,"moneyType":0,"price":100,"minRequire":1000,"displayName":"Phòng 100",
     "listPriceItems":[{"id":1,"status":1,"price":10,"display":"10"},{"id":2,"status":1,"price":50,"display":"50"},
                       {"id":3,"status":1,"price":100,"display":"100"},{"id":4,"status":0,"price":500,"display":"500"}]}},
  {"zuboPlayerName":"Cái","maxPlayer":20,"activePlayer":3,"minZuboRequire":100,"maxBetOnAnItem":-1,
   "roomConfig":{"id":3,"moneyType":1,"price":5,"minRequire":10,"displayName":"VIP 5",
     "listPriceItems":[{"id":1,"status":1,"price":5,"display":"5"}]}}]})";

}  // namespace

// Writes one entry for each spec in the given order, empty seats included, so an entry's position
// in the list is kept.
std::string playersJson(const std::vector<PlayerSpec>& players) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  for (const PlayerSpec& spec : players) {
    Json::Value entry(Json::objectValue);
    // Id 0 marks an empty seat: the entry has state -1 and no userInfo at all.
    if (spec.playerId == 0) {
      entry["state"] = -1;
    } else {
      entry["state"] = 1;
      entry["isRoomOwner"] = spec.owner;
      Json::Value user(Json::objectValue);
      // The cast selects one Json::Value constructor. On platforms where int64_t and Json::Int64
      // are different types of equal width, the plain value would be ambiguous.
      user["playerId"] = static_cast<Json::Int64>(spec.playerId);
      user["playerName"] = spec.name;
      user["avatarId"] = 1;
      user["totalChip"] = static_cast<Json::UInt64>(spec.chip);
      user["totalZubo"] = static_cast<Json::UInt64>(spec.zubo);
      entry["userInfo"] = user;
    }
    list.append(entry);
  }
  root["listPlayers"] = list;
  return jsonread::writeStyled(root);
}

// Writes every list even when it is empty. The board replaces a list when an array arrives and
// keeps most of its lists otherwise, so an empty spec really clears them.
std::string boardJson(const BoardSpec& board) {
  Json::Value root(Json::objectValue);
  root["state"] = board.state;
  root["logicState"] = board.logicState;
  root["countDownTime"] = board.countDownTime;
  root["maxTime"] = board.maxTime;
  root["gameId"] = board.gameId;
  root["isReconnect"] = board.reconnect;
  // The array type has to be given here. A default Json::Value with nothing appended would be
  // written as null, and the board would keep its earlier results and history.
  Json::Value results(Json::arrayValue), history(Json::arrayValue);
  for (int r : board.results) results.append(r);
  for (int h : board.history) history.append(h);
  root["gameResults"] = results;
  root["gameHistory"] = history;
  Json::Value stakes(Json::arrayValue);
  for (const StakeSpec& stake : board.stakes) {
    Json::Value info(Json::objectValue);
    info["playerId"] = static_cast<Json::Int64>(stake.playerId);
    Json::Value ports(Json::arrayValue);
    // The first member is the face and the second its runs of price and counter. A port {1, {{100,
    // 3}}} becomes port 1 with one run of price 100 and counter 3.
    for (const auto& port : stake.ports) {
      Json::Value p(Json::objectValue);
      p["port"] = port.first;
      Json::Value runs(Json::arrayValue);
      for (const auto& run : port.second) {
        Json::Value r(Json::objectValue);
        r["price"] = run.first;
        r["counter"] = run.second;
        runs.append(r);
      }
      p["bettingPrices"] = runs;
      ports.append(p);
    }
    info["listPorts"] = ports;
    stakes.append(info);
  }
  root["listBettingInfos"] = stakes;
  Json::Value outcomes(Json::arrayValue);
  for (const auto& outcome : board.outcomes) {
    // levelUp and isSpectator are left out, so both read as false.
    Json::Value o(Json::objectValue);
    o["playerId"] = static_cast<Json::Int64>(outcome.playerId);
    o["moneyAdd"] = outcome.moneyAdd;
    o["rank"] = outcome.rank;
    o["exp"] = outcome.exp;
    outcomes.append(o);
  }
  root["listPlayingInfos"] = outcomes;
  return jsonread::writeStyled(root);
}

void BauCuaRoomTest::SetUp() {
  testsupport::beginScreenTest(bridge, 1700000000, engine::Size(10, 10));
  engine::SpriteFrameCache::getInstance()->loadCatalogue(kRoomPictures);
  // The flag is global, so it is set here instead of relying on what an earlier test left; the
  // effect helpers need the sound on.
  GlobalConstant::isSoundOn = true;
  ScreenFactory factory;
  // The Tài Xỉu hosting stands in: a plain icon at the right edge.
  factory.createTaiXiuGame = [](GameBaseLayer* layer) {
    engine::Sprite* icon = engine::Sprite::create();
    icon->setPosition(1250, 400);
    layer->addChild(icon, 6);
    layer->setTaiXiuIcon(icon);
  };
  // No table is opened; the room price is only noted, so a test can check which price was asked
  // for and how often.
  factory.openTaiXiuTable = [this](GameBaseLayer*, int roomPrice) { taiXiuPrices.push_back(roomPrice); };
  setScreenFactory(factory);
  roomRegistry().clear();
  // 8 is the game type in both the room list and the default join document, so the three have to
  // change together.
  roomRegistry().add(8, BauCuaRoomScene::roomEntry());
  harness.runScene(StandIn::createScene());
  harness.step();
  // Id 11 is kMe, which is how the room tells the player's own seat from the others.
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":700})");
  Json::Value list;
  jsonread::parse(kRoomList, list);
  reloadListBauCuaRoomInfo(list);
}

void BauCuaRoomTest::TearDown() {
  roomRegistry().clear();
  testsupport::endScreenTest();
  // Clears the global layer pointer last, so the next test cannot start with a pointer to this
  // test's layer.
  GlobalConstant::curGameLayer = nullptr;
}

BauCuaRoomScene* BauCuaRoomTest::openRoom(const std::string& joinJson) {
  engine::Scene* scene = BauCuaRoomScene::createScene(joinJson);
  EXPECT_NE(scene, nullptr);
  harness.runScene(scene);
  harness.step();
  // The cast is unchecked and relies on the room layer being the scene's first child.
  room = static_cast<BauCuaRoomScene*>(scene->getChildren().front());
  // Calls and sounds made while the room opened are dropped, so the tests count only what happens
  // afterwards.
  bridge.clearCalls();
  engine::AudioEngine::getInstance()->clearRecord();
  return room;
}

void BauCuaRoomTest::send(int eventId, const std::string& text) {
  // Only a pointer is passed on, without a length, so the text must not contain a zero byte.
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

void BauCuaRoomTest::sendBoard(const BoardSpec& board) {
  send(63, testsupport::packPayload(boardJson(board)));
}

void BauCuaRoomTest::sendPlayers(const std::vector<PlayerSpec>& players) {
  send(62, testsupport::packPayload(playersJson(players)));
}

// With the default of 0 no seat is the owner. The player's own seat repeats the 50000 chips of the
// log-in, and the others get the spec's default of 1000.
void BauCuaRoomTest::seatPlayers(int64_t bankerId) {
  sendPlayers({{kMe, "Tôi", bankerId == kMe, 50000},
               {22, "Hai", bankerId == 22},
               {33, "Ba", bankerId == 33},
               {44, "Bốn", bankerId == 44}});
}

void BauCuaRoomTest::tap(const engine::Node* node) {
  // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on.
  ASSERT_NE(node, nullptr);
  harness.tapNode(node);
  harness.step();
}

std::vector<Json::Value> BauCuaRoomTest::commands(const std::string& command) const {
  std::vector<Json::Value> out;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest")) {
    if (call.arg(0) != command) continue;
    Json::Value value;
    // A request without a second argument still adds a null value, so the number of results equals
    // the number of requests.
    if (call.args.size() > 1) jsonread::parse(call.arg(1), value);
    out.push_back(value);
  }
  return out;
}

size_t BauCuaRoomTest::countCommands(const std::string& command) const {
  size_t n = 0;
  for (const auto& call : bridge.callsTo("sendRoomExtensionRequest"))
    if (call.arg(0) == command) ++n;
  return n;
}

std::vector<std::string> BauCuaRoomTest::playedEffects() const {
  std::vector<std::string> files;
  for (const auto& record : engine::AudioEngine::getInstance()->getRecord())
    if (record.kind == engine::AudioRecord::Kind::PlayEffect) files.push_back(record.file);
  return files;
}

size_t BauCuaRoomTest::countEffect(const std::string& file) const {
  size_t n = 0;
  for (const std::string& played : playedEffects())
    if (played == file) ++n;
  return n;
}

bool BauCuaRoomTest::systemErrorShown() const {
  // Gives false as long as openRoom has not set the room, so it can be called at any point of a
  // test.
  return room && room->getChildByTag(TAG_POPUP_MESSAGE) != nullptr;
}

uint64_t BauCuaRoomTest::myChips() const {
  // Reads the logged-in profile and not the seat in the room, so a test can follow the balance as
  // the base screen holds it.
  return GameBaseLayer::getPublicUserProfile()->getTotalChip();
}

}  // namespace roomtest
}  // namespace BauCua
