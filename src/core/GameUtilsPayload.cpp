#include <zlib.h>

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

  const size_t limit = maxDecompressedSize();
  std::string result;
  size_t produced = 0;
  int code = Z_OK;
  do {
    // Inflate straight into the result, one fixed step at a time.
    result.resize(produced + kInflateChunk);
    z.stream.next_out = reinterpret_cast<Bytef*>(&result[produced]);
    z.stream.avail_out = static_cast<uInt>(kInflateChunk);
    code = inflate(&z.stream, Z_NO_FLUSH);
    produced += kInflateChunk - z.stream.avail_out;
    if (produced > limit) {
      throw PayloadError(format("Exception during zlib decompression: output larger than %zu bytes.", limit));
    }
  } while (code == Z_OK);
  result.resize(produced);

  if (code != Z_STREAM_END) {
    const char* message = z.stream.msg != nullptr ? z.stream.msg : "";
    throw PayloadError(format("Exception during zlib decompression: (%d) %s", code, message));
  }
  return result;
}

std::string GameUtils::getImageNameFromUrl(const char* url) {
  if (url == nullptr) return "";
  const std::vector<std::string> parts = tokenize(url, "/");
  if (parts.empty()) return "";
  const std::vector<std::string> pieces = tokenize(parts.back(), "?");
  return pieces.empty() ? "" : pieces.front();
}
