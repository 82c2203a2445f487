// Arbitrary text into the Tài Xỉu record readers, plain and packed as the server packs
// them, and the betting rules over what they read: a read either succeeds or changes
// nothing, and no rule breaks its promises on what a record may hold.
#include <cstddef>
#include <cstdint>

#include "TaiXiuRecordsFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  taixiufuzz::feed(data, size);
  return 0;
}
