// The engine's frame and event costs.
// Targets on the reference machine (release build):
//   BM_FrameStep1000Nodes200Actions: one frame of a 1,000-node scene with 200 running
//     actions (RepeatForever of RotateBy) and 20 timers, under 100 us;
//   BM_DispatchCustomEventTo20Listeners: one custom event to 20 fixed-priority listeners,
//     under 2 us.
#include <benchmark/benchmark.h>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace {

using engine::Director;

// Gives each benchmark a freshly reset Director with a 1280×720 design view, so no scene or
// listener carries over from the one before. The frame benchmark then builds a node tree and times
// mainLoop, while the event benchmark uses only the dispatcher. Both reset the Director again at
// the end, while the local counters their callbacks refer to still exist.
void bootEngine() {
  Director* director = Director::getInstance();
  director->reset();
  engine::GLView* view = engine::GLView::create("bench");
  view->setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::SHOW_ALL);
  director->setOpenGLView(view);
}

void BM_FrameStep1000Nodes200Actions(benchmark::State& state) {
  bootEngine();
  Director* director = Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  // 10 layers of 99 nodes each: 1,000 nodes with the scene.
  int made = 1;
  int ticks = 0;
  int actions = 0;
  for (int layer = 0; layer < 10; ++layer) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent, layer);
    ++made;
    // Each layer adds itself and up to 99 children. After nine layers made is 901, the tenth layer
    // makes it 902, and the cap then lets in 98 children, which gives 1,000 with the scene.
    for (int i = 0; i < 99 && made < 1000; ++i, ++made) {
      engine::Node* n = engine::Node::create();
      n->setContentSize(engine::Size(20.f, 20.f));
      n->setPosition(static_cast<float>(i * 12), static_cast<float>(layer * 70));
      parent->addChild(n, i % 3);
      // One child in four gets an action, 25 per layer, so the limit of 200 is reached at the end
      // of the eighth layer and the last two layers have none.
      if (actions < 200 && (made % 4) == 0) {
        n->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)));
        ++actions;
      }
      // At 60 frames a second a 0.1 s timer fires on about one frame in six; on the others it only
      // gathers time.
      if ((made % 50) == 0) n->schedule([&ticks](float) { ++ticks; }, 0.1f, "tick");
    }
  }
  // One untimed frame keeps the one-off work of starting the scene out of the measurement.
  director->mainLoop(1.f / 60.f);
  for (auto _ : state) {
    director->mainLoop(1.f / 60.f);
  }
  // Reported so that a run shows whether the intended 200 actions were really active.
  state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
  benchmark::DoNotOptimize(ticks);
  director->reset();
}
BENCHMARK(BM_FrameStep1000Nodes200Actions)->Unit(benchmark::kMicrosecond);

void BM_DispatchCustomEventTo20Listeners(benchmark::State& state) {
  bootEngine();
  engine::EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  int calls = 0;
  for (int i = 0; i < 20; ++i) {
    dispatcher->addCustomEventListener("GLOBAL_GAME_EVENT", [&calls](engine::EventCustom*) { ++calls; });
  }
  engine::AutoreleasePool::drain();
  int payload = 0;
  for (auto _ : state) {
    dispatcher->dispatchCustomEvent("GLOBAL_GAME_EVENT", &payload);
  }
  benchmark::DoNotOptimize(calls);
  Director::getInstance()->reset();
}
BENCHMARK(BM_DispatchCustomEventTo20Listeners)->Unit(benchmark::kNanosecond);

}  // namespace
