/*
 * Runs the frame and turns scene requests into lifecycle calls. Each request becomes a queue entry
 * in requestChange, which applyPendingChanges takes in order and applyChange carries out, either
 * directly or by putting a transition on the stack until finishTransition swaps in its scene.
 * inFrame_ decides whether a request is tried at once or waits for mainLoop. While a transition is
 * on top the queue stands still, so changes never overlap. The queue and the stack each hold their
 * own reference to a scene.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Transition.h"

namespace engine {
namespace {

// Marks the director as inside a frame, also when a callback throws.
struct FrameScope {
  bool& flag;
  explicit FrameScope(bool& f) : flag(f) { flag = true; }
  ~FrameScope() { flag = false; }
};

}  // namespace

Director* Director::getInstance() {
  // Never destroyed: nodes released during static destruction still reach it.
  static Director* instance = new Director();
  return instance;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()) {}

// ---- window

void Director::setOpenGLView(GLView* view) {
  if (view == view_) return;
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size();
}
Size Director::getVisibleSize() const {
  return view_ ? view_->getVisibleSize() : Size();
}
Vec2 Director::getVisibleOrigin() const {
  return view_ ? view_->getVisibleOrigin() : Vec2();
}

// ---- frame

void Director::mainLoop(float dt) {
  {
    FrameScope scope(inFrame_);
    // 1. input
    runInputTasks();
    // Read after the input step, so a task that restarts the loop gets timers and actions in this
    // same frame.
    if (animating_) {
      // 2. HTTP replies
      if (httpPoller_) httpPoller_();
      // 3. timers, then actions
      scheduler_->update(dt);
      actionManager_->update(dt);
      ++totalFrames_;
      totalTime_ += dt;
    }
    // 4. scene changes asked for during 1-3
    applyPendingChanges();
    // 5. the running transition
    if (animating_) advanceTransition(dt);
    // From the next frame on, the new transition advances normally.
    transitionStartedThisFrame_ = nullptr;
  }
  // The frame scope has closed by now, so a scene change requested by a destructor during the
  // drain is not deferred to step 4.
  AutoreleasePool::drain();
}

void Director::runInputTasks() {
  if (inputTasks_.empty()) return;
  std::vector<std::function<void()>> tasks;
  // The swap lets a task call queueInput safely: its push_back goes to the emptied member and
  // cannot reallocate the vector being iterated.
  tasks.swap(inputTasks_);
  for (auto& task : tasks) task();
}

void Director::queueInput(std::function<void()> task) {
  if (task) inputTasks_.push_back(std::move(task));
}

void Director::queueTouch(TouchPhase phase, int id, const Vec2& location) {
  // The transition test sits inside the task, so a touch queued before a transition began is
  // dropped too if one is running when the task's turn comes.
  queueInput([this, phase, id, location] {
    // No touch reaches a screen while scenes change hands.
    if (isInTransition()) return;
    eventDispatcher_->handleTouch(phase, id, location);
  });
}

// ---- scenes

Scene* Director::getRunningScene() const {
  return stack_.empty() ? nullptr : stack_.back();
}

bool Director::isInTransition() const {
  return !stack_.empty() && dynamic_cast<TransitionScene*>(stack_.back()) != nullptr;
}

void Director::runWithScene(Scene* scene) {
  requestChange(SceneOp::Run, scene);
}
void Director::replaceScene(Scene* scene) {
  requestChange(SceneOp::Replace, scene);
}
void Director::pushScene(Scene* scene) {
  requestChange(SceneOp::Push, scene);
}
void Director::popScene() {
  requestChange(SceneOp::Pop, nullptr);
}

void Director::requestChange(SceneOp op, Scene* scene) {
  if (op != SceneOp::Pop && !scene) {
    log("Director - no scene given");
    return;
  }
  // The queue's own reference keeps the scene alive while it waits, even across the pool drain at
  // the end of a frame.
  if (scene) scene->retain();
  // A replacement still waiting its turn is superseded by a newer one: only the last of a
  // burst runs, instead of one fade after another while touches and events wait.
  if (op == SceneOp::Replace) {
    // Only replacements at the tail go. With Push A, Replace B waiting, a new Replace C leaves
    // Push A, Replace C; a Replace that sits before a Push stays, since the Push builds on it.
    while (!pending_.empty() && pending_.back().op == SceneOp::Replace) {
      if (pending_.back().scene) pending_.back().scene->release();
      pending_.pop_back();
    }
  }
  pending_.push_back({op, scene});
  // Between frames, a change happens at once (unless a transition holds it back).
  if (!inFrame_) applyPendingChanges();
}

void Director::applyPendingChanges() {
  // Checked before each entry: if the first change starts a transition, the rest stay queued until
  // it finishes.
  while (!pending_.empty() && !isInTransition()) {
    PendingChange change = pending_.front();
    // The entry leaves the queue before it runs, because scene handlers can request more changes
    // and, between frames, re-enter this function.
    pending_.erase(pending_.begin());
    applyChange(change.op, change.scene);
    // Drops the queue's reference; applyChange has taken another for the stack if the scene was
    // accepted.
    if (change.scene) change.scene->release();
  }
}

void Director::applyChange(SceneOp op, Scene* scene) {
  // Null for an ordinary scene and also for Pop, which carries no scene.
  auto* transition = dynamic_cast<TransitionScene*>(scene);
  switch (op) {
    case SceneOp::Run:
      if (!stack_.empty()) {
        log("Director::runWithScene - a scene is already running; use replaceScene");
        return;
      }
      if (transition) {
        startTransition(transition, true);
        return;
      }
      scene->retain();
      stack_.push_back(scene);
      enterScene(scene);
      return;
    case SceneOp::Replace: {
      if (stack_.empty()) {
        applyChange(SceneOp::Run, scene);
        return;
      }
      if (transition) {
        // Fading to the running scene would enter it a second time without an exit.
        if (transition->getInScene() == stack_.back()) {
          log("Director::replaceScene - the scene is already running");
          return;
        }
        startTransition(transition, false);
        return;
      }
      Scene* old = stack_.back();
      // Going on would clean up the running scene and then enter it again.
      if (old == scene) return;
      // The old scene finishes its exit and cleanup before the new one enters, and its reference
      // is dropped only after the stack slot points elsewhere.
      old->onExitTransitionDidStart();
      old->onExit();
      old->cleanup();
      scene->retain();
      stack_.back() = scene;
      old->release();
      enterScene(scene);
      return;
    }
    case SceneOp::Push: {
      if (transition) {
        startTransition(transition, true);
        return;
      }
      if (!stack_.empty()) {
        Scene* covered = stack_.back();
        // No cleanup here, unlike Replace and Pop: the covered scene will be entered again when
        // the one above is popped.
        covered->onExitTransitionDidStart();
        covered->onExit();
      }
      scene->retain();
      stack_.push_back(scene);
      enterScene(scene);
      return;
    }
    case SceneOp::Pop: {
      if (stack_.empty()) return;
      Scene* top = stack_.back();
      top->onExitTransitionDidStart();
      top->onExit();
      top->cleanup();
      stack_.pop_back();
      top->release();
      if (stack_.empty()) {
        log("Director::popScene - the last scene was popped");
        // The observer receives null here, as the stack is empty.
        notifySceneChange();
        return;
      }
      enterScene(stack_.back());
      return;
    }
  }
}

// Without a transition both entry steps fire back to back; with one, finishTransition sends the
// second.
void Director::enterScene(Scene* scene) {
  scene->onEnter();
  scene->onEnterTransitionDidFinish();
  notifySceneChange();
}

void Director::startTransition(TransitionScene* transition, bool push) {
  Scene* out = stack_.empty() ? nullptr : stack_.back();
  transition->retain();
  // A push turns [A] into [A, transition] and ends as [A, B]; a replacement turns [A] into
  // [transition] and ends as [B].
  if (push || stack_.empty()) {
    stack_.push_back(transition);
  } else {
    stack_.back() = transition;
  }
  transition->begin(out, push);
  // The transition holds the old scene now; the stack's reference goes.
  if (out && !push) out->release();
  // Touches already down would never see their end, since queued touches are dropped during a
  // transition.
  eventDispatcher_->cancelAllTouches();
  if (inFrame_) transitionStartedThisFrame_ = transition;
  // A transition without duration does not wait for step 5, even inside a frame.
  if (transition->getDuration() <= 0.f) advanceTransition(0.f);
}

void Director::advanceTransition(float dt) {
  if (!isInTransition()) return;
  auto* transition = static_cast<TransitionScene*>(stack_.back());
  // This frame's dt covers time before the transition began; counting it would cut the start
  // short.
  if (transition == transitionStartedThisFrame_ && transition->getDuration() > 0.f) return;
  // finishTransition drops the stack's reference, so this one keeps the object valid until the
  // last line.
  transition->retain();
  transition->advance(dt);
  if (transition->isDone()) finishTransition(transition);
  transition->release();
}

void Director::finishTransition(TransitionScene* transition) {
  Scene* in = transition->getInScene();
  Scene* out = transition->getOutScene();
  // The stack needs its own reference before the transition, which may hold the only other one, is
  // released.
  in->retain();
  // Done before the handlers run, so they already see the new scene on top and isInTransition()
  // false.
  stack_.back() = in;
  // After a push the old scene is still on the stack below and must stay usable for a later pop.
  if (out && !transition->isPush()) out->cleanup();
  in->onEnterTransitionDidFinish();
  transition->release();  // the stack's reference
  notifySceneChange();
  // A change asked for while the transition ran now has its turn.
  if (!inFrame_) applyPendingChanges();
}

void Director::notifySceneChange() {
  if (sceneObserver_) sceneObserver_(getRunningScene());
}

// ---- reset

void Director::reset() {
  std::vector<PendingChange> pending;
  // Queue and stack are moved to locals, so code called during the teardown finds the members
  // empty.
  pending.swap(pending_);
  for (auto& change : pending) {
    if (change.scene) change.scene->release();
  }
  transitionStartedThisFrame_ = nullptr;

  std::vector<Scene*> stack;
  stack.swap(stack_);
  if (!stack.empty()) {
    Scene* top = stack.back();
    if (auto* transition = dynamic_cast<TransitionScene*>(top)) {
      // A half-finished transition has its own way out; a scene covered by a plain push already
      // had its exit.
      transition->abandon();
    } else if (top->isRunning()) {
      top->onExitTransitionDidStart();
      top->onExit();
    }
  }
  // Every cleanup comes before the first release, top to bottom, so no scene is destroyed while
  // another still cleans up.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) (*it)->cleanup();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) (*it)->release();

  inputTasks_.clear();
  httpPoller_ = nullptr;
  sceneObserver_ = nullptr;
  eventDispatcher_->removeAllEventListeners();
  eventDispatcher_->setEnabled(true);
  // Releasing actions and the pool can destroy nodes that drop more: repeat until quiet.
  for (int round = 0; round < 4; ++round) {
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    AutoreleasePool::drain();
  }
  // Catches listeners added while the nodes were torn down.
  eventDispatcher_->removeAllEventListeners();

  setOpenGLView(nullptr);
  AutoreleasePool::drain();
  displayStats_ = false;
  animationInterval_ = 1.0 / 60.0;
  animating_ = true;
  totalFrames_ = 0;
  totalTime_ = 0.0;
}

}  // namespace engine
