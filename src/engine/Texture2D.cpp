/*
 * Builds autoreleased textures that carry only a name, a size and whether a picture was behind
 * them; a caller that keeps one must retain it.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image, const std::string& name) {
  if (!image || !image->isValid()) return nullptr;
  auto* texture = new Texture2D(name, image->getWidth(), image->getHeight(), true);
  texture->autorelease();
  return texture;
}

Texture2D* Texture2D::createPlaceholder(const std::string& name, int width, int height) {
  // A negative width or height becomes 0.
  auto* texture = new Texture2D(name, width > 0 ? width : 0, height > 0 ? height : 0, false);
  texture->autorelease();
  return texture;
}

}  // namespace engine
