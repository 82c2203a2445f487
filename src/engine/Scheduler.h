#pragma once
// Timers on the director's frame clock. A callback is identified by (target, key);
// scheduling the same pair again replaces it. Nodes schedule through their own
// schedule()/unschedule(), which pass themselves as target and pause with the node.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace engine {

using SchedulerFunc = std::function<void(float dt)>;

class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls fn every `interval` seconds (0: every frame) after `delay`, `repeat` + 1 times
  // in all (kRepeatForever: until unscheduled).
  void schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay,
                bool paused, const std::string& key);
  void schedule(SchedulerFunc fn, void* target, float interval, bool paused, const std::string& key);
  void scheduleOnce(SchedulerFunc fn, void* target, float delay, bool paused, const std::string& key);

  void unschedule(const std::string& key, void* target);
  void unscheduleAllForTarget(void* target);
  void unscheduleAll();
  bool isScheduled(const std::string& key, void* target) const;

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(void* target) const;

  // Runs `fn` at the start of the next update (used for "on the next frame" work).
  void runOnNextUpdate(std::function<void()> fn);

  // Advances every timer by dt seconds. Callbacks may schedule and unschedule freely.
  void update(float dt);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
