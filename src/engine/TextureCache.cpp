/*
 * Holds one texture per key, so a cached file is not decoded again. Loading by file name resolves
 * the full path first and uses it as the key, so names that lead to the same path share a texture;
 * the decoded image then goes through the other addImage overload.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (Texture2D* held = getTextureForKey(key)) return held;
  Texture2D* texture = Texture2D::createWithImage(image, key);
  if (!texture) {
    logv(LogLevel::Warn, "TextureCache", "no picture to cache under %s", key.c_str());
    return nullptr;
  }
  textures_[key] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
  if (path.empty()) {
    logv(LogLevel::Warn, "TextureCache", "no picture file %s", filename.c_str());
    return nullptr;
  }
  // Looked up before decoding, which the check in the other overload would come too late to avoid.
  if (Texture2D* held = getTextureForKey(path)) return held;
  RefPtr<Image> image(new Image());
  image->release();  // the RefPtr holds the only reference
  if (!image->initWithImageFile(path)) return nullptr;
  return addImage(image.get(), path);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
  // Drops only the cache's reference; a texture retained elsewhere lives on.
  textures_.erase(key);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

}  // namespace engine
