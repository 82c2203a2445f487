/*
 * Creates sprites whose size can differ from their picture's. Until a size is set, the sprite
 * takes on the size of each new picture; afterwards sizeSet_ holds it fixed. The factories set the
 * cap insets after the picture has loaded.
 */
#include "engine/Scale9Sprite.h"

namespace engine {
namespace ui {

Scale9Sprite* Scale9Sprite::create() {
  return createNode<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets) {
  Scale9Sprite* sprite = new Scale9Sprite();
  if (!sprite->initWithFile(fileName)) {
    // Not autoreleased yet, so it is deleted directly.
    delete sprite;
    return nullptr;
  }
  sprite->capInsets_ = capInsets;
  sprite->autorelease();
  return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
  Scale9Sprite* sprite = new Scale9Sprite();
  if (!sprite->initWithFrameName(frameName)) {
    delete sprite;
    return nullptr;
  }
  sprite->capInsets_ = capInsets;
  sprite->autorelease();
  return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  Scale9Sprite* sprite = new Scale9Sprite();
  sprite->initWithFrame(frame, frame->getTexture() ? frame->getTexture()->getName() : std::string());
  sprite->capInsets_ = capInsets;
  sprite->autorelease();
  return sprite;
}

void Scale9Sprite::setContentSize(const Size& size) {
  sizeSet_ = true;
  Sprite::setContentSize(size);
}

void Scale9Sprite::onPictureChanged(const Size& originalSize) {
  originalSize_ = originalSize;
  // The base version is called because the override would set sizeSet_ and stop later pictures
  // from changing the size.
  if (!sizeSet_) Sprite::setContentSize(originalSize);
}

}  // namespace ui
}  // namespace engine
