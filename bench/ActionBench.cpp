// Cost of one action-manager step with a screenful of running actions: 200 spinners
// (RotateBy forever, like the lights and loading indicators) and 200 deal-style flights
// (delay, move, call-back) restarted whenever they end.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace {

// Times ActionManager::update at a fixed step of 1/60 s under three loads: actions that never end,
// sequences that start over, and short moves added every frame. Each benchmark builds its own
// manager and nodes, and removes the actions before it releases the nodes they run on. Items are
// node steps, 200 per iteration.
constexpr int kNodes = 200;
constexpr float kFrame = 1.f / 60.f;

std::vector<engine::Node*> makeNodes() {
  std::vector<engine::Node*> nodes;
  for (int i = 0; i < kNodes; ++i) {
    engine::Node* node = engine::Node::create();
    // create() leaves the node to the autorelease pool, so without this reference the drain below
    // would free it. releaseNodes gives the reference back.
    node->retain();
    nodes.push_back(node);
  }
  engine::AutoreleasePool::drain();
  return nodes;
}

void releaseNodes(std::vector<engine::Node*>& nodes) {
  for (engine::Node* node : nodes) node->release();
  nodes.clear();
  engine::AutoreleasePool::drain();
}

void BM_StepRotateForever(benchmark::State& state) {
  engine::ActionManager manager;
  std::vector<engine::Node*> nodes = makeNodes();
  for (engine::Node* node : nodes) {
    manager.addAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f)), node, false);
  }
  engine::AutoreleasePool::drain();
  for (auto _ : state) manager.update(kFrame);
  state.SetItemsProcessed(state.iterations() * kNodes);
  manager.removeAllActions();
  releaseNodes(nodes);
}
BENCHMARK(BM_StepRotateForever);

void BM_StepFlightSequences(benchmark::State& state) {
  engine::ActionManager manager;
  std::vector<engine::Node*> nodes = makeNodes();
  int landed = 0;
  for (int i = 0; i < kNodes; ++i) {
    // The delays run from 0 to 1.2 s, so the flights land on different frames: node 12 waits 1.2 s
    // and moves for 0.3 s, a round of about 90 frames. Place takes the node back, so the next
    // MoveTo has a distance to cover.
    auto* flight = engine::Sequence::create(
        engine::DelayTime::create((i % 13) * 0.1f), engine::MoveTo::create(0.3f, engine::Vec2(100.f, 200.f)),
        engine::CallFunc::create([&landed] { ++landed; }), engine::Place::create(engine::Vec2()));
    manager.addAction(engine::RepeatForever::create(flight), nodes[i], false);
  }
  engine::AutoreleasePool::drain();
  for (auto _ : state) manager.update(kFrame);
  benchmark::DoNotOptimize(landed);
  state.SetItemsProcessed(state.iterations() * kNodes);
  manager.removeAllActions();
  releaseNodes(nodes);
}
BENCHMARK(BM_StepFlightSequences);

// Adding and finishing: each frame 200 one-frame moves start and the previous 200 end.
void BM_AddAndFinish(benchmark::State& state) {
  engine::ActionManager manager;
  std::vector<engine::Node*> nodes = makeNodes();
  for (auto _ : state) {
    for (engine::Node* node : nodes) {
      manager.addAction(engine::MoveBy::create(0.f, engine::Vec2(1.f, 0.f)), node, false);
    }
    manager.update(kFrame);
    state.PauseTiming();
    // The moves made in this round are left to the pool. Draining here keeps their clean-up off
    // the clock and stops the pool growing with the iteration count.
    engine::AutoreleasePool::drain();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kNodes);
  manager.removeAllActions();
  releaseNodes(nodes);
}
BENCHMARK(BM_AddAndFinish);

}  // namespace
