#pragma once
// Building blocks of the entry screens and every lobby: pictures that never come back null,
// labels in the screens' font, and the visible area.
#include <string>

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace lobbykit {

constexpr const char* FONT = "UTM FacebookR K&T.ttf";
constexpr engine::Color3B GREY(166, 166, 166);
constexpr engine::Color3B WHITE(255, 255, 255);
constexpr engine::Color3B YELLOW(255, 255, 0);

// A sprite of the picture; an empty sprite of that name when the picture is missing, so a
// missing asset shows nothing instead of breaking the screen.
engine::Sprite* sprite(const std::string& picture);
engine::ui::Scale9Sprite* scale9(const std::string& picture);
engine::Label* ttf(const std::string& text, float size, const engine::Color3B& color = WHITE);
// A label centred at a fraction of the parent's size.
engine::Label* addCentredLabel(engine::Node* parent, const std::string& text, float size,
                               const engine::Vec2& fraction = engine::Vec2(0.5f, 0.5f));

engine::Size visibleSize();
engine::Vec2 visibleOrigin();
// The box of a node in world space.
engine::Rect worldBox(const engine::Node* node);

}  // namespace lobbykit
