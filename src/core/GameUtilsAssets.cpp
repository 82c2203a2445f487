#include <string>

#include "core/GameUtils.h"

// The build passes the real pieces; these stand-ins only serve builds without them.
#ifndef GC_ASSET_KEY_1
#define GC_ASSET_KEY_1 "TestKeyPart1"
#endif
#ifndef GC_ASSET_KEY_2
#define GC_ASSET_KEY_2 "Piece02"
#endif

static_assert(sizeof(GC_ASSET_KEY_1) == 12 + 1, "the first asset key piece has 12 characters");
static_assert(sizeof(GC_ASSET_KEY_2) == 7 + 1, "the second asset key piece has 7 characters");

const char* const GameUtils::ENCRYPT_KEY_1 = GC_ASSET_KEY_1;
const char* const GameUtils::ENCRYPT_KEY_2 = GC_ASSET_KEY_2;

void GameUtils::unscrambleAssetBytes(uint8_t* data, size_t length) {
  // Joined at run time, so the key never sits whole in the binary's data.
  const std::string key = std::string(ENCRYPT_KEY_1) + ENCRYPT_KEY_2;
  if (key.empty() || data == nullptr) return;
  for (size_t j = 0; j < length; ++j) data[j] ^= static_cast<uint8_t>(key[j % key.size()]);
}
