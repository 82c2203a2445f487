/*
 * Builds a text label with a black frame behind it and a timer that removes it.
 */
#include "framework/Toast.h"

#include "core/GameUtils.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"

namespace toast {

engine::Label* create(const std::string& text, const engine::Vec2& position) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", 24);
  if (!label) return nullptr;
  const engine::Size textSize = label->getBoundingBox().size;
  // Black and fully opaque: the alpha given is above the colour's top of 1.
  engine::DrawNode* frame = GameUtils::createRoundedRectMaskNode(
      engine::Size(textSize.width + 20, textSize.height + 20), 5, 10, engine::Color4F(0, 0, 0, 1));
  if (frame) {
    // The frame is 20 larger than the text each way, and this shift splits the extra evenly: a 200
    // by 30 text gets a 220 by 50 frame.
    frame->setPosition(-10, -10);
    label->addChild(frame, -1);
  }
  label->setPosition(position);
  // The frame is the label's child, so it goes with it.
  label->runAction(
      engine::Sequence::create(engine::DelayTime::create(DURATION), engine::RemoveSelf::create(true)));
  return label;
}

}  // namespace toast
