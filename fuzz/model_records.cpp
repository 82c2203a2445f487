// Arbitrary text through every record reader, the REST reply parsers and the seat list.
// See ModelRecordsFeed.h for how the first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "ModelRecordsFeed.h"
#include "platform/AndroidLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  modelfuzz::feed(data, size);
  return 0;
}
