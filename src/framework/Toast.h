#pragma once
// A short notice that removes itself after 2 s: one line of text framed in black.
#include <string>

#include "engine/Types.h"

namespace engine {
class Label;
}

namespace toast {

constexpr float DURATION = 2.0f;

// The toast label with its frame, placed at the position and already counting down; the
// caller adds it to its layer. Null when the label cannot be made.
engine::Label* create(const std::string& text, const engine::Vec2& position);

}  // namespace toast
