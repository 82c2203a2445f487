// Arbitrary events and taps on the mission screen with the friend invitation open over it.
// See AccountMissionsFeed.h for how the bytes are read.
#include <cstddef>
#include <cstdint>

#include "AccountMissionsFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    missionfuzz::start();
    return true;
  }();
  (void)started;
  missionfuzz::feed(data, size);
  return 0;
}
