#pragma once
// Building blocks of the account screens: pictures that never come back null (a missing
// asset shows nothing instead of breaking the screen), labels in the screens' font, the
// visible area.
#include <string>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace accountui {

constexpr const char* FONT = "UTM FacebookR K&T.ttf";
constexpr engine::Color3B WHITE(255, 255, 255);
constexpr engine::Color3B YELLOW(255, 255, 0);
constexpr engine::Color3B GREEN(0, 255, 0);
constexpr engine::Color3B RED(255, 0, 0);
constexpr engine::Color3B GREY(128, 128, 128);
// Prices and balances.
constexpr engine::Color3B PRICE(247, 108, 122);

// A sprite (or nine-slice) of the picture, named by it; an empty one of that name when the
// picture is missing.
engine::Sprite* sprite(const std::string& picture);
engine::ui::Scale9Sprite* scale9(const std::string& picture, const engine::Size& size);
engine::Label* ttf(const std::string& text, float size, const engine::Color3B& color = WHITE);
// A label centred at a fraction of the parent's size.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        const engine::Vec2& fraction = engine::Vec2(0.5f, 0.5f),
                        const engine::Color3B& color = WHITE);
// Shows another picture on a sprite (a sprite frame, else a file) and renames it.
void setPicture(engine::Sprite* sprite, const std::string& picture);

engine::Size visibleSize();
engine::Vec2 visibleOrigin();

}  // namespace accountui
