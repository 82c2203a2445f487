#pragma once
// A decoded picture: PNG or JPEG bytes (told apart by their signature) turned into RGBA
// pixels, 8 bits per channel, rows from the top. Broken, truncated or unknown input and
// pictures larger than kMaxDimension on a side are refused: init returns false and the
// image stays empty. Reference counted like every engine object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Image : public Ref {
 public:
  enum class Format { Unknown, Png, Jpeg };
  // Widest and tallest picture accepted, checked on the declared size before any
  // pixel memory is taken.
  static constexpr int kMaxDimension = 8192;

  Image() = default;

  bool initWithImageData(const uint8_t* data, size_t length);
  bool initWithImageData(const std::vector<uint8_t>& data) {
    return initWithImageData(data.data(), data.size());
  }
  // Reads the file through the search paths, then decodes it.
  bool initWithImageFile(const std::string& name);

  // The format the bytes claim by their signature (also for bytes that failed to decode).
  static Format detectFormat(const uint8_t* data, size_t length);

  bool isValid() const { return width_ > 0 && height_ > 0; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  Format getFormat() const { return format_; }
  // width * height * 4 bytes, RGBA.
  const std::vector<uint8_t>& getData() const { return pixels_; }
  // One pixel's RGBA value (x from the left, y from the top); 0 outside the picture.
  uint32_t getPixel(int x, int y) const;

 private:
  void clear();
  bool decodePng(const uint8_t* data, size_t length);
  bool decodeJpeg(const uint8_t* data, size_t length);

  int width_ = 0;
  int height_ = 0;
  Format format_ = Format::Unknown;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
