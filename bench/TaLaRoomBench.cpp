// The Tá Lả room's cost per event: a compressed board-data event for four seats from the JNI
// entry to the updated room (the left seat's throw, the seats' rings, the pile and the eat
// check against the hand), and one frame step while the deal runs. Targets: the board event
// under 200 µs, a deal frame under 100 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "RoomBenchHarness.h"
#include "games/tala/TalaRoomScene.h"

namespace {

using TalaRoomBench = benchsupport::CardRoomBench<TaLa::TalaRoomScene, 4>;

// The left seat has just thrown 9♣ (33); the local player may draw or eat; the others have
// laid or thrown.
std::string drawOrEatBoard() {
  return R"({"state":1,"cardRemainCounter":12,"listPlayerCards":[
    {"playerId":11,"isTurn":true,"cardAction":1,"remainTime":20,"loadPercent":100,"listThrowCards":[{"id":40}]},
    {"playerId":22,"cardAction":0,"listThrowCards":[{"id":2},{"id":3}],"listWinCardSets":[[{"id":39},{"id":43},{"id":47}]]},
    {"playerId":33,"cardAction":0,"listThrowCards":[{"id":1}],"listScoreCards":[{"id":5,"isScoreCard":true}]},
    {"playerId":44,"cardAction":5,"listThrowCards":[{"id":0},{"id":33}],
     "listActionCards":[[{"id":33,"movingTime":0.3}]]}]})";
}

std::string privateCards(bool init) {
  // 3♠ 4♠ 5♠ 9♦ 9♥ 7♣ 8♣ K♣ 2♦ J♣.
  const int ids[] = {8, 12, 16, 34, 35, 25, 29, 49, 6, 41};
  std::string text = R"({"isInitCard":)" + std::string(init ? "true" : "false") + R"(,"privateCards":[)";
  for (int i = 0; i < 10; ++i)
    text += std::string(i ? "," : "") + R"({"id":)" + std::to_string(ids[i]) + R"(,"isNew":1})";
  return text + "]}";
}

void BM_TaLaBoardDataEventFourSeats(benchmark::State& state) {
  TalaRoomBench bench;
  bench.send(GAME_EVENT_PRIVATE_CARDS, privateCards(false));
  const std::string packed = benchsupport::pack(drawOrEatBoard());
  bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);  // marks the start
  engine::Director* director = engine::Director::getInstance();
  auto land = [director] {
    // The throw's flight lands and the eat check runs.
    for (int frame = 0; frame < 24; ++frame) director->mainLoop(1.f / 60.f);
  };
  int sinceLanding = 0;
  for (auto _ : state) {
    bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, packed);
    // Every board throws the left seat's card again: let the flights land now and then.
    if (++sinceLanding == 64) {
      state.PauseTiming();
      land();
      sinceLanding = 0;
      state.ResumeTiming();
    }
  }
  land();
  if (!bench.room->isStarted() || bench.room->getEatTarget() == nullptr)
    state.SkipWithError("the board was not shown");
}
BENCHMARK(BM_TaLaBoardDataEventFourSeats)->Unit(benchmark::kMicrosecond);

void BM_TaLaDealAnimationFrame(benchmark::State& state) {
  TalaRoomBench bench;
  const std::string board = benchsupport::pack(drawOrEatBoard());
  bench.send(GAME_EVENT_ROOM_VARIABLE_BOARD_DATA, board);
  engine::Director* director = engine::Director::getInstance();
  int frame = 0;
  int64_t dealingFrames = 0;
  constexpr int kDealFrames = 330;  // the deal of four seats (4.0 s) and the opening of the hand (1.15 s)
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
BENCHMARK(BM_TaLaDealAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
