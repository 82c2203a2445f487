#pragma once
// The parts the popups lay out the same way.
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace widgets {

// The visible area's centre.
engine::Vec2 visibleCentre();
// A black colour layer of that opacity over the screen (window-sized, at the origin).
engine::Node* createDim(uint8_t opacity);
// "popup_content.png" of the size, centred at `centre` of the parent, with a
// "popup_horizontal_line.png" along its top and bottom edges. Null when a picture is missing.
engine::ui::Scale9Sprite* addContentPanel(engine::Node* parent, const engine::Size& size,
                                          const engine::Vec2& centre);
// The content panel of a message-box frame of boxSize: inside the margins of GlobalConstant.
engine::ui::Scale9Sprite* addContentPanelInsideMargins(engine::Node* box, const engine::Size& boxSize);
// A sprite-frame button with a size-44 label at (width / 2, 0.55 x height). Null when the
// picture is missing.
engine::Sprite* createPopupButton(const char* frame, const char* text);
// A TTF label in the popups' font.
engine::Label* createText(const std::string& text, float size);

}  // namespace widgets
