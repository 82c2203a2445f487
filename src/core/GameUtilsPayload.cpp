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

// Keeps the scratch buffer for the usual payload sizes, not after a rare huge one.
void releaseLargeScratch(std::vector<uint8_t>& scratch) {
  constexpr size_t kKeptScratch = 4u * 1024u * 1024u;
  if (scratch.size() > kKeptScratch) std::vector<uint8_t>().swap(scratch);
}

}  // namespace

void GameUtils::setMaxDecompressedSize(size_t bytes) { maxDecompressedSize() = bytes; }

size_t GameUtils::getMaxDecompressedSize() { return maxDecompressedSize(); }

std::string GameUtils::decompressZlibBase64(const char* text) {
  std::vector<uint8_t> bytes;
  if (text == nullptr || !engine::base64Decode(text, std::char_traits<char>::length(text), bytes)) {
    throw PayloadError("Exception during Base64 decoding: the payload is not valid Base64.");
  }
  return decompress_string(bytes.data(), bytes.size());
}

std::string GameUtils::decompress_string(const uint8_t* data, size_t length) {
  InflateStream z;
  // zlib reads the input as uInt; payloads never come near 4 GiB, but do not wrap.
  if (length > UINT32_MAX) throw PayloadError("Exception during zlib decompression: payload too large.");
  z.stream.next_in = const_cast<Bytef*>(data);
  z.stream.avail_in = static_cast<uInt>(length);
  if (inflateInit(&z.stream) != Z_OK) throw PayloadError("inflateInit failed while decompressing.");
  z.open = true;

  // Inflate into a buffer kept between calls (one thread uses it: the engine's), so a
  // payload costs one exact-size copy instead of regrowing a fresh string chunk by chunk.
  static thread_local std::vector<uint8_t> scratch;
  const size_t limit = maxDecompressedSize();
  size_t produced = 0;
  int code = Z_OK;
  do {
    const size_t needed = produced + kInflateChunk;
    if (scratch.size() < needed) {
      // Double, but never far past the cap: a hostile stream stops at limit + one step.
      scratch.resize(std::max(needed, std::min(scratch.size() * 2, limit + kInflateChunk)));
    }
    z.stream.next_out = scratch.data() + produced;
    z.stream.avail_out = static_cast<uInt>(kInflateChunk);
    code = inflate(&z.stream, Z_NO_FLUSH);
    produced += kInflateChunk - z.stream.avail_out;
    if (produced > limit) {
      releaseLargeScratch(scratch);
      throw PayloadError(format("Exception during zlib decompression: output larger than %zu bytes.", limit));
    }
  } while (code == Z_OK);

  if (code != Z_STREAM_END) {
    releaseLargeScratch(scratch);
    const char* message = z.stream.msg != nullptr ? z.stream.msg : "";
    throw PayloadError(format("Exception during zlib decompression: (%d) %s", code, message));
  }
  std::string result(reinterpret_cast<const char*>(scratch.data()), produced);
  releaseLargeScratch(scratch);
  return result;
}

std::string GameUtils::getImageNameFromUrl(const char* url) {
  if (url == nullptr) return "";
  const std::vector<std::string> parts = tokenize(url, "/");
  if (parts.empty()) return "";
  const std::vector<std::string> pieces = tokenize(parts.back(), "?");
  return pieces.empty() ? "" : pieces.front();
}
