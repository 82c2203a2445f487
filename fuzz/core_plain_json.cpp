// The quick plain-JSON reader against jsoncpp on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "PlainJsonFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!plainjsonfuzz::agrees(data, size)) std::abort();
  return 0;
}
