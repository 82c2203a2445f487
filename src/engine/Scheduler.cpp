#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Times are compared in ticks of 0.1 ms: float frame times summed in double land
// within a few nanoseconds of their round values, far from a tick boundary.
constexpr double kTicksPerSecond = 1e4;

int64_t toTicks(double seconds) {
  return std::llround(seconds * kTicksPerSecond);
}

double sanitize(float seconds) {
  return seconds > 0.f ? static_cast<double>(seconds) : 0.0;
}

struct Timer {
  SchedulerFunc fn;
  void* target = nullptr;
  std::string key;
  double interval = 0;  // 0: every update
  double delay = 0;
  unsigned remaining = 1;          // calls left, or Scheduler::kRepeatForever
  uint64_t order = 0;              // scheduling order, breaks ties between equal due times
  uint64_t scheduledInUpdate = 0;  // serial of the update that scheduled it, 0 outside updates
  bool started = false;            // time zero has passed
  bool calledOnce = false;
  bool cancelled = false;
  double due = 0;       // clock time of the next call
  double lastCall = 0;  // clock time of the previous call (time zero before the first)
};

using TimerPtr = std::shared_ptr<Timer>;

struct TargetTimers {
  bool paused = false;
  double pausedAt = 0;
  std::vector<TimerPtr> timers;  // in scheduling order
};

struct DueCall {
  int64_t dueTicks;
  uint64_t order;
  TimerPtr timer;
  // std::priority_queue keeps the greatest on top: invert so the earliest comes first.
  bool operator<(const DueCall& o) const {
    if (dueTicks != o.dueTicks) return dueTicks > o.dueTicks;
    return order > o.order;
  }
};

}  // namespace

struct Scheduler::Impl {
  std::unordered_map<void*, TargetTimers> targets;
  std::vector<std::function<void()>> nextUpdate;
  double now = 0;
  uint64_t nextOrder = 1;
  uint64_t updateSerial = 0;
  uint64_t clearings = 0;  // counts unscheduleAll() calls
  bool updating = false;

  void removeTimer(const TimerPtr& timer) {
    timer->cancelled = true;
    auto it = targets.find(timer->target);
    if (it == targets.end()) return;
    auto& list = it->second.timers;
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    if (list.empty()) targets.erase(it);
  }

  TimerPtr find(const std::string& key, void* target) const {
    auto it = targets.find(target);
    if (it == targets.end()) return nullptr;
    for (const TimerPtr& t : it->second.timers) {
      if (t->key == key) return t;
    }
    return nullptr;
  }

  bool isPaused(void* target) const {
    auto it = targets.find(target);
    return it != targets.end() && it->second.paused;
  }

  // Starts the timers whose time zero is this update and queues every call now due.
  void collectDue(std::priority_queue<DueCall>& queue) {
    const int64_t nowTicks = toTicks(now);
    for (auto& entry : targets) {
      if (entry.second.paused) continue;
      for (const TimerPtr& t : entry.second.timers) {
        if (t->scheduledInUpdate == updateSerial) continue;  // counts from the next update
        if (!t->started) {
          t->started = true;
          t->lastCall = now;
          t->due = now + (t->delay > 0 ? t->delay : t->interval);
        } else if (t->interval <= 0 && t->calledOnce) {
          t->due = now;  // every update
        }
        if (toTicks(t->due) <= nowTicks) queue.push({toTicks(t->due), t->order, t});
      }
    }
  }
};

Scheduler::Scheduler() : impl_(new Impl) {}

Scheduler::~Scheduler() {
  delete impl_;
}

void Scheduler::schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
  if (!fn) return;
  if (TimerPtr old = impl_->find(key, target)) impl_->removeTimer(old);

  auto timer = std::make_shared<Timer>();
  timer->fn = std::move(fn);
  timer->target = target;
  timer->key = key;
  timer->interval = sanitize(interval);
  timer->delay = sanitize(delay);
  timer->remaining = repeat >= kRepeatForever ? kRepeatForever : repeat + 1;
  timer->order = impl_->nextOrder++;
  timer->scheduledInUpdate = impl_->updating ? impl_->updateSerial : 0;

  auto inserted = impl_->targets.try_emplace(target);
  TargetTimers& entry = inserted.first->second;
  if (inserted.second && paused) {
    entry.paused = true;
    entry.pausedAt = impl_->now;
  }
  entry.timers.push_back(std::move(timer));
}

void Scheduler::schedule(SchedulerFunc fn, void* target, float interval, bool paused,
                         const std::string& key) {
  schedule(std::move(fn), target, interval, kRepeatForever, 0.f, paused, key);
}

void Scheduler::scheduleOnce(SchedulerFunc fn, void* target, float delay, bool paused,
                             const std::string& key) {
  schedule(std::move(fn), target, 0.f, 0, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
  if (TimerPtr t = impl_->find(key, target)) impl_->removeTimer(t);
}

void Scheduler::unscheduleAllForTarget(void* target) {
  auto it = impl_->targets.find(target);
  if (it == impl_->targets.end()) return;
  for (const TimerPtr& t : it->second.timers) t->cancelled = true;
  impl_->targets.erase(it);
}

void Scheduler::unscheduleAll() {
  for (auto& entry : impl_->targets) {
    for (const TimerPtr& t : entry.second.timers) t->cancelled = true;
  }
  impl_->targets.clear();
  impl_->nextUpdate.clear();
  ++impl_->clearings;
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  return impl_->find(key, target) != nullptr;
}

void Scheduler::pauseTarget(void* target) {
  auto it = impl_->targets.find(target);
  if (it == impl_->targets.end() || it->second.paused) return;
  it->second.paused = true;
  it->second.pausedAt = impl_->now;
}

void Scheduler::resumeTarget(void* target) {
  auto it = impl_->targets.find(target);
  if (it == impl_->targets.end() || !it->second.paused) return;
  const double shift = impl_->now - it->second.pausedAt;
  for (const TimerPtr& t : it->second.timers) {
    if (!t->started) continue;
    t->due += shift;
    t->lastCall += shift;
  }
  it->second.paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
  return impl_->isPaused(target);
}

void Scheduler::runOnNextUpdate(std::function<void()> fn) {
  if (fn) impl_->nextUpdate.push_back(std::move(fn));
}

double Scheduler::getTotalTime() const {
  return impl_->now;
}

void Scheduler::update(float dt) {
  Impl& d = *impl_;
  struct UpdatingFlag {
    bool& flag;
    explicit UpdatingFlag(bool& f) : flag(f) { flag = true; }
    ~UpdatingFlag() { flag = false; }
  } updating(d.updating);

  ++d.updateSerial;
  d.now += sanitize(dt);

  std::vector<std::function<void()>> queued;
  queued.swap(d.nextUpdate);
  const uint64_t clearings = d.clearings;
  for (auto& fn : queued) {
    if (d.clearings != clearings) break;  // unscheduleAll() dropped the rest
    fn();
  }

  std::priority_queue<DueCall> queue;
  d.collectDue(queue);
  const int64_t nowTicks = toTicks(d.now);

  while (!queue.empty()) {
    TimerPtr t = queue.top().timer;
    queue.pop();
    if (t->cancelled || d.isPaused(t->target)) continue;

    const double callTime = t->due;
    const float passed = static_cast<float>(callTime - t->lastCall);
    t->lastCall = callTime;
    t->calledOnce = true;
    if (t->remaining != kRepeatForever) --t->remaining;
    // A timer making its last call is gone before the call, so the callback may
    // schedule the same key again.
    if (t->remaining == 0) d.removeTimer(t);

    t->fn(passed);

    if (t->cancelled || t->interval <= 0) continue;
    t->due += t->interval;
    if (toTicks(t->due) <= nowTicks) queue.push({toTicks(t->due), t->order, t});
  }
}

}  // namespace engine
