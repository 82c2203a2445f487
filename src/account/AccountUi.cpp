/*
 * Creates the sprites, nine-slices and labels of the account screens and swaps pictures on
 * existing sprites. A picture name is looked up among the loaded sprite frames first and as a file
 * second, and it becomes the node's name, so a node can later be recognised by the picture it was
 * asked to show.
 */
#include "account/AccountUi.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

namespace accountui {

engine::Sprite* sprite(const std::string& picture) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  engine::Sprite* s = frames->hasSpriteFrame(picture) ? engine::Sprite::createWithSpriteFrameName(picture)
                                                      : engine::Sprite::create(picture);
  if (!s) s = engine::Sprite::create();
  s->setName(picture);
  return s;
}

engine::ui::Scale9Sprite* scale9(const std::string& picture, const engine::Size& size) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  engine::ui::Scale9Sprite* s = frames->hasSpriteFrame(picture)
                                    ? engine::ui::Scale9Sprite::createWithSpriteFrameName(picture)
                                    : engine::ui::Scale9Sprite::create(picture);
  if (!s) s = engine::ui::Scale9Sprite::create();
  s->setName(picture);
  // The size is set after the fallback, so an empty nine-slice has it too and children placed by
  // fractions of it keep their places.
  s->setContentSize(size);
  return s;
}

engine::Label* ttf(const std::string& text, float size, const engine::Color3B& color) {
  engine::Label* label = engine::Label::createWithTTF(text, FONT, size);
  label->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
  return label;
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        const engine::Vec2& fraction, const engine::Color3B& color) {
  engine::Label* label = ttf(text, size, color);
  const engine::Size& box = parent->getContentSize();
  // In a parent of 200 x 80 the fraction (0.5, 0.5) gives (100, 40). It is worked out once, so
  // resizing the parent later does not move the label.
  label->setPosition(fraction.x * box.width, fraction.y * box.height);
  parent->addChild(label);
  return label;
}

void setPicture(engine::Sprite* sprite, const std::string& picture) {
  if (!sprite) return;
  if (!sprite->setSpriteFrame(picture)) sprite->setTexture(picture);
  sprite->setName(picture);
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}
engine::Vec2 visibleOrigin() {
  return engine::Director::getInstance()->getVisibleOrigin();
}

}  // namespace accountui
