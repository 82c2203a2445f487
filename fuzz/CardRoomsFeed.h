#pragma once
// One fuzz input = one stay in a card room: byte 0 picks a room of the room registry as the
// application wires it (every room registered there is driven, with no list to edit here),
// byte 1 its join text, and the rest is a sequence of steps: player lists and boards packed
// as the server packs them, private cards, chat, exit answers, restarts, results, settings
// replaced while seated, raw texts on the room's events, taps on the room's nodes and on
// any point, and frames. Shared by the libFuzzer target and the corpus replay in the
// app tests.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppWiring.h"
#include "core/CommonFunction.h"
#include "core/GlobalConstant.h"
#include "core/JsonRead.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"
#include "games/baucua/BauCuaRoomList.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"
#include "support/PackedPayload.h"

namespace cardroomsfuzz {

constexpr int64_t kMe = 11;
// Seat ids: empty, the local player, others, one above 32 bits, one negative.
constexpr int64_t kIds[] = {0, kMe, 22, 33, 44, 55, (int64_t{1} << 32) + 22, -5};
// Seat actions of the card games, and some no game has.
constexpr int kActions[] = {0, 1, 2, 3, 4, 9, 10, 17, 5, 8, 11, -1, 7, 12, 13, 16};
const char* const kMoneyAdds[] = {"", "+1.000", "-500", "x"};

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  int pick(int count) { return next() % count; }
  template <typename T, size_t N>
  const T& from(const T (&table)[N]) {
    return table[next() % N];
  }
  std::string text(size_t most) {
    const size_t n = next() % (most + 1);
    std::string out;
    for (size_t i = 0; i < n && !done(); ++i) out.push_back(static_cast<char>(next()));
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

inline platform::RecordingJavaBridge& bridge() {
  static platform::RecordingJavaBridge b;
  return b;
}

inline void send(int id, const std::string& text) {
  CommonFunction::SendBroadCastGameEvent(id, text.c_str());
}
inline std::string pack(const std::string& text) {
  return testsupport::packPayload(text, 6);
}

inline void frames(int n, float seconds = 1.f / 60) {
  for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(seconds);
}

class Screen : public GameBaseLayer {
 public:
  const char* typeName() const override { return "CardRoomsFuzzScreen"; }
};

inline const char* settingsJson() {
  return R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản","status":1,
      "listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"moneyType":0}]},
      "vipTab":{"tabName":"VIP","status":1,"listRooms":[{"id":1,"displayName":"VIP 5.000","price":5000,"moneyType":1}]}}]})";
}

// The engine, the app's wiring and a logged-in player on a plain screen.
inline void start() {
  platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  engine::AutoreleasePool::drain();
  CommonFunction::resetForTesting();
  GameBaseLayer::resetLoginStateForTesting();
  platform::setJavaBridge(&bridge());
  bridge().clearCalls();
  engine::SettingsStore::setDataFolder("");
  engine::SettingsStore::resetForTesting();
  engine::AudioEngine::resetForTesting();
  engine::SpriteFrameCache::getInstance()->setPlaceholderSize(engine::Size(60, 84));
  engine::HttpClient::getInstance()->reset();
  engine::HttpClient::getInstance()->setFakeTransportForTesting(true);
  engine::GLView* view = engine::GLView::create("fuzz");
  view->setFrameSize(1280, 720);
  view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
  director->setOpenGLView(view);
  app::wireApplication();
  GlobalConstant::isSoundOn = true;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::Node::createNode<Screen>());
  director->runWithScene(scene);
  frames(1);
  send(57, pack(settingsJson()));
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":3,"totalChip":50000,"totalZubo":70})");
  // The Bầu Cua room finds its banker room in the held room list.
  Json::Value bauCuaRooms;
  jsonread::parse(R"({"listRoomInfos":[{"maxPlayer":9,"minZuboRequire":1000,"maxBetOnAnItem":500,
    "roomConfig":{"id":1,"moneyType":0,"price":10,"displayName":"10","listPriceItems":[
      {"id":1,"status":1,"price":10},{"id":2,"status":1,"price":50},{"id":3,"status":0,"price":100}]}}]})",
                  bauCuaRooms);
  BauCua::reloadListBauCuaRoomInfo(bauCuaRooms);
}

inline void stop() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::drain();
  GameBaseLayer::resetLoginStateForTesting();
  setScreenFactory(ScreenFactory());
  roomRegistry().clear();
  CommonFunction::resetForTesting();
  engine::HttpClient::getInstance()->reset();
  engine::AudioEngine::resetForTesting();
  engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
  platform::setJavaBridge(nullptr);
  platform::resetLogSink();
}

inline GameBaseLayer* runningLayer() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<GameBaseLayer*>(scene->getChildren().front());
}

inline Json::Value cardList(Bytes& in, int most) {
  Json::Value list(Json::arrayValue);
  const int n = in.pick(most + 1);
  for (int i = 0; i < n; ++i) {
    Json::Value card(Json::objectValue);
    card["id"] = in.pick(56);  // 52 to 55 are no cards of the deck
    card["movingTime"] = 0.1 * in.pick(4);
    list.append(card);
  }
  return list;
}

inline std::string playerList(Bytes& in) {
  Json::Value list(Json::arrayValue);
  const int n = in.pick(7);
  for (int i = 0; i < n; ++i) {
    const uint8_t flags = in.next();
    const int64_t id = kIds[flags % 8];
    Json::Value entry(Json::objectValue);
    entry["state"] = id == 0 ? -1 : (flags >> 3) % 3;
    entry["isRoomOwner"] = (flags & 0x40) != 0;
    if (id != 0) {
      entry["userInfo"]["playerId"] = static_cast<Json::Int64>(id);
      entry["userInfo"]["playerName"] = "P" + std::to_string(i);
      entry["userInfo"]["avatarId"] = in.pick(8);
      entry["userInfo"]["totalChip"] = static_cast<Json::UInt64>(in.next()) * 1000;
      entry["userInfo"]["vipLevel"] = in.pick(3);
    }
    list.append(entry);
  }
  Json::Value root(Json::objectValue);
  root["listPlayers"] = list;
  return jsonread::writeStyled(root);
}

inline std::string board(Bytes& in) {
  Json::Value root(Json::objectValue);
  root["state"] = in.pick(3);
  root["countDownTime"] = in.pick(12);
  root["isReconnect"] = in.pick(4) == 0;
  root["listLatestPlayingCards"] = cardList(in, 4);
  root["latestCardSetType"] = in.pick(8);
  root["latestPlayerIndex"] = static_cast<Json::Int64>(in.from(kIds));
  Json::Value seats(Json::arrayValue);
  const int n = in.pick(7);
  for (int i = 0; i < n; ++i) {
    Json::Value seat(Json::objectValue);
    const uint8_t flags = in.next();
    seat["playerId"] = static_cast<Json::Int64>(in.from(kIds));
    seat["cardAction"] = in.from(kActions);
    seat["isTurn"] = (flags & 1) != 0;
    seat["isSpectator"] = (flags & 2) != 0;
    seat["isIgnoredTurn"] = (flags & 4) != 0;
    seat["isSamAnnouncement"] = (flags & 8) != 0;
    seat["is2Ending"] = (flags & 16) != 0;
    seat["remainTime"] = in.pick(25) - 2;
    seat["loadPercent"] = in.pick(101);
    seat["remainCard"] = in.pick(14);
    seat["moneyAdd"] = in.from(kMoneyAdds);
    seat["rank"] = in.pick(5) - 1;
    seat["exp"] = in.pick(3);
    seat["perfectType"] = in.pick(9);
    seat["listDustCards"] = cardList(in, 4);
    Json::Value sets(Json::arrayValue);
    const int setCount = in.pick(3);
    for (int s = 0; s < setCount; ++s) sets.append(cardList(in, 5));
    seat["listActionCards"] = sets;
    seats.append(seat);
  }
  root["listPlayerCards"] = seats;
  return jsonread::writeStyled(root);
}

inline std::string privateCards(Bytes& in) {
  Json::Value root(Json::objectValue);
  Json::Value list(Json::arrayValue);
  const int n = in.pick(16);
  for (int i = 0; i < n; ++i) {
    Json::Value card(Json::objectValue);
    card["id"] = in.pick(54);
    if (in.pick(2)) card["isNew"] = 1;
    list.append(card);
  }
  root["privateCards"] = list;
  root["isInitCard"] = in.pick(2) == 1;
  return jsonread::writeStyled(root);
}

inline std::string chat(Bytes& in) {
  Json::Value root(Json::objectValue);
  root["msgType"] = in.pick(4);
  const int64_t id = in.from(kIds);
  if (in.pick(2))
    root["playerId"] = std::to_string(id);
  else
    root["playerId"] = static_cast<Json::Int64>(id);
  if (in.pick(4) == 0) root["senderId"] = static_cast<Json::Int64>(in.from(kIds));
  root["emotionId"] = in.pick(10) - 1;
  root["msg"] = in.text(12);
  return jsonread::writeStyled(root);
}

// The visible nodes of the layer and their children, in drawing order.
inline void collect(engine::Node* node, int depth, std::vector<engine::Node*>& out) {
  for (engine::Node* child : node->getChildren()) {
    if (!child->isVisible()) continue;
    out.push_back(child);
    if (depth > 0) collect(child, depth - 1, out);
  }
}

inline void tap(const engine::Vec2& point, bool drag, int id) {
  engine::Director* director = engine::Director::getInstance();
  director->queueTouch(engine::TouchPhase::Began, id, point);
  frames(1);
  if (drag) {
    director->queueTouch(engine::TouchPhase::Moved, id, point + engine::Vec2(40, 0));
    frames(1);
  }
  director->queueTouch(engine::TouchPhase::Ended, id, point);
  frames(1);
}

inline void step(Bytes& in, int& touchId) {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  switch (in.pick(12)) {
    case 0:
      send(62, pack(playerList(in)));
      break;
    case 1:
      send(in.pick(2) ? 63 : 65, pack(board(in)));
      break;
    case 2:
      send(64, privateCards(in));
      break;
    case 3:
      send(74, chat(in));
      break;
    case 4: {
      const char* const answers[] = {R"({"isRegisterExit":true})", R"({"isRegisterExit":false})",
                                     R"({"isRegisterExit":"yes"})", "not json", "null"};
      send(83, in.from(answers));
      break;
    }
    case 5:
      send(66, "");
      break;
    case 6: {
      GameBaseLayer* layer = runningLayer();
      if (!layer) break;
      std::vector<engine::Node*> nodes;
      collect(layer, 1, nodes);
      if (nodes.empty()) break;
      engine::Node* node = nodes[in.next() % nodes.size()];
      const engine::Rect box = node->getBoundingBox();
      const engine::Vec2 centre(box.getMidX(), box.getMidY());
      tap(node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre, in.pick(4) == 0,
          ++touchId);
      break;
    }
    case 7: {
      const float x = win.width * static_cast<float>(in.next()) / 255.f;
      const float y = win.height * static_cast<float>(in.next()) / 255.f;
      tap(engine::Vec2(x, y), in.pick(2) == 0, ++touchId);
      break;
    }
    case 8: {
      // Short waits frame by frame, long ones in steps of a tenth of a second.
      const int n = 1 + in.pick(60);
      if (in.pick(2))
        frames(n);
      else
        frames(n, 0.1f);
      break;
    }
    case 9: {
      const int ids[] = {62, 63, 64, 65, 74, 83, 57, 59};
      const int id = in.from(ids);
      const bool packed = in.pick(2) == 1;
      const std::string raw = in.text(40);
      send(id, packed ? pack(raw) : raw);
      break;
    }
    case 10:
      // The log-in state replaced while seated: the rooms copied what they need.
      send(57, pack(in.pick(2) ? settingsJson() : R"({"listGames":[]})"));
      send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":1,"totalChip":40000,"totalZubo":60})");
      break;
    default: {
      // A whole game's end: every seat of the local table with a result.
      Json::Value root(Json::objectValue);
      root["state"] = 1;
      Json::Value seats(Json::arrayValue);
      for (int64_t id : {kMe, int64_t{22}, int64_t{33}, int64_t{44}}) {
        Json::Value seat(Json::objectValue);
        seat["playerId"] = static_cast<Json::Int64>(id);
        seat["cardAction"] = in.from(kActions);
        seat["rank"] = in.pick(5);
        seat["moneyAdd"] = in.from(kMoneyAdds);
        seat["listDustCards"] = cardList(in, 4);
        seats.append(seat);
      }
      root["listPlayerCards"] = seats;
      send(63, pack(jsonread::writeStyled(root)));
      break;
    }
  }
  frames(1);
}

// Each input starts from a fresh engine and log-in, so inputs replay alone.
inline void feed(const uint8_t* data, size_t size) {
  if (size < 2) return;
  start();
  Bytes in(data, size);
  const std::vector<int> rooms = roomRegistry().gameTypes();
  if (rooms.empty()) return;
  const int gameType = rooms[in.next() % rooms.size()];
  const uint8_t join = in.next();
  const char* const joins[] = {R"({"roomName":"Bàn 7","isGame":true,"roomTypeId":1,"moneyType":0})",
                               R"({"roomName":"VIP","isGame":true,"roomTypeId":1,"moneyType":1})",
                               R"({"roomName":"Bàn 9","roomTypeId":9,"moneyType":0})",
                               R"({"roomName":5,"roomTypeId":1,"moneyType":"zero"})", "not json"};
  engine::Scene* scene = roomRegistry().createScene(gameType, joins[join % 5]);
  if (!scene) return;
  engine::Director::getInstance()->replaceScene(scene);
  frames(2);
  int touchId = 0;
  for (int steps = 0; steps < 64 && !in.done(); ++steps) step(in, touchId);
  // Whatever was scheduled (results, time-outs, the deal) runs out, then the room leaves.
  frames(130, 0.1f);
  engine::Scene* plain = engine::Scene::create();
  plain->addChild(engine::Node::createNode<Screen>());
  engine::Director::getInstance()->replaceScene(plain);
  frames(2);
  // No looping sound outlives the room.
  if (!engine::AudioEngine::getInstance()->getPlayingEffects().empty()) std::abort();
  bridge().clearCalls();
  engine::AudioEngine::resetForTesting();
}

}  // namespace cardroomsfuzz
