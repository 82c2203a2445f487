/*
 * Builds pictures and labels and measures screen areas for the lobbies. A picture is looked up
 * among the sprite frames first, then as a loose file, and ends as an empty node, so callers can
 * use the result without a null check.
 */
#include "framework/lobbykit/LobbyUi.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

namespace lobbykit {

engine::Sprite* sprite(const std::string& picture) {
  // Packed pictures are sprite frames; a loose file is the exception.
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  engine::Sprite* s = frames->hasSpriteFrame(picture) ? engine::Sprite::createWithSpriteFrameName(picture)
                                                      : engine::Sprite::create(picture);
  if (!s) s = engine::Sprite::create();
  // Named by its picture, so the host's scenarios and the tests can find it.
  if (s->getName().empty()) s->setName(picture);
  return s;
}

engine::ui::Scale9Sprite* scale9(const std::string& picture) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  engine::ui::Scale9Sprite* s = frames->hasSpriteFrame(picture)
                                    ? engine::ui::Scale9Sprite::createWithSpriteFrameName(picture)
                                    : engine::ui::Scale9Sprite::create(picture);
  if (!s) s = engine::ui::Scale9Sprite::create();
  if (s->getName().empty()) s->setName(picture);
  return s;
}

// The colour has three channels, so the alpha is fixed at 255.
engine::Label* ttf(const std::string& text, float size, const engine::Color3B& color) {
  engine::Label* label = engine::Label::createWithTTF(text, FONT, size);
  label->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
  return label;
}

// The fraction applies to the parent's own unscaled content size: on a parent of 200 by 80, (0.5,
// 0.5) puts the label at (100, 40). The size is read once, so resizing the parent later does not
// move the label.
engine::Label* addCentredLabel(engine::Node* parent, const std::string& text, float size,
                               const engine::Vec2& fraction) {
  engine::Label* label = ttf(text, size);
  const engine::Size& box = parent->getContentSize();
  label->setPosition(fraction.x * box.width, fraction.y * box.height);
  parent->addChild(label);
  return label;
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}
engine::Vec2 visibleOrigin() {
  return engine::Director::getInstance()->getVisibleOrigin();
}

// Two opposite corners are converted and then sorted, because a mirrored or half-turned node swaps
// them: corners at x 300 and 100 give a left edge of 100 and a width of 200, never a negative one.
engine::Rect worldBox(const engine::Node* node) {
  const engine::Size& size = node->getContentSize();
  engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
  engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
  return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

}  // namespace lobbykit
