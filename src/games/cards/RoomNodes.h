#pragma once
// Small node helpers of the card rooms: pictures that may be missing from the catalogue
// still give a node (and a zero size), so a lost asset never leaves a null widget behind.
#include <string>

#include "engine/Sprite.h"

namespace cards {

// The picture of that name, or an empty sprite (zero size) when the catalogue lacks it.
inline engine::Sprite* spriteOrEmpty(const std::string& frameName) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
  return sprite ? sprite : engine::Sprite::create();
}

// The size of the picture of that name; zero when the catalogue lacks it.
inline engine::Size pictureSize(const std::string& frameName) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
  return sprite ? sprite->getContentSize() : engine::Size();
}

inline engine::Size scaleSize(const engine::Size& size, float factor) {
  return {size.width * factor, size.height * factor};
}

// The font of every label of the room but the chat bubbles.
constexpr const char* kRoomFont = "UTM FacebookR K&T.ttf";

}  // namespace cards
