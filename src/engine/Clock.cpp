/*
 * Serves the time from a replaceable source, falling back to the system clock while that source is
 * empty, and draws random numbers from one generator shared by the whole process.
 */
#include "engine/Clock.h"

#include <ctime>
#include <random>

namespace engine {
namespace {
std::function<int64_t()>& source() {
  static std::function<int64_t()> s;
  return s;
}
int64_t& fixedNow() {
  static int64_t value = 0;
  return value;
}
// The constant seed makes unseeded runs draw the same sequence.
std::mt19937& generator() {
  static std::mt19937 g(20261227u);
  return g;
}
}  // namespace

int64_t WallClock::nowSeconds() {
  if (source()) return source()();
  return static_cast<int64_t>(std::time(nullptr));
}

void WallClock::setSourceForTesting(std::function<int64_t()> s) {
  source() = std::move(s);
}

void WallClock::setNowForTesting(int64_t seconds) {
  fixedNow() = seconds;
  source() = [] { return fixedNow(); };
}

void WallClock::advanceForTesting(int64_t seconds) {
  // Without a source, the present time is frozen first, so advancing by 60 gives now + 60.
  if (!source()) setNowForTesting(static_cast<int64_t>(std::time(nullptr)));
  fixedNow() += seconds;
  source() = [] { return fixedNow(); };
}

void WallClock::reset() {
  source() = nullptr;
}

void Random::seed(uint32_t value) {
  generator().seed(value);
}

int Random::range(int low, int high) {
  // The distribution needs low <= high; range(5, 2) returns 5 and draws nothing.
  if (high < low) return low;
  std::uniform_int_distribution<int> d(low, high);
  return d(generator());
}

}  // namespace engine
