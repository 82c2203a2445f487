#pragma once
// Server data that counts as out of date a number of seconds after it was read.
#include <cstdint>

#include "engine/Clock.h"

class Lifetime {
 public:
  // Starts the lifetime now, on the wall clock.
  void markRead() { readTime = engine::WallClock::nowSeconds(); }

  // At least lifetime seconds have passed since markRead. A clock set back before the
  // read time also counts as out of date, so the data is fetched again.
  bool isOutOfDate(uint64_t lifetimeSeconds) const {
    const int64_t elapsed = engine::WallClock::nowSeconds() - readTime;
    return elapsed < 0 || static_cast<uint64_t>(elapsed) >= lifetimeSeconds;
  }

 private:
  int64_t readTime = engine::WallClock::nowSeconds();
};
