// The Tiến Lên room's cost per event: a compressed board-data event for four seats from the
// JNI entry to the updated room (buttons, seats, table), and one frame step while the deal
// animation runs. Targets: the board event under 200 µs, a deal frame under 100 µs.
#include <benchmark/benchmark.h>
#include <jni.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "core/CommonFunction.h"
#include "core/GameEventId.h"
#include "engine/Base64.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "games/tienlen/TLMNRoomScene.h"
#include "platform/AndroidLog.h"
#include "support/FakeJniEnv.h"
#include "support/PackedPayload.h"

extern "C" void Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(JNIEnv*, jclass, jint,
                                                                                        jstring);

namespace {

using testsupport::FakeJavaString;
using testsupport::FakeJniEnv;

std::string pack(const std::string& text) {
  return testsupport::packPayload(text, 6);
}

class BenchLobby : public GameBaseLayer {};

struct RoomBench {
  FakeJniEnv fake;
  TienLenMienNam::TLMNRoomScene* room = nullptr;

  RoomBench() {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});

    engine::Director* director = engine::Director::getInstance();
    director->reset();
    CommonFunction::resetForTesting();
    GameBaseLayer::resetLoginStateForTesting();
    engine::SpriteFrameCache::getInstance()->setPlaceholderSize(engine::Size(60, 84));
    engine::GLView* view = engine::GLView::create("bench");
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* lobby = engine::Scene::create();
    lobby->addChild(engine::Node::createNode<BenchLobby>());
    director->runWithScene(lobby);
    send(GAME_EVENT_INIT_INFO, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản",
        "status":1,"listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"moneyType":0}]}}]})"));
    send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":11,"playerName":"Toi","totalChip":50000})");
    engine::Scene* scene =
        TienLenMienNam::TLMNRoomScene::createScene(R"({"roomName":"Ban","roomTypeId":1,"moneyType":0})");
    director->replaceScene(scene);
    director->mainLoop(1.f / 60.f);
    room = static_cast<TienLenMienNam::TLMNRoomScene*>(scene->getChildren().front());
    std::string players = R"({"listPlayers":[)";
    for (int i = 1; i <= 4; ++i)
      players += std::string(i > 1 ? "," : "") + R"({"state":1,"isRoomOwner":)" +
                 (i == 1 ? "true" : "false") + R"(,"userInfo":{"playerId":)" + std::to_string(i * 11) +
                 R"(,"playerName":"P)" + std::to_string(i) + R"(","totalChip":100000}})";
    send(GAME_EVENT_ROOM_VARIABLE_LIST_PLAYER, pack(players + "]}"));
  }
  ~RoomBench() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::drain();
    GameBaseLayer::resetLoginStateForTesting();
    CommonFunction::resetForTesting();
    engine::SpriteFrameCache::getInstance()->clearPlaceholderSize();
    platform::resetLogSink();
  }
  void send(int eventId, const std::string& text) {
    FakeJavaString javaText = FakeJavaString::fromAscii(text);
    Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(fake.get(), nullptr, eventId,
                                                                            FakeJniEnv::string(javaText));
  }
};

// The local player follows a pair another seat laid; everyone else waits or has passed.
std::string followBoard() {
  return R"({"state":1,"countDownTime":0,"isReconnect":false,"latestCardSetType":2,"latestPlayerIndex":22,
    "listLatestPlayingCards":[{"id":20},{"id":21}],"listPlayerCards":[
    {"playerId":11,"isTurn":true,"cardAction":3,"remainTime":20,"loadPercent":100,"remainCard":13,"moneyAdd":""},
    {"playerId":22,"isTurn":false,"cardAction":2,"remainTime":0,"remainCard":11,
     "listActionCards":[[{"id":20,"movingTime":0.3},{"id":21,"movingTime":0.3}]]},
    {"playerId":33,"isTurn":false,"cardAction":4,"isIgnoredTurn":true,"remainCard":13},
    {"playerId":44,"isTurn":false,"cardAction":3,"remainCard":13}]})";
}

std::string privateCards(bool init) {
  std::string text = R"({"isInitCard":)" + std::string(init ? "true" : "false") + R"(,"privateCards":[)";
  for (int i = 0; i < 13; ++i)
    text += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i * 4 + 1) + R"(,"isNew":1})";
  return text + "]}";
}

void BM_BoardDataEventFourSeats(benchmark::State& state) {
  RoomBench bench;
  bench.send(GAME_EVENT_PRIVATE_CARDS, privateCards(false));
  const std::string packed = pack(followBoard());
  bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);  // marks the start
  int sinceRestart = 0;
  for (auto _ : state) {
    bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);
    // Every board throws seat 1's pair again: clear the table now and then so it does not grow.
    if (++sinceRestart == 64) {
      state.PauseTiming();
      bench.send(GAME_EVENT_RESTART_NEW_GAME, "");
      bench.send(GAME_EVENT_PRIVATE_CARDS, privateCards(false));
      bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);
      engine::Director::getInstance()->mainLoop(1.f / 60.f);
      sinceRestart = 0;
      state.ResumeTiming();
    }
  }
  if (!bench.room->isStarted() || !bench.room->getPassButton()->isVisible())
    state.SkipWithError("the board was not shown");
}
BENCHMARK(BM_BoardDataEventFourSeats)->Unit(benchmark::kMicrosecond);

void BM_DealAnimationFrame(benchmark::State& state) {
  RoomBench bench;
  const std::string board = pack(followBoard());
  bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, board);
  engine::Director* director = engine::Director::getInstance();
  int frame = 0;
  int64_t dealingFrames = 0;
  constexpr int kDealFrames = 480;  // the deal of four seats (5.5 s) and the opening of the hand (1.45 s)
  for (auto _ : state) {
    if (frame == 0) {
      state.PauseTiming();
      bench.send(GAME_EVENT_RESTART_NEW_GAME, "");
      bench.send(GAME_EVENT_PRIVATE_CARDS, privateCards(true));
      state.ResumeTiming();
    }
    director->mainLoop(1.f / 60.f);
    dealingFrames += bench.room->isDealing() ? 1 : 0;
    frame = (frame + 1) % kDealFrames;
  }
  if (dealingFrames == 0) state.SkipWithError("no deal ran");
  state.counters["dealing_share"] =
      static_cast<double>(dealingFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DealAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
