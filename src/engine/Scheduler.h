#pragma once
// Timers on the director's frame clock. A callback is identified by (target, key);
// scheduling the same pair again replaces it. Nodes schedule through their own
// schedule()/unschedule(), which pass themselves as target and pause with the node.
//
// Frame-time semantics (deterministic, no wall time):
// - The clock advances only by update(dt). A timer's time starts at the first update
//   after it was scheduled: that update counts as time zero (like an action's first
//   step), and every later update adds its dt. So a timer scheduled before update k
//   with interval I fires in the first update whose accumulated dt since update k
//   reaches I: at 60 frames a second, a 1 s timer fires on the 60th update after k.
//   A timer scheduled from inside update k likewise counts from update k + 1.
// - Time is accumulated in double and compared with a 0.1 ms tolerance, so sums of
//   float frame times (60 x 1/60 s) reach their round value exactly to the frame.
// - The first call comes after `delay` when delay > 0, otherwise after `interval`;
//   then one call every `interval`. A zero interval means every update, and a zero
//   delay with a zero interval fires in the zero update itself.
// - When one dt spans several intervals, the timer fires once per elapsed interval
//   (catching up), up to its remaining repeat count.
// - All calls due in one update run in order of their due time; calls due at the same
//   time run in the order their timers were scheduled (a replaced timer counts as
//   scheduled when it was replaced).
// - The dt passed to a callback is the scheduled time since its previous call (since
//   its time zero for the first call): the interval, or the delay for the first call,
//   or the frame time for every-update timers.
// - Paused targets' timers do not advance; on resume they continue where they were.
//   A target's paused flag lives with its timers: the `paused` argument of schedule()
//   applies when the target has no timer yet; otherwise the target keeps its state.
// - Callbacks may schedule, replace and unschedule anything, including themselves and
//   their own target. A timer unscheduled (or replaced) during an update never fires
//   again; a timer whose last call is running is already unscheduled.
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
  // in all (kRepeatForever: until unscheduled). Negative or NaN times count as 0.
  void schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                const std::string& key);
  void schedule(SchedulerFunc fn, void* target, float interval, bool paused, const std::string& key);
  void scheduleOnce(SchedulerFunc fn, void* target, float delay, bool paused, const std::string& key);

  void unschedule(const std::string& key, void* target);
  void unscheduleAllForTarget(void* target);
  // Every timer and every function queued with runOnNextUpdate (the director's reset).
  void unscheduleAll();
  bool isScheduled(const std::string& key, void* target) const;

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(void* target) const;

  // Runs `fn` at the start of the next update, before any timer (used for "on the next
  // frame" work). Functions queued while those run wait for the update after.
  void runOnNextUpdate(std::function<void()> fn);

  // Advances every timer by dt seconds (negative or NaN dt counts as 0).
  void update(float dt);

  // Sum of every dt given to update() so far.
  double getTotalTime() const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
