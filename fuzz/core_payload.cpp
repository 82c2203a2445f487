// Compressed server payloads: arbitrary text through decompressZlibBase64. The first
// byte picks the mode: as-is text (exercises the Base64 checks) or the rest of the
// input Base64-encoded first (reaches inflate with arbitrary zlib bytes).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameUtils.h"
#include "engine/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // A small cap keeps hostile streams cheap; the cap check itself is under test too.
  GameUtils::setMaxDecompressedSize(1u << 20);
  const bool encodeFirst = (data[0] & 1) != 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string text = encodeFirst ? engine::base64Encode(rest) : rest;
  try {
    const std::string out = GameUtils::decompressZlibBase64(text.c_str());
    if (out.size() > GameUtils::getMaxDecompressedSize()) std::abort();
  } catch (const PayloadError&) {
    // Unreadable payloads are expected; anything else escaping is a finding.
  }
  return 0;
}
