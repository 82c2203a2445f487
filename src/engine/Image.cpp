/*
 * Turns PNG or JPEG bytes into a buffer of four bytes a pixel through libpng or libjpeg. A file is
 * read whole and then takes the same path as bytes in memory: empty the image, pick a decoder from
 * the leading bytes, decode, and empty it again on failure. Each decoder works in local buffers
 * and sets the members as its last step, so a half-decoded picture is not kept. Fatal library
 * errors jump back into the decoder, which frees the library's state and returns false.
 */
#include "engine/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

// After <cstdio>, whose size_t and FILE jpeglib.h uses.
#include <jpeglib.h>
#include <png.h>

// After jpeglib.h, whose types it reads.
#include <jerror.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

const char* kTag = "Image";
const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Ancillary chunks (text, profiles) larger than this are refused rather than allocated.
const png_alloc_size_t kMaxPngChunkBytes = 8u * 1024u * 1024u;

// Run before the casts to int and before the buffer is sized, this caps the pixels at 8192 * 8192
// * 4 bytes, or 256 MiB.
bool sizeAccepted(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= static_cast<uint32_t>(Image::kMaxDimension) &&
         height <= static_cast<uint32_t>(Image::kMaxDimension);
}

// ---- PNG: libpng reports errors by longjmp to the setjmp in decodePng. The callbacks
// below hold no C++ objects, so nothing is skipped by the jump.

struct PngSource {
  const uint8_t* data;
  size_t length;
  size_t offset;
};

// offset never passes length, so the subtraction cannot wrap, while offset + count could overflow.
// With 10 bytes left, a request for 12 ends in png_error, which does not return, so the copy is
// not reached.
void pngRead(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->length - source->offset) png_error(png, "truncated");
  std::memcpy(out, source->data + source->offset, count);
  source->offset += count;
}

// Must not return to libpng, which cannot carry on after an error; the jump makes the setjmp in
// decodePng return 1.
void pngError(png_structp png, png_const_charp message) {
  logv(LogLevel::Warn, kTag, "PNG not decoded: %s", message ? message : "");
  png_longjmp(png, 1);
}

// Swallows warnings and lets decoding go on; a null handler would bring back libpng's default,
// which prints to stderr.
void pngWarning(png_structp, png_const_charp) {}

// ---- JPEG: the error manager jumps back to decodeJpeg in the same way.

struct JpegError {
  // Has to stay the first member, because the handlers cast a pointer to it back to the whole
  // JpegError.
  jpeg_error_mgr manager;
  jmp_buf jump;
  bool truncated;
};

// Replaces libjpeg's default handler, which ends the process. The text is formatted before the
// jump, while info is still intact.
void jpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  char text[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, text);
  logv(LogLevel::Warn, kTag, "JPEG not decoded: %s", text);
  std::longjmp(error->jump, 1);
}

// Warnings come with a negative level, trace messages with zero or more. This only sets a flag and
// returns; decodeJpeg tests it between rows and after finishing.
void jpegMessage(j_common_ptr info, int level) {
  // A stream that ends early is padded by the library with grey; it is a broken picture.
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
    reinterpret_cast<JpegError*>(info->err)->truncated = true;
  }
}

}  // namespace

// Each length test comes before the bytes are read, so short input is not overrun: the two bytes
// FF D8 alone give Unknown.
Image::Format Image::detectFormat(const uint8_t* data, size_t length) {
  if (!data) return Format::Unknown;
  if (length >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
    return Format::Png;
  }
  if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
  return Format::Unknown;
}

// Leaves format_ alone, so getFormat() still tells what the bytes claimed after a failed decode.
// The shrink asks for the memory back, which clearing alone would keep.
void Image::clear() {
  width_ = 0;
  height_ = 0;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
  clear();
  format_ = detectFormat(data, length);
  bool ok = false;
  switch (format_) {
    case Format::Png:
      ok = decodePng(data, length);
      break;
    case Format::Jpeg:
      ok = decodeJpeg(data, length);
      break;
    case Format::Unknown:
      logv(LogLevel::Warn, kTag, "not a PNG or JPEG picture (%zu bytes)", length);
      break;
  }
  if (!ok) clear();
  return ok;
}

bool Image::initWithImageFile(const std::string& name) {
  std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(name);
  // A missing file and an empty one are treated alike.
  if (bytes.empty()) {
    clear();
    logv(LogLevel::Warn, kTag, "no picture file %s", name.c_str());
    return false;
  }
  return initWithImageData(bytes);
}

// Red is in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. In a picture 10
// wide, pixel (1, 2) starts at byte (2 * 10 + 1) * 4 = 84.
uint32_t Image::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p =
      &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool Image::decodePng(const uint8_t* data, size_t length) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  PngSource source{data, length, 0};
  // Declared before setjmp so that a jump leaves them alive and whole.
  std::vector<png_bytep> rows;
  std::vector<uint8_t> pixels;
  png_uint_32 width = 0, height = 0;

  // Returns 0 at first and 1 after a png_error in the calls below, so those need no clean-up of
  // their own.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, pngRead);
  // Both limits must be set before png_read_info, which already reads the header and the chunks
  // ahead of the pixels.
  png_set_user_limits(png, kMaxDimension, kMaxDimension);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_read_info(png, info);

  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  if (!sizeAccepted(width, height)) png_error(png, "picture too large");

  // Everything becomes 8-bit RGBA.
  const int colorType = png_get_color_type(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  // Low-depth grey is scaled to the full range before being copied to three channels: a 2-bit 2
  // becomes 170.
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_strip_16(png);
  // Adds opaque alpha only where there is none yet; alpha from the file or from tRNS is kept.
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The row pointers below are width * 4 bytes apart, so a longer row would overwrite its
  // neighbour and, at the end, the buffer.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
    png_error(png, "unexpected pixel layout");

  pixels.resize(static_cast<size_t>(width) * height * 4);
  rows.resize(height);
  // libpng gets all the rows at once because an interlaced picture is filled in several passes
  // over them.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + static_cast<size_t>(y) * width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);  // a picture cut short after its pixels is still broken
  png_destroy_read_struct(&png, &info, nullptr);

  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  pixels_.swap(pixels);
  return true;
}

bool Image::decodeJpeg(const uint8_t* data, size_t length) {
  jpeg_decompress_struct info;
  JpegError error;
  // With info zeroed, destroying it is harmless even if creating it fails and jumps.
  std::memset(&info, 0, sizeof info);
  std::memset(&error, 0, sizeof error);
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegErrorExit;
  error.manager.emit_message = jpegMessage;
  // Declared before setjmp so that a jump leaves it alive and whole.
  std::vector<uint8_t> pixels;

  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  if (!sizeAccepted(info.image_width, info.image_height)) {
    logv(LogLevel::Warn, kTag, "JPEG too large: %ux%u", info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Must be set before decompression starts. This libjpeg-turbo format writes four bytes a pixel
  // with alpha at 255.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const size_t width = info.output_width;
  const size_t height = info.output_height;
  if (info.output_components != 4 || !sizeAccepted(info.output_width, info.output_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  pixels.resize(width * height * 4);
  // A progressive picture is read in whole by the start call, so the flag may already be set here
  // and no row is read.
  while (info.output_scanline < info.output_height && !error.truncated) {
    JSAMPROW row = pixels.data() + static_cast<size_t>(info.output_scanline) * width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  // Finishing before all rows are read is an error in libjpeg, so a truncated picture skips it.
  // Finishing also reads on to the end marker and can set the flag itself, hence the second test
  // below.
  if (!error.truncated) jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  if (error.truncated) {
    logv(LogLevel::Warn, kTag, "JPEG not decoded: the data ends early");
    return false;
  }
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  pixels_.swap(pixels);
  return true;
}

}  // namespace engine
