// The Sâm room's cost per event: a compressed board-data event for five seats from the JNI
// entry to the updated room (buttons, seats, badges, table). Target: under 200 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "RoomBenchHarness.h"
#include "games/sam/SamButtonSprite.h"
#include "games/sam/SamRoomScene.h"

namespace {

using benchsupport::pack;

using SamRoomBench = benchsupport::CardRoomBench<Sam::SamRoomScene, 5>;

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
