#pragma once
// A named part of a texture: the rectangle in the texture, whether it is stored rotated
// by 90 degrees, the offset of its centre from the untrimmed picture's centre, and the
// untrimmed (original) size. Sprites take their content size from the original size.
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

namespace engine {

class SpriteFrame : public Ref {
 public:
  // Autoreleased; the frame keeps a reference to the texture.
  static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  // A frame covering a whole texture.
  static SpriteFrame* createWithTexture(Texture2D* texture);

  Texture2D* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 private:
  SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize)
      : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}

  RefPtr<Texture2D> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
