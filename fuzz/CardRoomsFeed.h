#pragma once
// One fuzz input = one stay in a card room: byte 0 picks a room of the room registry as the
// application wires it (every room registered there is driven, with no list to edit here),
// byte 1 its join text, and the rest is a sequence of steps: player lists and boards packed
// as the server packs them, private cards, chat, exit answers, restarts, results, settings
// replaced while seated, raw texts on the room's events, taps on the room's nodes and on
// any point, and frames. The Bầu Cua room reads a board of its own and the echoes of the
// other players' bets: its stays get those, and taps on its squares and buttons. Shared by
// the libFuzzer target and the corpus replay in the app tests.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BauCuaRoomFeed.h"
#include "RoomFeedInput.h"
#include "app/AppWiring.h"
#include "core/CommonFunction.h"
#include "core/GameTypes.h"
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
#include "games/baucua/BauCuaRoomScene.h"
#include "games/baucua/RoomPictures.h"
#include "platform/AndroidLog.h"
#include "platform/RecordingJavaBridge.h"
#include "support/PackedPayload.h"

namespace cardroomsfuzz {

// Seat actions of the card games, and some no game has.
constexpr int kActions[] = {0, 1, 2, 3, 4, 9, 10, 17, 5, 8, 11, -1, 7, 12, 13, 16};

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
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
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
  // The Bầu Cua room finds its banker room in the held room list: a chip room, and a
  // premium room without a stake limit.
  Json::Value bauCuaRooms;
  jsonread::parse(R"({"listRoomInfos":[{"maxPlayer":9,"minZuboRequire":1000,"maxBetOnAnItem":500,
    "roomConfig":{"id":1,"moneyType":0,"price":10,"displayName":"10","listPriceItems":[
      {"id":1,"status":1,"price":10},{"id":2,"status":1,"price":50},{"id":3,"status":0,"price":100}]}},
    {"maxPlayer":9,"minZuboRequire":10,"maxBetOnAnItem":-1,
    "roomConfig":{"id":1,"moneyType":1,"price":5,"displayName":"VIP 5","listPriceItems":[
      {"id":1,"status":1,"price":5},{"id":2,"status":1,"price":20}]}}]})",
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

// ---- steps every room gets

inline void exitAnswer(Bytes& in) {
  const char* const answers[] = {R"({"isRegisterExit":true})", R"({"isRegisterExit":false})",
                                 R"({"isRegisterExit":"yes"})", "not json", "null"};
  send(83, in.from(answers));
}

// The centre of a node's box, in the window.
inline engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  const engine::Vec2 centre(box.getMidX(), box.getMidY());
  return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

inline void tapAnyNode(Bytes& in, int& touchId) {
  GameBaseLayer* layer = runningLayer();
  if (!layer) return;
  std::vector<engine::Node*> nodes;
  collect(layer, 1, nodes);
  if (nodes.empty()) return;
  engine::Node* node = nodes[in.next() % nodes.size()];
  tap(centreOf(node), in.pick(4) == 0, ++touchId);
}

inline void tapAnyPoint(Bytes& in, int& touchId) {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float x = win.width * static_cast<float>(in.next()) / 255.f;
  const float y = win.height * static_cast<float>(in.next()) / 255.f;
  tap(engine::Vec2(x, y), in.pick(2) == 0, ++touchId);
}

inline void waitAWhile(Bytes& in) {
  // Short waits frame by frame, long ones in steps of a tenth of a second.
  const int n = 1 + in.pick(60);
  if (in.pick(2))
    frames(n);
  else
    frames(n, 0.1f);
}

template <size_t N>
inline void rawText(Bytes& in, const int (&ids)[N]) {
  const int id = in.from(ids);
  const bool packed = in.pick(2) == 1;
  const std::string raw = in.text(40);
  send(id, packed ? pack(raw) : raw);
}

inline void replaceLogin(Bytes& in) {
  // The log-in state replaced while seated: the rooms copied what they need.
  send(57, pack(in.pick(2) ? settingsJson() : R"({"listGames":[]})"));
  send(59, R"({"playerId":11,"playerName":"Tôi","avatarId":1,"totalChip":40000,"totalZubo":60})");
}

// ---- the card rooms

inline void step(Bytes& in, int& touchId) {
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
    case 4:
      exitAnswer(in);
      break;
    case 5:
      send(66, "");
      break;
    case 6:
      tapAnyNode(in, touchId);
      break;
    case 7:
      tapAnyPoint(in, touchId);
      break;
    case 8:
      waitAWhile(in);
      break;
    case 9: {
      const int ids[] = {62, 63, 64, 65, 74, 83, 57, 59};
      rawText(in, ids);
      break;
    }
    case 10:
      replaceLogin(in);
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

// ---- the Bầu Cua room

// A node the player acts on: a betting square, a chip, the redo, double and banker buttons,
// the header's buttons, a seat, the counter of players or the Tài Xỉu icon.
inline engine::Node* bauCuaTarget(Bytes& in, const BauCua::BauCuaRoomScene& room) {
  std::vector<engine::Node*> nodes;
  for (int face = 0; face < BauCua::BAU_CUA_ITEM_COUNT; ++face) nodes.push_back(room.getBauCuaItem(face));
  for (ButtonPrice* button : room.getButtonPrices()) nodes.push_back(button);
  nodes.insert(nodes.end(), {room.getRedoButton(), room.getDoubleButton(), room.getBankerButton(),
                             room.getExitButton(), room.getChatButton(), room.getBankerSeat(),
                             room.getMySeat(), room.getUsersCounter(), room.getTaiXiuIcon()});
  for (int seat = 0; seat < BauCua::BauCuaRoomScene::BOARD_SEATS; ++seat)
    nodes.push_back(room.getBoardSeat(seat));
  engine::Node* node = nodes[in.next() % nodes.size()];
  return node && node->getParent() ? node : nullptr;
}

inline void bauCuaStep(Bytes& in, int& touchId) {
  switch (in.pick(16)) {
    case 0:
      send(62, pack(baucuaroom::players(in)));
      break;
    case 1:
    case 2:
      send(in.pick(2) ? 63 : 65, pack(baucuaroom::board(in)));
      break;
    case 3:
      send(103, baucuaroom::bet(in));
      break;
    case 4:
      send(104, baucuaroom::refund(in));
      break;
    case 5:
      send(105, baucuaroom::doubled(in));
      break;
    case 6:
      // The banker's request to leave the role, answered with a toast.
      send(102, in.text(20));
      break;
    case 7:
    case 8: {
      // Several taps on the room's own nodes, as a player bets a round.
      // A tap may end the stay (a system error logs out): the room is looked up each time.
      for (int taps = 1 + in.pick(4); taps > 0; --taps) {
        auto* room = dynamic_cast<BauCua::BauCuaRoomScene*>(runningLayer());
        if (!room) break;
        if (engine::Node* node = bauCuaTarget(in, *room)) tap(centreOf(node), in.pick(8) == 0, ++touchId);
      }
      break;
    }
    case 9:
      send(74, chat(in));
      break;
    case 10:
      exitAnswer(in);
      break;
    case 11:
      send(66, "");
      break;
    case 12:
      waitAWhile(in);
      break;
    case 13: {
      const int ids[] = {62, 63, 65, 74, 83, 102, 103, 104, 105, 59};
      rawText(in, ids);
      break;
    }
    case 14:
      replaceLogin(in);
      break;
    default:
      if (in.pick(2))
        tapAnyNode(in, touchId);
      else
        tapAnyPoint(in, touchId);
      break;
  }
  frames(1);
}

// The stay itself: the room, its steps, the wait until everything scheduled has run, and
// the room's leaving.
inline void stay(Bytes& in) {
  const std::vector<int> rooms = roomRegistry().gameTypes();
  if (rooms.empty()) return;
  const int gameType = rooms[in.next() % rooms.size()];
  const uint8_t join = in.next();
  const bool bauCua = gameType == GAME_TYPE_BAU_CUA;
  if (bauCua) engine::SpriteFrameCache::getInstance()->loadCatalogue(BauCua::roomtest::kRoomPictures);
  const char* const joins[] = {R"({"roomName":"Bàn 7","isGame":true,"roomTypeId":1,"moneyType":0})",
                               R"({"roomName":"VIP","isGame":true,"roomTypeId":1,"moneyType":1})",
                               R"({"roomName":"Bàn 9","roomTypeId":9,"moneyType":0})",
                               R"({"roomName":5,"roomTypeId":1,"moneyType":"zero"})", "not json"};
  engine::Scene* scene = roomRegistry().createScene(gameType, joins[join % 5]);
  if (!scene) return;
  engine::Director::getInstance()->replaceScene(scene);
  frames(2);
  int touchId = 0;
  for (int steps = 0; steps < 64 && !in.done(); ++steps) {
    if (bauCua)
      bauCuaStep(in, touchId);
    else
      step(in, touchId);
  }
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

// Each input starts from a fresh engine and log-in, so inputs replay alone.
inline void feed(const uint8_t* data, size_t size) {
  if (size < 2) return;
  start();
  Bytes in(data, size);
  stay(in);
  // The log-in state (profiles, settings, the held Bầu Cua room list) goes with the stay:
  // none of it is left over for the next input, nor at the fuzzer's exit.
  GameBaseLayer::resetLoginStateForTesting();
}

}  // namespace cardroomsfuzz
