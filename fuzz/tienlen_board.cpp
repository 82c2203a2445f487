// Arbitrary text into the Tiến Lên board and private-card readers.
#include <cstddef>
#include <cstdint>

#include "TienLenBoardFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tienlenfuzz::feed(data, size);
  return 0;
}
