/*
 * Supplies the shared pieces of the popups. The panel builders attach their result to the parent,
 * while the dim, button and text builders return a node that the caller must position and add.
 */
#include "framework/widgets/PopupFrame.h"

#include "core/GlobalConstant.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "framework/widgets/WidgetStyle.h"

namespace widgets {

engine::Vec2 visibleCentre() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  // The origin counts too, since the visible area need not start at 0: origin (0, 60) with size
  // 1280 x 600 gives (640, 360).
  return engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2);
}

engine::Node* createDim(uint8_t opacity) {
  return engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity));
}

engine::ui::Scale9Sprite* addContentPanel(engine::Node* parent, const engine::Size& size,
                                          const engine::Vec2& centre) {
  auto* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName("popup_content.png");
  if (!panel) return nullptr;
  panel->setContentSize(size);
  panel->setPosition(centre);
  // The first pass puts a line on the top edge, the second on the bottom edge, in the panel's own
  // space.
  for (float y : {size.height, 0.f}) {
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("popup_horizontal_line.png");
    if (!line) return nullptr;
    line->setPosition(size.width / 2, y);
    panel->addChild(line);
  }
  // The panel is attached only once complete, so a missing picture leaves the parent unchanged.
  parent->addChild(panel);
  return panel;
}

engine::ui::Scale9Sprite* addContentPanelInsideMargins(engine::Node* box, const engine::Size& boxSize) {
  const float left = GlobalConstant::MESSAGE_BOX_LEFT_ALIGN;
  const float right = GlobalConstant::MESSAGE_BOX_RIGHT_ALIGN;
  const float top = GlobalConstant::MESSAGE_BOX_TOP_ALIGN;
  const float bottom = GlobalConstant::MESSAGE_BOX_BOTTOM_ALIGN;
  const engine::Size size(boxSize.width - left - right, boxSize.height - top - bottom);
  // The centre is measured from the left and bottom margins, so unequal margins are kept. With a
  // box 1000 wide and margins of 20 and 40, the panel is 940 wide, centred at 490, and ends at
  // 960.
  return addContentPanel(box, size, engine::Vec2(left + size.width / 2, bottom + size.height / 2));
}

engine::Sprite* createPopupButton(const char* frame, const char* text) {
  engine::Sprite* button = engine::Sprite::createWithSpriteFrameName(frame);
  if (!button) return nullptr;
  engine::Label* label = createText(text, 44);
  label->setPosition(button->getContentSize().width / 2, 0.55f * button->getContentSize().height);
  button->addChild(label);
  return button;
}

engine::Label* createText(const std::string& text, float size) {
  return engine::Label::createWithTTF(text, kTtfFont, size);
}

}  // namespace widgets
