// The Tiến Lên room's cost per event: a compressed board-data event for four seats from the
// JNI entry to the updated room (buttons, seats, table), and one frame step while the deal
// animation runs. Targets: the board event under 200 µs, a deal frame under 100 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "RoomBenchHarness.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "games/tienlen/TLMNRoomScene.h"

namespace {

using benchsupport::pack;

using RoomBench = benchsupport::CardRoomBench<TienLenMienNam::TLMNRoomScene, 4>;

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
