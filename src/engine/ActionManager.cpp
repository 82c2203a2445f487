#include "engine/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

// Targets are stepped in the order they got their first action, and a target's actions
// in the order they were added. Removal only marks entries: the lists are compacted
// when no update or removal loop is running, so callbacks may remove anything.
struct ActionManager::Impl {
  struct Entry {
    Action* action;          // retained; null once removed
    uint64_t addedInUpdate;  // serial of the update that added it, 0 outside updates
  };
  struct Element {
    Node* target = nullptr;  // retained while the element is alive
    bool paused = false;
    bool dead = false;
    size_t live = 0;
    std::vector<Entry> actions;
  };

  std::vector<Element*> elements;
  std::unordered_map<const Node*, Element*> byTarget;
  uint64_t updateSerial = 0;
  bool updating = false;
  int busy = 0;
  bool dirty = false;

  // Keeps the lists stable while a loop runs; compacts them when the outermost ends.
  struct Busy {
    Impl& impl;
    explicit Busy(Impl& i) : impl(i) { ++impl.busy; }
    ~Busy() {
      if (--impl.busy == 0) impl.compact();
    }
  };

  Element* find(const Node* target) const {
    auto it = byTarget.find(target);
    return it == byTarget.end() ? nullptr : it->second;
  }

  // Stops and releases a live entry; drops the element when it was the last.
  void removeEntry(Element* e, size_t index) {
    Action* action = e->actions[index].action;
    e->actions[index].action = nullptr;
    --e->live;
    dirty = true;
    action->stop();
    action->release();
    dropIfEmpty(e);
  }

  void dropIfEmpty(Element* e) {
    if (e->dead || e->live > 0) return;
    e->dead = true;
    dirty = true;
    byTarget.erase(e->target);
    Node* target = e->target;
    target->release();  // may destroy the node, which may call back into the manager
  }

  void removeAllFrom(Element* e) {
    for (size_t i = 0; i < e->actions.size() && !e->dead; ++i) {
      if (e->actions[i].action) removeEntry(e, i);
    }
  }

  void compact() {
    if (!dirty) return;
    dirty = false;
    size_t kept = 0;
    for (Element* e : elements) {
      if (e->dead) {
        delete e;
        continue;
      }
      auto& list = e->actions;
      list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& en) { return !en.action; }),
                 list.end());
      elements[kept++] = e;
    }
    elements.resize(kept);
  }
};

ActionManager::ActionManager() : impl_(new Impl) {}

ActionManager::~ActionManager() {
  removeAllActions();
  delete impl_;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Impl::Busy busy(*impl_);
  Impl::Element* e = impl_->find(target);
  if (!e) {
    e = new Impl::Element;
    e->target = target;
    e->paused = paused;
    target->retain();
    impl_->elements.push_back(e);
    impl_->byTarget[target] = e;
  } else {
    for (const auto& entry : e->actions) {
      if (entry.action == action) {
        log("ActionManager::addAction - the action is already running");
        return;
      }
    }
  }
  action->retain();
  e->actions.push_back({action, impl_->updating ? impl_->updateSerial : 0});
  ++e->live;
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Impl::Busy busy(*impl_);
  Impl::Element* e = impl_->find(action->getOriginalTarget());
  if (!e) return;
  for (size_t i = 0; i < e->actions.size(); ++i) {
    if (e->actions[i].action == action) {
      impl_->removeEntry(e, i);
      return;
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (tag == Action::INVALID_TAG) return;
  Impl::Busy busy(*impl_);
  Impl::Element* e = impl_->find(target);
  if (!e) return;
  for (size_t i = 0; i < e->actions.size(); ++i) {
    Action* a = e->actions[i].action;
    if (a && a->getTag() == tag) {
      impl_->removeEntry(e, i);
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  if (tag == Action::INVALID_TAG) return;
  Impl::Busy busy(*impl_);
  Impl::Element* e = impl_->find(target);
  if (!e) return;
  for (size_t i = 0; i < e->actions.size() && !e->dead; ++i) {
    Action* a = e->actions[i].action;
    if (a && a->getTag() == tag) impl_->removeEntry(e, i);
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Impl::Busy busy(*impl_);
  if (Impl::Element* e = impl_->find(target)) impl_->removeAllFrom(e);
}

void ActionManager::removeAllActions() {
  Impl::Busy busy(*impl_);
  // Index loop: a release may add elements (a destructor running an action elsewhere).
  for (size_t i = 0; i < impl_->elements.size(); ++i) {
    Impl::Element* e = impl_->elements[i];
    if (!e->dead) impl_->removeAllFrom(e);
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (tag == Action::INVALID_TAG) return nullptr;
  Impl::Element* e = impl_->find(target);
  if (!e) return nullptr;
  for (const auto& entry : e->actions) {
    if (entry.action && entry.action->getTag() == tag) return entry.action;
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Impl::Element* e = impl_->find(target);
  return e ? e->live : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
  size_t count = 0;
  for (const auto& pair : impl_->byTarget) count += pair.second->live;
  return count;
}

void ActionManager::pauseTarget(Node* target) {
  if (Impl::Element* e = impl_->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Impl::Element* e = impl_->find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Impl::Element* e = impl_->find(target);
  return e && e->paused;
}

void ActionManager::update(float dt) {
  Impl& d = *impl_;
  Impl::Busy busy(d);
  struct UpdatingFlag {
    bool& flag;
    explicit UpdatingFlag(bool& f) : flag(f) { flag = true; }
    ~UpdatingFlag() { flag = false; }
  } updating(d.updating);
  const uint64_t serial = ++d.updateSerial;

  // Index loops: callbacks may add targets and actions (they wait for the next update).
  for (size_t i = 0; i < d.elements.size(); ++i) {
    Impl::Element* e = d.elements[i];
    if (e->dead || e->paused) continue;
    RefPtr<Node> keepTarget(e->target);
    for (size_t j = 0; j < e->actions.size(); ++j) {
      if (e->dead || e->paused) break;
      Action* action = e->actions[j].action;
      if (!action || e->actions[j].addedInUpdate == serial) continue;
      RefPtr<Action> keepAction(action);
      action->step(dt);
      // Still ours (not removed by a callback) and finished: stop and drop it.
      if (!e->dead && e->actions[j].action == action && action->isDone()) d.removeEntry(e, j);
    }
  }
}

}  // namespace engine
