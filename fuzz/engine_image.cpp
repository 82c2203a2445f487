// Picture decoding over arbitrary bytes: PNG, JPEG or neither, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/Image.h"
#include "platform/AndroidLog.h"

// Decodes the input once and checks that the picture agrees with itself: success must match
// isValid and keep both sides within the limit, and a failure must leave no pixel data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  engine::Image image;
  const bool ok = image.initWithImageData(data, size);
  if (ok != image.isValid()) std::abort();
  if (ok) {
    if (image.getWidth() > engine::Image::kMaxDimension || image.getHeight() > engine::Image::kMaxDimension) {
      std::abort();
    }
    // Four bytes per pixel, so 3 by 2 needs 24; the cast makes the product size_t.
    if (image.getData().size() != static_cast<size_t>(image.getWidth()) * image.getHeight() * 4) std::abort();
  } else if (!image.getData().empty()) {
    std::abort();
  }
  return 0;
}
