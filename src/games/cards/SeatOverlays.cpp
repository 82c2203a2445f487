/*
 * Puts short-lived nodes on or beside a seat, each of which runs one action sequence ending in its
 * own removal, so callers keep no pointer and clean nothing up. The emotion and the chat bubble
 * are children of the seat, found again by tag so that a new one replaces the old. The experience
 * label goes to the seat's parent and has no tag, so several can be on screen together.
 */
#include "games/cards/SeatOverlays.h"

#include "core/StringUtils.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "games/cards/RoomNodes.h"

namespace cards {

namespace SeatOverlays {

void showEmotion(engine::Node* seat, int emotionId) {
  // Removed before the picture is looked up, so an id without a picture still clears the previous
  // emotion.
  seat->removeChildByTag(TAG_EMOTION);
  engine::Sprite* emotion = engine::Sprite::createWithSpriteFrameName(format("emotion_%i.png", emotionId));
  if (!emotion) return;
  const engine::Size size = seat->getContentSize();
  // On a seat 100 high the emotion moves between 45 and 55; five rounds of 0.6 s take 3 s.
  const engine::Vec2 low(size.width / 2, size.height / 2 - 5), high(size.width / 2, size.height / 2 + 5);
  emotion->setPosition(low);
  seat->addChild(emotion, 5, TAG_EMOTION);
  emotion->runAction(engine::Sequence::create(
      engine::Repeat::create(
          engine::Sequence::create(engine::MoveTo::create(0.3f, high), engine::MoveTo::create(0.3f, low)), 5),
      engine::FadeOut::create(0.1f), engine::RemoveSelf::create()));
}

void showChatBubble(engine::Node* seat, const std::string& text, const BubbleStyle& style) {
  seat->removeChildByTag(TAG_CHAT_BUBBLE);
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", 24);
  // The first label only measures the text on one line; when it is too wide, a second one with a
  // fixed box replaces it.
  if (label->getContentSize().width > 300)
    label = engine::Label::createWithSystemFont(text, "Arial", 24, engine::Size(300, style.wrapHeight));
  const engine::Size textSize = label->getContentSize();
  engine::ui::Scale9Sprite* bubble =
      engine::ui::Scale9Sprite::createWithSpriteFrameName("chat_message_area.png");
  if (!bubble) bubble = engine::ui::Scale9Sprite::create();
  bubble->setContentSize(engine::Size(textSize.width + 20, textSize.height + 20));
  bubble->setAnchorPoint(engine::Vec2(1.f, 0.f));
  // Without this the fade-out would act on the bubble's picture and leave the text opaque.
  bubble->setCascadeOpacityEnabled(true);
  label->setPosition(bubble->getContentSize().width / 2,
                     bubble->getContentSize().height / 2 + style.textLift);
  bubble->addChild(label);
  bubble->setPosition(style.at);
  if (style.mirrored) {
    // The flip turns about the right lower corner, so the bubble extends to the right of its
    // position instead of the left; the label's own flip makes the text readable again.
    bubble->setScaleX(-1.f);
    label->setScaleX(-1.f);
  }
  seat->addChild(bubble, 5, TAG_CHAT_BUBBLE);
  bubble->runAction(engine::Sequence::create(engine::DelayTime::create(3.f), engine::FadeOut::create(0.1f),
                                             engine::RemoveSelf::create()));
}

void showExperience(engine::Node* seat, int exp, float fontSize) {
  engine::Node* parent = seat->getParent();
  if (!parent) return;
  const engine::Size size = seat->getContentSize();
  engine::Label* label = engine::Label::createWithTTF(format("+%i exp", exp), kRoomFont, fontSize);
  label->setColor(engine::Color3B(255, 215, 64));
  // The point is computed in the seat's space and converted through world space, since the label
  // belongs to the parent.
  label->setPosition(parent->convertToNodeSpace(
      seat->convertToWorldSpace(engine::Vec2(size.width / 2, 0.75f * size.height))));
  label->setCascadeOpacityEnabled(true);
  parent->addChild(label, 1);
  label->runAction(engine::Sequence::create(engine::MoveBy::create(3.f, engine::Vec2(0, size.height / 2)),
                                            engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
}

}  // namespace SeatOverlays

}  // namespace cards
