// The Sâm room's cost per event: a compressed board-data event for five seats from the JNI
// entry to the updated room (buttons, seats, badges, table). Target: under 200 µs.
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
#include "games/sam/SamButtonSprite.h"
#include "games/sam/SamRoomScene.h"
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

class SamBenchLobby : public GameBaseLayer {};

struct SamRoomBench {
  FakeJniEnv fake;
  Sam::SamRoomScene* room = nullptr;

  SamRoomBench() {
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
    lobby->addChild(engine::Node::createNode<SamBenchLobby>());
    director->runWithScene(lobby);
    send(GAME_EVENT_INIT_INFO, pack(R"({"listGames":[{"gameType":0,"status":1,"basicTab":{"tabName":"Cơ bản",
        "status":1,"listRooms":[{"id":1,"displayName":"Phòng 1.000","price":1000,"moneyType":0}]}}]})"));
    send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":11,"playerName":"Toi","totalChip":50000})");
    engine::Scene* scene =
        Sam::SamRoomScene::createScene(R"({"roomName":"Ban","roomTypeId":1,"moneyType":0})");
    director->replaceScene(scene);
    director->mainLoop(1.f / 60.f);
    room = static_cast<Sam::SamRoomScene*>(scene->getChildren().front());
    std::string players = R"({"listPlayers":[)";
    for (int i = 1; i <= 5; ++i)
      players += std::string(i > 1 ? "," : "") + R"({"state":1,"isRoomOwner":)" +
                 (i == 1 ? "true" : "false") + R"(,"userInfo":{"playerId":)" + std::to_string(i * 11) +
                 R"(,"playerName":"P)" + std::to_string(i) + R"(","totalChip":100000}})";
    send(GAME_EVENT_ROOM_VARIABLE_LIST_PLAYER, pack(players + "]}"));
  }
  ~SamRoomBench() {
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

// The local player follows a pair another seat laid; one seat has passed, one holds a single
// card (its alert pulses), one announced Sâm.
std::string followBoard() {
  return R"({"state":1,"countDownTime":0,"isReconnect":false,"latestCardSetType":2,"latestPlayerIndex":22,
    "listLatestPlayingCards":[{"id":20},{"id":21}],"listPlayerCards":[
    {"playerId":11,"isTurn":true,"cardAction":9,"remainTime":20,"loadPercent":100,"remainCard":10,"moneyAdd":""},
    {"playerId":22,"isTurn":false,"cardAction":8,"remainTime":0,"remainCard":8,"isSamAnnouncement":true,
     "listActionCards":[[{"id":20,"movingTime":0.3},{"id":21,"movingTime":0.3}]]},
    {"playerId":33,"isTurn":false,"cardAction":10,"isIgnoredTurn":true,"remainCard":10},
    {"playerId":44,"isTurn":false,"cardAction":9,"remainCard":1},
    {"playerId":55,"isTurn":false,"cardAction":9,"remainCard":10,"is2Ending":true}]})";
}

std::string privateCards() {
  std::string text = R"({"isInitCard":false,"privateCards":[)";
  for (int i = 0; i < 10; ++i)
    text += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i * 4 + 9) + "}";
  return text + "]}";
}

void BM_SamBoardDataEventFiveSeats(benchmark::State& state) {
  SamRoomBench bench;
  bench.send(GAME_EVENT_PRIVATE_CARDS, privateCards());
  const std::string packed = pack(followBoard());
  bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);  // marks the start
  int sinceRestart = 0;
  for (auto _ : state) {
    bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);
    // Every board throws seat 1's pair again: clear the table now and then so it does not grow.
    if (++sinceRestart == 64) {
      state.PauseTiming();
      bench.send(GAME_EVENT_RESTART_NEW_GAME, "");
      bench.send(GAME_EVENT_PRIVATE_CARDS, privateCards());
      bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);
      engine::Director::getInstance()->mainLoop(1.f / 60.f);
      sinceRestart = 0;
      state.ResumeTiming();
    }
  }
  if (!bench.room->isStarted() || !bench.room->getPassButton()->isVisible())
    state.SkipWithError("the board was not shown");
}
BENCHMARK(BM_SamBoardDataEventFiveSeats)->Unit(benchmark::kMicrosecond);

}  // namespace
