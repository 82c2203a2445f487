#pragma once
// Packs a text the way the game server packs its large payloads (a zlib stream, then
// Base64), for tests, benchmarks and fuzz seeds of the unpacking side.
#include <zlib.h>

#include <string>

#include "engine/Base64.h"

namespace testsupport {

inline std::string packPayload(const std::string& text, int level = 9) {
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
            text.size(), level);
  out.resize(size);
  return engine::base64Encode(out);
}

}  // namespace testsupport
