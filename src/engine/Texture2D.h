#pragma once
// A picture the engine can draw: its size in pixels and the name it is known by. The
// headless engine keeps no pixels; the size is what layout and sprites use.
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
 public:
  // A texture of an image's size; null for a null or undecoded image. Autoreleased.
  static Texture2D* createWithImage(Image* image, const std::string& name);
  // A texture with a size only (catalogue and placeholder frames). Autoreleased.
  static Texture2D* createPlaceholder(const std::string& name, int width, int height);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  const std::string& getName() const { return name_; }
  // True when it was made from a decoded picture (false for placeholders).
  bool hasPicture() const { return fromImage_; }

 private:
  Texture2D(const std::string& name, int width, int height, bool fromImage)
      : name_(name), width_(width), height_(height), fromImage_(fromImage) {}

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  bool fromImage_ = false;
};

}  // namespace engine
