// Arbitrary text into the Tá Lả board and sending readers, and from a board that reads into
// the turn questions, the move checks and the send search: any may refuse, none may crash,
// leak, hang or break a promise.
#include <cstddef>
#include <cstdint>

#include "TaLaBoardFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  talafuzz::feed(data, size);
  return 0;
}
