// Releasing a queue of 10,000 held game events to one listener of the bus.
#include <benchmark/benchmark.h>

#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "platform/AndroidLog.h"

namespace {

// Queues events while the bus is holding them, then times only the call that lets them go to the
// listener. Filling the queue is paused out of each round, and the log is silenced so that logging
// doesn't add to the cost.
void BM_ReleaseQueuedEvents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  engine::Director::getInstance()->reset();
  CommonFunction::resetForTesting();
  int64_t delivered = 0;
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      CommonFunction::GLOBAL_GAME_EVENT, [&delivered](engine::EventCustom*) { ++delivered; });
  const char* text = "{\"id\":1,\"moneyType\":0,\"listCards\":[1,2,3]}";
  for (auto _ : state) {
    state.PauseTiming();
    CommonFunction::SetEventReceiveState(true);
    for (int i = 0; i < count; ++i) CommonFunction::SendBroadCastGameEvent(63, text);
    state.ResumeTiming();
    CommonFunction::SetEventReceiveState(false);
  }
  // Counts what the listener received rather than count times the iterations, so lost events would
  // show as a lower rate.
  state.SetItemsProcessed(delivered);
  engine::Director::getInstance()->reset();
  CommonFunction::resetForTesting();
  platform::resetLogSink();
}
BENCHMARK(BM_ReleaseQueuedEvents)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
