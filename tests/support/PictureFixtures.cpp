/*
 * Builds small PNG and JPEG pictures in memory and can then falsify the size their headers
 * declare. The PNG makers share one writer and differ in colour type and in a callback that
 * supplies each sample, while the JPEG maker drives libjpeg directly. The size setters patch
 * finished bytes in place and leave the compressed pixels alone, so header and content then
 * disagree.
 */
#include "PictureFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

// After <cstdio>, whose size_t and FILE jpeglib.h uses.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace testing_support {
namespace {

// Receives each piece of output from libpng; the io pointer is the vector handed to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given explicitly because libpng replaces a null flush callback with its default, which treats
// the io pointer as a FILE*.
void noFlush(png_structp) {}

std::vector<uint8_t> writePng(int width, int height, int colorType, int channels,
                              uint8_t (*pixel)(int x, int y, int channel), bool palette) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png write failed");
  }
  png_set_write_fn(png, &out, appendBytes, noFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_color colors[2] = {{0, 0, 255}, {255, 0, 0}};
    png_set_PLTE(png, info, colors, 2);
    // Covers entry 0 only; palette entries beyond the tRNS list count as opaque, which leaves
    // entry 1 solid red.
    png_byte alpha[1] = {0};
    png_set_tRNS(png, info, alpha, 1, nullptr);
  }
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(width) * channels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) row[static_cast<size_t>(x) * channels + c] = pixel(x, y, c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

std::vector<uint8_t> makeRgbaPng(int width, int height) {
  return writePng(
      width, height, PNG_COLOR_TYPE_RGBA, 4,
      [](int x, int y, int c) -> uint8_t {
        // The casts keep the low byte, so the gradient wraps: x = 25 gives 250, but x = 26 gives
        // 260, stored as 4.
        const uint8_t values[4] = {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 100, 200};
        return values[c];
      },
      false);
}

std::vector<uint8_t> makeGrayPng(int width, int height) {
  return writePng(
      width, height, PNG_COLOR_TYPE_GRAY, 1, [](int, int, int) -> uint8_t { return 77; }, false);
}

std::vector<uint8_t> makePalettePng(int width, int height) {
  return writePng(
      width, height, PNG_COLOR_TYPE_PALETTE, 1,
      [](int x, int y, int) -> uint8_t { return static_cast<uint8_t>((x + y) % 2); }, true);
}

std::vector<uint8_t> makeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b, bool gray) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = gray ? 1 : 3;
  info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  // Derives its settings from in_color_space, so that must be set first, and would overwrite a
  // quality chosen earlier.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  // One row serves the whole picture since the colour is flat; greyscale takes its level from r
  // and ignores g and b.
  std::vector<uint8_t> row(static_cast<size_t>(width) * info.input_components);
  for (int x = 0; x < width; ++x) {
    if (gray) {
      row[static_cast<size_t>(x)] = r;
    } else {
      row[static_cast<size_t>(x) * 3] = r;
      row[static_cast<size_t>(x) * 3 + 1] = g;
      row[static_cast<size_t>(x) * 3 + 2] = b;
    }
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The buffer and size are final only after jpeg_finish_compress. libjpeg allocated the buffer
  // and leaves freeing it to the caller, hence the copy and the free below.
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

void setPngDeclaredSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
  // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), 5 more bytes, CRC.
  auto put = [&](size_t at, uint32_t v) {
    png[at] = static_cast<uint8_t>(v >> 24);
    png[at + 1] = static_cast<uint8_t>(v >> 16);
    png[at + 2] = static_cast<uint8_t>(v >> 8);
    png[at + 3] = static_cast<uint8_t>(v);
  };
  put(16, width);
  put(20, height);
  // A PNG chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes from offset
  // 12, so it is stored at 29. It must follow both size writes.
  put(29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
}

void setJpegDeclaredSize(std::vector<uint8_t>& jpeg, uint16_t width, uint16_t height) {
  // Searches byte by byte after the two-byte start marker for a baseline (C0) or progressive (C2)
  // frame header. The bound keeps i + 8, the last byte written, inside the data.
  for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      // Marker (2), length (2), precision (1), height (2), width (2).
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      // Sizes are big-endian with height first: a height of 300 (0x012C) is stored as 0x01, 0x2C.
      // No checksum needs updating here, unlike in PNG.
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      return;
    }
  }
  throw std::runtime_error("no frame header");
}

}  // namespace testing_support
