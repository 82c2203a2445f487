// Every game event id with arbitrary text (and the packed ids with arbitrary Base64 or a
// packed arbitrary payload) against a running stack of screens.
#include "FrameworkEventsFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    frameworkfuzz::start();
    started = true;
  }
  frameworkfuzz::feed(data, size);
  return 0;
}
