#pragma once
// Wall-clock time for the system (pings, out-of-date checks, dates). Tests replace it
// so that nothing depends on the real time; the frame clock is the director's.
#include <cstdint>
#include <functional>

namespace engine {

class WallClock {
 public:
  // Current Unix time in seconds.
  static int64_t nowSeconds();
  // Installs a fixed source (tests); an empty function restores the real clock.
  static void setSourceForTesting(std::function<int64_t()> source);
  static void setNowForTesting(int64_t seconds);
  static void advanceForTesting(int64_t seconds);
  static void reset();
};

// The system's random numbers, seedable so that tests and the host repeat themselves.
class Random {
 public:
  static void seed(uint32_t value);
  // A whole number in [low, high], both included.
  static int range(int low, int high);
};

}  // namespace engine
