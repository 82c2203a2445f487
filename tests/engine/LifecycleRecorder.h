/*
 * Wraps an engine node class so that each lifecycle override appends "label.step" to a shared
 * CallLog and then calls the base class. As the note is written first, a parent's entry comes
 * before those its base call causes in its children. The log and the flag given to watch() are
 * borrowed, so both must outlive the node.
 */
#pragma once
// Node classes that write their lifecycle calls into a shared list, for order tests.
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace enginetest {

using CallLog = std::vector<std::string>;

template <typename Base>
class Recording : public Base {
 public:
  static Recording* make(const std::string& label, CallLog* log) {
    // Label and log are attached after creation, so nothing that happens during creation is
    // recorded.
    Recording* node = engine::Node::createNode<Recording>();
    node->label_ = label;
    node->log_ = log;
    node->setName(label);
    return node;
  }
  ~Recording() override {
    if (alive_) *alive_ = false;
  }
  void onEnter() override {
    note("enter");
    Base::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    note("entered");
    Base::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    note("exitStart");
    Base::onExitTransitionDidStart();
  }
  void onExit() override {
    note("exit");
    Base::onExit();
  }
  void cleanup() override {
    note("cleanup");
    Base::cleanup();
  }
  // Set to false when the node is destroyed.
  void watch(bool* alive) {
    alive_ = alive;
    *alive = true;
  }

 private:
  void note(const char* what) {
    // A null log switches recording off, which suits tests that need only watch().
    if (log_) log_->push_back(label_ + "." + what);
  }
  std::string label_;
  CallLog* log_ = nullptr;
  bool* alive_ = nullptr;
};

using RecScene = Recording<engine::Scene>;
using RecLayer = Recording<engine::Layer>;
using RecNode = Recording<engine::Node>;

}  // namespace enginetest
