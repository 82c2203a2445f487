// The Tài Xỉu table's cost: a compressed game-record event from the JNI entry to the
// updated open table (totals, my bets, buttons, ring), and one frame of the bowl's shake
// with the table open. Targets: the event under 200 µs, a frame under 100 µs.
#include <benchmark/benchmark.h>

#include <string>

#include "RoomBenchHarness.h"
#include "framework/ScreenFactory.h"
#include "framework/widgets/ButtonSprite.h"
#include "games/taixiu/TaiXiuGameLayer.h"
#include "games/taixiu/TaiXiuGamePlay.h"
#include "games/taixiu/TaiXiuHosting.h"
#include "games/taixiu/TaiXiuRecordEvents.h"

namespace {

// A screen that hosts the table through the base screen's hosting, as every lobby does.
class BenchHost : public GameBaseLayer {
 public:
  // Null until TableBench has opened the table; the benchmarks read it only after that constructor
  // has finished.
  TaiXiuGameLayer* table = nullptr;
};

// Only the state and the countdown vary between records; the bets, history and prices are fixed,
// so payloads differ in little but those two numbers.
std::string record(int state, int countDown) {
  std::string text = R"({"state":)" + std::to_string(state) + R"(,"countDownTime":)" +
                     std::to_string(countDown) +
                     R"(,"maxTime":45,"gameId":9,"gameResults":[3,5,6],"listBettingPlayers":[120,97],
    "listBettingInfos":[15500000,12250000],"gameHistory":[)";
  // Writes 35 entries alternating 0 and 1, starting and ending with 0. The comma goes before all
  // but the first, which keeps the array valid JSON.
  for (int i = 0; i < 35; ++i) text += std::string(i ? "," : "") + std::to_string(i % 2);
  text += R"(],"listPriceItems":[)";
  const int prices[] = {100, 500, 1000, 5000, 10000, 50000};
  // The bound repeats the length of prices, so both must change together.
  for (int i = 0; i < 6; ++i)
    text += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"status":1,"price":)" +
            std::to_string(prices[i]) + R"(,"display":"chip"})";
  return text + R"(],"bettingPort":1,"bettingValue":16600,"keepMoneyFactor":30})";
}

struct TableBench : benchsupport::RoomBenchHarness {
  BenchHost* host = nullptr;

  // The order matters: the records are registered and the factory installed before the scene runs,
  // the profile and a first record are sent before the table is shown, and openTableOf is asked
  // only once it has been shown.
  TableBench() : RoomBenchHarness(engine::Size(60, 60)) {
    engine::Director* director = engine::Director::getInstance();
    ScreenFactory factory;
    taixiu::registerTaiXiuRecords(factory);
    setScreenFactory(factory);
    engine::Scene* scene = engine::Scene::create();
    host = engine::Node::createNode<BenchHost>();
    scene->addChild(host);
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId":11,"playerName":"Toi","totalZubo":500000})");
    send(GAME_EVENT_TAIXIU_GAME_INFO, benchsupport::pack(record(1, 40)));
    host->showTaiXiuGameLayer(0);
    host->table = taixiu::openTableOf(host);
    director->mainLoop(kFrame);
  }
  // Puts an empty factory in place of the one installed by the constructor, so the registered
  // records do not carry over into the next benchmark.
  ~TableBench() { setScreenFactory(ScreenFactory()); }
};

void BM_TaiXiuGameRecordEventOpenTable(benchmark::State& state) {
  TableBench bench;
  const std::string packed = benchsupport::pack(record(1, 40));
  for (auto _ : state) bench.send(GAME_EVENT_TAIXIU_GAME_INFO, packed);
  // Checked once after the loop: a hidden double button means the events timed above did not reach
  // a table taking bets, so the figure is rejected.
  if (!bench.host->table->getDoubleButton()->isVisible())
    state.SkipWithError("the table was not open for bets");
}
BENCHMARK(BM_TaiXiuGameRecordEventOpenTable)->Unit(benchmark::kMicrosecond);

void BM_TaiXiuShakeFrame(benchmark::State& state) {
  TableBench bench;
  const std::string result = benchsupport::pack(record(3, 45));
  engine::Director* director = engine::Director::getInstance();
  // At 60 frames a second, 2.63 s is 157.8 frames, rounded up to 158.
  constexpr int kShakeFrames = 158;  // 2.63 s
  int frame = 0;
  int64_t shaking = 0;
  for (auto _ : state) {
    // True on the first iteration and again after frame 157. Sending the result is kept out of the
    // timing, so only frame steps are measured.
    if (frame == 0) {
      state.PauseTiming();
      bench.send(GAME_EVENT_TAIXIU_GAME_INFO, result);  // starts the shake again
      state.ResumeTiming();
    }
    director->mainLoop(1.f / 60.f);
    // Counts the frames in which the plate still has an action running. With 79 such frames in 158
    // iterations, shaking_share would be 0.5; a low share means the average is diluted by idle
    // frames.
    shaking += bench.host->table->getPlate()->getNumberOfRunningActions() > 0 ? 1 : 0;
    frame = (frame + 1) % kShakeFrames;
  }
  if (shaking == 0) state.SkipWithError("no shake ran");
  state.counters["shaking_share"] = static_cast<double>(shaking) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TaiXiuShakeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
