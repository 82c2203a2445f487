#pragma once
// Textures by key. Keys are opaque strings (a picture's name from a link, an atlas name,
// or the full path of a file loaded by name); adding under a key never touches a file.
// Adding under a key already held returns the texture held: to replace a picture, remove
// its key first. The cache holds a reference to each texture it keeps.
#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

class Image;

class TextureCache {
 public:
  static TextureCache* getInstance();

  // A texture for a decoded image under key; null for a null or undecoded image (nothing
  // is cached then).
  Texture2D* addImage(Image* image, const std::string& key);
  // Loads and decodes the file through the search paths; the key is its full path. Null
  // when the file is missing or does not decode.
  Texture2D* addImage(const std::string& filename);
  // Null when nothing is cached under the key.
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  size_t getTextureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
