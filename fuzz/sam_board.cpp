// Arbitrary text into the Sâm board reader and the private-card reader, and from there
// into the rules and hints: either reader may refuse it, nothing may crash or leak.
#include "SamBoardFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  samfuzz::feed(data, size);
  return 0;
}
