#include <zlib.h>

#include <algorithm>
#include <vector>

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/Base64.h"

namespace {

constexpr size_t kInflateChunk = 32768;

size_t& maxDecompressedSize() {
  static size_t limit = GameUtils::kDefaultMaxDecompressedSize;
  return limit;
}

// Ends the stream on every way out of decompress_string.
struct InflateStream {
  z_stream stream{};
  bool open = false;
  ~InflateStream() {
    if (open) inflateEnd(&stream);
  }
};

// Payloads up to this size inflate in one pass into a buffer kept between calls.
constexpr size_t kKeptScratch = 4u * 1024u * 1024u;

}  // namespace

void GameUtils::setMaxDecompressedSize(size_t bytes) {
  maxDecompressedSize() = bytes;
}

size_t GameUtils::getMaxDecompressedSize() {
  return maxDecompressedSize();
}

std::string GameUtils::decompressZlibBase64(const char* text) {
  std::vector<uint8_t> bytes;
  if (text == nullptr || !engine::base64Decode(text, std::char_traits<char>::length(text), bytes)) {
    throw PayloadError("Exception during Base64 decoding: the payload is not valid Base64.");
  }
  return decompress_string(bytes.data(), bytes.size());
}

bool GameUtils::unpackPayload(const char* text, std::string& out) {
  try {
    out = decompressZlibBase64(text);
    return true;
  } catch (const PayloadError&) {
    return false;
  }
}

std::string GameUtils::decompress_string(const uint8_t* data, size_t length) {
  InflateStream z;
  // zlib reads the input as uInt; payloads never come near 4 GiB, but do not wrap.
  if (length > UINT32_MAX) throw PayloadError("Exception during zlib decompression: payload too large.");
  z.stream.next_in = const_cast<Bytef*>(data);
  z.stream.avail_in = static_cast<uInt>(length);
  if (inflateInit(&z.stream) != Z_OK) throw PayloadError("inflateInit failed while decompressing.");
  z.open = true;
  const size_t limit = maxDecompressedSize();
  auto fail = [&](int code) {
    const char* message = z.stream.msg != nullptr ? z.stream.msg : "";
    return PayloadError(format("Exception during zlib decompression: (%d) %s", code, message));
  };
  auto tooLarge = [&] {
    return PayloadError(format("Exception during zlib decompression: output larger than %zu bytes.", limit));
  };

  // The usual payload inflates once into a buffer kept between calls (one thread uses it: the
  // engine's), then costs one exact-size copy. Its size stays within half the cap, so the
  // buffer and the copy together never pass the cap.
  static thread_local std::vector<uint8_t> scratch;
  const size_t onePass = std::max(kInflateChunk, std::min(kKeptScratch, limit / 2));
  size_t produced = 0;
  int code = Z_OK;
  while (code == Z_OK && produced < onePass) {
    const size_t needed = produced + kInflateChunk;
    if (scratch.size() < needed) {
      // Reserved exactly: resize alone lets the vector double its allocation.
      const size_t grown = std::max(needed, std::min(scratch.size() * 2, onePass + kInflateChunk));
      if (scratch.capacity() < grown) scratch.reserve(grown);
      scratch.resize(grown);
    }
    z.stream.next_out = scratch.data() + produced;
    z.stream.avail_out = static_cast<uInt>(kInflateChunk);
    code = inflate(&z.stream, Z_NO_FLUSH);
    produced += kInflateChunk - z.stream.avail_out;
    if (produced > limit) throw tooLarge();
  }
  if (code == Z_STREAM_END) return std::string(reinterpret_cast<const char*>(scratch.data()), produced);
  if (code != Z_OK) throw fail(code);

  // A larger payload: count the rest of the output without keeping it, so a hostile stream
  // is refused holding one step, then inflate again straight into a result of that size.
  std::vector<uint8_t>().swap(scratch);
  std::vector<uint8_t> step(kInflateChunk);
  while (code == Z_OK) {
    z.stream.next_out = step.data();
    z.stream.avail_out = static_cast<uInt>(kInflateChunk);
    code = inflate(&z.stream, Z_NO_FLUSH);
    produced += kInflateChunk - z.stream.avail_out;
    if (produced > limit) throw tooLarge();
  }
  if (code != Z_STREAM_END) throw fail(code);
  step = std::vector<uint8_t>();

  if (inflateReset(&z.stream) != Z_OK) throw fail(Z_STREAM_ERROR);
  z.stream.next_in = const_cast<Bytef*>(data);
  z.stream.avail_in = static_cast<uInt>(length);
  std::string result(produced, '\0');
  size_t written = 0;
  code = Z_OK;
  while (code == Z_OK && written < produced) {
    const size_t room = std::min(kInflateChunk, produced - written);
    z.stream.next_out = reinterpret_cast<Bytef*>(&result[written]);
    z.stream.avail_out = static_cast<uInt>(room);
    code = inflate(&z.stream, Z_NO_FLUSH);
    written += room - z.stream.avail_out;
  }
  if (code != Z_STREAM_END || written != produced) throw fail(code);
  return result;
}

std::string GameUtils::getImageNameFromUrl(const char* url) {
  if (url == nullptr) return "";
  const std::vector<std::string> parts = tokenize(url, "/");
  if (parts.empty()) return "";
  const std::vector<std::string> pieces = tokenize(parts.back(), "?");
  return pieces.empty() ? "" : pieces.front();
}
