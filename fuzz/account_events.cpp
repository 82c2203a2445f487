// Arbitrary events and taps on the mission screen with the friend invitation open over it.
// See AccountEventsFeed.h for how the bytes are read.
#include <cstddef>
#include <cstdint>

#include "AccountEventsFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    accountfuzz::start();
    return true;
  }();
  (void)started;
  accountfuzz::feed(data, size);
  return 0;
}
