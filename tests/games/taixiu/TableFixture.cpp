#include "TableFixture.h"

#include "core/CommonFunction.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "framework/widgets/ButtonPrice.h"
#include "games/taixiu/TaiXiuHosting.h"
#include "games/taixiu/TaiXiuRecordEvents.h"
#include "model/PublicUserProfile.h"
#include "support/PackedPayload.h"
#include "support/ScreenTestState.h"

namespace taixiutest {

namespace {

// The overlay's pictures at sizes like the real ones, so that the layout can be looked at.
const char* const kCatalogue = R"({"frames": {
  "taixiu_half_table.png": [420, 400], "rotate_light_yellow_small.png": [220, 220],
  "btn_money_tai.png": [200, 56], "btn_money_xiu.png": [200, 56], "btn_plus_taixiu.png": [40, 40],
  "taixiu_users.png": [40, 40], "girl_dealer.png": [120, 150], "taixiu_close.png": [60, 60],
  "taixiu_clock.png": [110, 110], "taixiu_status.png": [120, 40], "girl_dealer_small.png": [50, 60],
  "text_tai.png": [80, 40], "text_xiu.png": [80, 40], "btn_money.png": [110, 110],
  "zubo_0.png": [80, 80], "zubo_1.png": [80, 80], "zubo_2.png": [80, 80], "zubo_3.png": [80, 80],
  "zubo_4.png": [80, 80], "zubo_5.png": [80, 80], "btn_datlai.png": [180, 64], "btn_gapdoi.png": [180, 64],
  "avatar_background.png": [140, 170], "avatar_frame.png": [110, 110], "avatar_3.png": [100, 100],
  "icon_vip_user.png": [40, 40], "icon_room_owner.png": [30, 30], "avatar_progress.png": [120, 120],
  "dia_do.png": [500, 500], "xuc_xac.png": [90, 90], "xucxac_1.png": [90, 90], "xucxac_2.png": [90, 90],
  "xucxac_3.png": [90, 90], "xucxac_4.png": [90, 90], "xucxac_5.png": [90, 90], "xucxac_6.png": [90, 90],
  "taixiu_ketqua.png": [40, 30], "appear_result.png": [300, 300], "bat.png": [460, 460],
  "taixiu_show_result.png": [820, 40], "taixiu_node_red.png": [24, 24], "taixiu_node_white.png": [24, 24]}})";

}  // namespace

StandInHost* StandInHost::create() {
  return createNode<StandInHost>();
}

bool StandInHost::init() {
  // The base layer must be ready before the game is attached to this screen; if its init fails,
  // nothing is attached.
  if (!GameBaseLayer::init()) return false;
  // Hosted as a lobby would be, without being one.
  taixiu::createTaiXiuGame(this);
  return true;
}

TaiXiuGameLayer* StandInHost::showTable(int roomPrice) {
  showTaiXiuGameLayer(roomPrice);
  return table();
}

void StandInHost::onCloseTaiXiuGame() {
  // Counted before the base class handles the close, so a test can tell how often the table asked
  // for it.
  ++closes;
  GameBaseLayer::onCloseTaiXiuGame();
}

std::string recordJson(const RecordSpec& spec) {
  Json::Value root(Json::objectValue);
  root["state"] = spec.state;
  // Both keys are left out together: a record without a countdown is a different case from one
  // whose countdown is 0.
  if (spec.withCountDown) {
    root["countDownTime"] = spec.countDownTime;
    root["maxTime"] = spec.maxTime;
  }
  root["gameId"] = 77;
  // Typed as arrays from the start, so that an empty list is written as [] and not as null.
  Json::Value results(Json::arrayValue), history(Json::arrayValue), players(Json::arrayValue),
      totals(Json::arrayValue), prices(Json::arrayValue);
  for (int v : spec.results) results.append(v);
  for (int v : spec.history) history.append(v);
  for (int v : spec.players) players.append(v);
  // uint64_t and Json::UInt64 may be different types on some platforms; the cast picks one
  // constructor of Json::Value without ambiguity.
  for (uint64_t v : spec.totals) totals.append(static_cast<Json::UInt64>(v));
  // Ids count from 1 in list order, so with the default prices 100 has id 1 and 1000 has id 3, the
  // "i" that the bet requests carry.
  int id = 1;
  for (const auto& price : spec.prices) {
    Json::Value item(Json::objectValue);
    item["id"] = id++;
    item["price"] = price.first;
    item["status"] = price.second;
    item["display"] = std::to_string(price.first);
    prices.append(item);
  }
  root["gameResults"] = results;
  root["gameHistory"] = history;
  root["listBettingPlayers"] = players;
  root["listBettingInfos"] = totals;
  // Leaves the key out altogether, which is not the same record as one with an empty price list.
  if (spec.withPrices) root["listPriceItems"] = prices;
  root["bettingPort"] = spec.bettingPort;
  root["bettingValue"] = spec.bettingValue;
  root["keepMoneyFactor"] = spec.keepMoneyFactor;
  return jsonread::writeStyled(root);
}

void TableTest::SetUp() {
  testsupport::beginScreenTest(bridge, kTableStart, engine::Size(40, 40));
  // A fatal failure here ends SetUp and gtest skips the test body, so no test runs with host still
  // null; TearDown runs all the same.
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(kCatalogue));
  ScreenFactory factory;
  taixiu::registerTaiXiuRecords(factory);
  setScreenFactory(factory);
  engine::Scene* scene = engine::Scene::create();
  host = StandInHost::create();
  scene->addChild(host);
  harness.runScene(scene);
  harness.step();
  // The starting balance the tests reckon from: bets of 1000 and 500 and a double of 1500 leave
  // 97000. It is set before the clearing below, so that its own traces are not counted.
  setBalance(100000);
  bridge.clearCalls();
  clearSounds();
}

void TableTest::TearDown() {
  // The frame cache is shared by the whole process, so the catalogue is taken out before the next
  // test loads it again.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  testsupport::endScreenTest();
}

// Sends a complete profile each time, so the other fields return to these fixed values. The VIP
// score is 10 for a level above 0 and otherwise 0.
void TableTest::setBalance(uint64_t zubo, int vipLevel) {
  Json::Value me(Json::objectValue);
  me["playerId"] = 11;
  me["playerName"] = "Người chơi";
  me["avatarId"] = 3;
  me["totalChip"] = 5000;
  me["totalZubo"] = static_cast<Json::UInt64>(zubo);
  me["vipLevel"] = vipLevel;
  me["vipLevelScore"] = vipLevel > 0 ? 10 : 0;
  send(59, jsonread::writeStyled(me));
}

void TableTest::send(int eventId, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(eventId, text.c_str());
}

void TableTest::sendRecord(int eventId, const RecordSpec& spec) {
  send(eventId, testsupport::packPayload(recordJson(spec)));
}

// The record goes out first, so the table opens on a game that is already held.
TaiXiuGameLayer* TableTest::openTable(const RecordSpec& spec, int roomPrice) {
  sendRecord(106, spec);
  table = host->showTable(roomPrice);
  // An ASSERT cannot be used in a function that returns a value, so a null table is reported and
  // still returned.
  EXPECT_NE(table, nullptr);
  harness.step();
  bridge.clearCalls();
  clearSounds();
  return table;
}

// Needs an open table. The index starts at 0: with the default prices, 2 selects 1000.
void TableTest::selectPrice(int index) {
  tap(table->getPriceButtons().at(static_cast<size_t>(index)));
}

std::vector<Json::Value> TableTest::commands(const std::string& command) const {
  std::vector<Json::Value> out;
  for (const auto& call : bridge.callsTo("sendZoneExtensionRequest")) {
    if (call.arg(0) != command) continue;
    // A request without parameters stays a null value in the list, and one that cannot be parsed
    // is reported but still added, so the size equals the number of requests.
    Json::Value value;
    if (call.args.size() > 1) {
      EXPECT_TRUE(jsonread::parse(call.arg(1), value)) << call.arg(1);
    }
    out.push_back(value);
  }
  return out;
}

// Counts requests of whatever command, which lets a test prove that a tap sent nothing at all.
size_t TableTest::zoneRequests() const {
  return bridge.callsTo("sendZoneExtensionRequest").size();
}

std::vector<std::string> TableTest::sounds() const {
  std::vector<std::string> out;
  for (const auto& record : engine::AudioEngine::getInstance()->getRecord())
    if (record.kind == engine::AudioRecord::Kind::PlayEffect) out.push_back(record.file);
  return out;
}

void TableTest::clearSounds() {
  engine::AudioEngine::getInstance()->clearRecord();
}

uint64_t TableTest::balance() const {
  const PublicUserProfile* me = GameBaseLayer::getPublicUserProfile();
  // Without a profile the answer is 0, the same as for an empty balance.
  return me ? me->getCurrentMoney(MONEY_TYPE_ZUBO) : 0;
}

}  // namespace taixiutest
