#pragma once
// The director: the one object that runs the frame loop, owns the scene stack, the
// scheduler, the action manager and the event dispatcher, and knows the window geometry.
//
// The frame (mainLoop(dt)), in this order:
//   1. input: the tasks queued with queueInput()/queueTouch() since the last frame, in
//      arrival order (touches are dropped while a scene transition runs);
//   2. HTTP: the poller installed with setHttpPoller() delivers completed replies;
//   3. timers (Scheduler::update) and then actions (ActionManager::update), by dt;
//   4. scene changes requested during 1-3 (run, replace, push, pop) take effect, in the
//      order they were asked for;
//   5. the running transition advances and fires the lifecycle steps it owes;
//   then the autorelease pool is drained.
// While the loop is stopped (stopAnimation) only steps 1 and 4 run, so the task that
// restarts it can arrive and a scene change it asks for happens; timers, actions, HTTP
// replies and transitions wait.
//
// When a scene change takes effect: a change asked for during a frame waits for step 4 of
// that frame, so the handler that asked for it returns first and the old scene still gets
// this frame's timers. A change asked for between frames (start-up, tests) happens at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GLView.h"
#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class TransitionScene;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Director {
 public:
  static Director* getInstance();

  // ---- window
  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);
  // The design size (the frame size when no design resolution is set; zero without a view).
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }

  // ---- frame loop
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // One frame of dt seconds (see the top of this file).
  void mainLoop(float dt);
  // Frames run and virtual seconds elapsed (stopped frames excluded) since the last reset.
  uint64_t getTotalFrames() const { return totalFrames_; }
  double getTotalTime() const { return totalTime_; }
  bool isInFrame() const { return inFrame_; }

  // ---- input (step 1)
  // Runs `task` at the next frame's input step. Tasks queued by a task run a frame later.
  void queueInput(std::function<void()> task);
  // A touch in design coordinates, delivered to the touch listeners at the input step.
  void queueTouch(TouchPhase phase, int id, const Vec2& location);

  // ---- HTTP (step 2): the HTTP client installs the function that delivers its replies.
  void setHttpPoller(std::function<void()> poller) { httpPoller_ = std::move(poller); }

  // ---- scenes
  // Runs the first scene (no transition): enter, then entry-finished at once.
  void runWithScene(Scene* scene);
  // Swaps the top of the stack. A TransitionScene fades from the old scene to its own.
  void replaceScene(Scene* scene);
  // Covers the running scene, which stays on the stack (exit-started, exit).
  void pushScene(Scene* scene);
  // Drops the top scene (exit-started, exit, cleanup) and re-enters the one below.
  void popScene();
  // The top of the stack (a transition while one runs); null before the first scene.
  Scene* getRunningScene() const;
  size_t getSceneStackSize() const { return stack_.size(); }
  bool isInTransition() const;
  // Called after each scene change with the scene now on top (host trace, tests).
  void setSceneChangeObserver(std::function<void(Scene*)> observer) { sceneObserver_ = std::move(observer); }

  // ---- services
  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

  // Tears everything down (scenes with their exit and cleanup, listeners, timers, actions,
  // queued input, hooks, the view) and drains the pool: the state of a fresh process.
  void reset();
  // The same as reset(), under the name the platform uses when the app ends.
  void end() { reset(); }

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

 private:
  friend class TransitionScene;
  enum class SceneOp { Run, Replace, Push, Pop };
  struct PendingChange {
    SceneOp op;
    Scene* scene;  // retained
  };

  Director();
  void requestChange(SceneOp op, Scene* scene);
  void applyPendingChanges();
  void applyChange(SceneOp op, Scene* scene);
  void enterScene(Scene* scene);
  void startTransition(TransitionScene* transition, bool push);
  void advanceTransition(float dt);
  // The transition on top has finished: its scene takes its place.
  void finishTransition(TransitionScene* transition);
  void notifySceneChange();
  void runInputTasks();

  GLView* view_ = nullptr;  // retained
  bool displayStats_ = false;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool inFrame_ = false;
  uint64_t totalFrames_ = 0;
  double totalTime_ = 0.0;

  std::vector<std::function<void()>> inputTasks_;
  std::function<void()> httpPoller_;
  std::function<void(Scene*)> sceneObserver_;

  std::vector<Scene*> stack_;  // retained; back() is the running scene
  std::vector<PendingChange> pending_;
  // Set for a transition that started during this frame: it first advances next frame.
  TransitionScene* transitionStartedThisFrame_ = nullptr;

  Scheduler* scheduler_;
  ActionManager* actionManager_;
  EventDispatcher* eventDispatcher_;
};

}  // namespace engine
