/*
 * Builds autoreleased sprite frames, so a caller that wants to keep one must hold a reference of
 * its own.
 */
#include "engine/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
  auto* frame = new SpriteFrame(texture, rect, rotated, offset, originalSize);
  frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
  // A null texture still gives a frame, with a default Size.
  Size size = texture ? texture->getContentSize() : Size();
  return create(texture, Rect(0.f, 0.f, size.width, size.height), false, Vec2(), size);
}

}  // namespace engine
