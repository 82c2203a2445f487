/*
 * Loads a sprite sheet whose picture is stored XORed with a repeating key. The PNG bytes are read
 * whole, unscrambled in place and decoded into a temporary image, which the texture cache turns
 * into a texture under the sheet's name; the frame cache then reads the matching plist against
 * that texture. A missing or undecodable picture ends the load with null, while an unreadable
 * plist only logs a warning and the texture is still returned.
 */
#include <string>

#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

// The build passes the real pieces; these stand-ins only serve builds without them.
#ifndef GC_ASSET_KEY_1
#define GC_ASSET_KEY_1 "TestKeyPart1"
#endif
#ifndef GC_ASSET_KEY_2
#define GC_ASSET_KEY_2 "Piece02"
#endif

// sizeof a literal counts its closing NUL, hence the + 1; a piece of any other length stops the
// build.
static_assert(sizeof(GC_ASSET_KEY_1) == 12 + 1, "the first asset key piece has 12 characters");
static_assert(sizeof(GC_ASSET_KEY_2) == 7 + 1, "the second asset key piece has 7 characters");

const char* const GameUtils::ENCRYPT_KEY_1 = GC_ASSET_KEY_1;
const char* const GameUtils::ENCRYPT_KEY_2 = GC_ASSET_KEY_2;

// XOR undoes itself, so a second call on the same bytes restores them. With pieces of 12 and 7
// characters the key repeats every 19 bytes: byte 19 meets key[0] again.
void GameUtils::unscrambleAssetBytes(uint8_t* data, size_t length) {
  // Joined at run time, so the key never sits whole in the binary's data.
  const std::string key = std::string(ENCRYPT_KEY_1) + ENCRYPT_KEY_2;
  if (key.empty() || data == nullptr) return;
  for (size_t j = 0; j < length; ++j) data[j] ^= static_cast<uint8_t>(key[j % key.size()]);
}

engine::Texture2D* GameUtils::loadEncryptedFrameFile(const char* name) {
  if (isNullOrEmptyString(name)) return nullptr;
  std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile(format("%s.png", name));
  if (bytes.empty()) {
    engine::logv(engine::LogLevel::Warn, "GameUtils", "loadEncryptedFrameFile: %s.png is missing or empty",
                 name);
    return nullptr;
  }
  unscrambleAssetBytes(bytes.data(), bytes.size());

  auto* image = new engine::Image();
  engine::Texture2D* texture = nullptr;
  if (image->initWithImageData(bytes)) {
    texture = engine::TextureCache::getInstance()->addImage(image, name);
  }
  // Gives up the reference taken by new, whether or not the data decoded.
  image->release();
  if (texture == nullptr) {
    // Most likely scrambled with another key than this build's.
    engine::logv(engine::LogLevel::Error, "GameUtils", "loadEncryptedFrameFile: %s.png does not decode",
                 name);
    return nullptr;
  }
  if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(format("%s.plist", name), texture)) {
    engine::logv(engine::LogLevel::Warn, "GameUtils", "loadEncryptedFrameFile: %s.plist is unreadable", name);
  }
  return texture;
}
