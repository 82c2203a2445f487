// Arbitrary text through every Bầu Cua record reader, the board and the room list. See
// BauCuaRecordsFeed.h for how the first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "BauCuaRecordsFeed.h"
#include "platform/AndroidLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  baucuafuzz::feed(data, size);
  return 0;
}
