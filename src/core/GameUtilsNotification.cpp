/*
 * Builds a chat bubble holding a message, then on a new line a fixed text, the amount in orange
 * and a chip icon. The steps depend on each other: the text is laid out, its box sets the bubble's
 * size, and that size centres the text. A null message or amount is shown as empty text.
 */
#include "core/GameUtils.h"
#include "engine/RichText.h"
#include "engine/Scale9Sprite.h"

engine::ui::Scale9Sprite* GameUtils::createNotificationSprite(const char* message, const char* amount) {
  using engine::Color3B;
  using namespace engine::ui;
  auto* bubble = Scale9Sprite::createWithSpriteFrameName("chat_message_area.png");
  if (bubble == nullptr) return nullptr;

  const char* font = "UTM FacebookR K&T.ttf";
  const float size = 16;
  const Color3B white = Color3B::white();
  const Color3B orange(255, 127, 0);
  RichText* text = RichText::create();
  text->ignoreContentAdaptWithSize(false);
  text->setContentSize(engine::Size(180, 60));
  text->pushBackElement(
      RichElementText::create(0, white, 255, message != nullptr ? message : "", font, size));
  text->pushBackElement(RichElementNewLine::create(0, white, 255));
  text->pushBackElement(RichElementText::create(0, white, 255, "Nhận ngay  ", font, size));
  text->pushBackElement(RichElementText::create(0, orange, 255, amount != nullptr ? amount : "", font, size));
  text->pushBackElement(RichElementText::create(0, white, 255, "  ", font, size));
  text->pushBackElement(RichElementImage::create(0, white, 255, "small_icon_chip.png"));
  // Has to run before the box is read, since the bubble is sized from it.
  text->formatText();

  const engine::Rect box = text->getBoundingBox();
  // Leaves 10 units on every side: a 180 by 60 text box gives a 200 by 80 bubble.
  bubble->setContentSize(engine::Size(box.size.width + 20, box.size.height + 20));
  text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  text->setPosition(0.5f * bubble->getContentSize().width, 0.5f * bubble->getContentSize().height);
  bubble->addChild(text);
  return bubble;
}
