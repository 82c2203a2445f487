#pragma once
// A fixture that runs actions on the director's action manager frame by frame, with
// nodes that report their destruction and a node that shows a percentage.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace actiontest {

constexpr float kFrame = 1.f / 60.f;

// Frames from runAction until an action of `seconds` is done at 60 frames a second: its
// first step counts 0, then it needs the first whole frame count that reaches `seconds`.
inline int framesToFinish(double seconds) {
  return 1 + static_cast<int>(std::ceil(seconds * 60.0 - 1e-3));
}

class ProbeNode : public engine::Node {
 public:
  static ProbeNode* create(int* destroyed = nullptr) {
    auto* node = new ProbeNode();
    node->destroyed_ = destroyed;
    node->autorelease();
    return node;
  }
  ~ProbeNode() override {
    if (destroyed_) ++*destroyed_;
  }

 private:
  int* destroyed_ = nullptr;
};

class RingNode : public engine::Node, public engine::PercentageTarget {
 public:
  static RingNode* create() {
    auto* node = new RingNode();
    node->autorelease();
    return node;
  }
  float getPercentage() const override { return percentage_; }
  void setPercentage(float percentage) override { percentage_ = percentage; }

 private:
  float percentage_ = 0.f;
};

class ActionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    node_ = ProbeNode::create();
    node_->retain();
  }
  void TearDown() override {
    manager()->removeAllActions();
    scheduler()->unscheduleAll();
    node_->release();
    engine::AutoreleasePool::drain();
  }

  static engine::ActionManager* manager() { return engine::Director::getInstance()->getActionManager(); }
  static engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

  // Runs an action unpaused on a node (the fixture's node by default).
  engine::Action* run(engine::Action* action, engine::Node* target = nullptr) {
    manager()->addAction(action, target ? target : node_, false);
    return action;
  }
  // One frame of the director's order: timers, then actions.
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) {
      ++frame_;
      scheduler()->update(dt);
      manager()->update(dt);
    }
  }
  // Frames until the node has no running action (at most `limit`), counting from now.
  int framesUntilIdle(engine::Node* target = nullptr, int limit = 100000) {
    engine::Node* n = target ? target : node_;
    int count = 0;
    while (manager()->getNumberOfRunningActionsInTarget(n) > 0 && count < limit) {
      frames(1);
      ++count;
    }
    return count;
  }

  engine::Node* node_ = nullptr;
  int frame_ = 0;
};

}  // namespace actiontest
