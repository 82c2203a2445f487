/*
 * Assembles the switch from ready-made sprites and labels and flips it on a completed tap. A touch
 * that begins and ends over the switch goes through setOn, which stores the state and lets
 * layout() move the thumb and show the matching parts. Only the touch path then runs the
 * call-back.
 */
#include "engine/ControlSwitch.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/UiTouch.h"

namespace engine {

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel,
                                     Label* offLabel) {
  if (!mask || !on || !off || !thumb) return nullptr;
  ControlSwitch* control = createNode<ControlSwitch>();
  control->build(mask, on, off, thumb, onLabel, offLabel);
  return control;
}

void ControlSwitch::build(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel,
                          Label* offLabel) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(mask->getContentSize());
  mask_ = mask;
  onSprite_ = on;
  offSprite_ = off;
  thumb_ = thumb;
  onLabel_ = onLabel;
  offLabel_ = offLabel;
  addChild(on, 0);
  addChild(off, 0);
  if (onLabel) addChild(onLabel, 1);
  if (offLabel) addChild(offLabel, 1);
  addChild(mask, 2);
  addChild(thumb, 3);
  layout();

  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) {
    // Returning false leaves the touch to other listeners; returning true claims it and swallows
    // it.
    return enabled_ && isRunning() && ui::hitTest(this, touch->getLocation());
  };
  listener_->onTouchEnded = [this](Touch* touch, Event*) {
    // Tested again because the switch may have been disabled, or the finger moved off it, since
    // the touch began.
    if (!enabled_ || !ui::hitTest(this, touch->getLocation())) return;
    // The call-back may remove the switch from its parent, so this reference keeps it alive until
    // the handler ends.
    RefPtr<ControlSwitch> keep(this);
    setOn(!on_);
    if (valueChanged_) valueChanged_(this);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void ControlSwitch::setOn(bool on, bool) {
  on_ = on;
  layout();
}

void ControlSwitch::layout() {
  const Size& size = getContentSize();
  const Vec2 centre(size.width / 2.f, size.height / 2.f);
  mask_->setPosition(centre);
  onSprite_->setPosition(centre);
  offSprite_->setPosition(centre);
  onSprite_->setVisible(on_);
  offSprite_->setVisible(!on_);
  const float half = thumb_->getContentSize().width / 2.f;
  // With a width of 100 and a thumb 30 wide, half is 15: the centre goes to 85 when on and 15 when
  // off, keeping the thumb inside the edges.
  thumb_->setPosition(Vec2(on_ ? size.width - half : half, centre.y));
  // Each label sits in the half the thumb leaves free.
  if (onLabel_) {
    onLabel_->setPosition(Vec2(size.width / 4.f, centre.y));
    onLabel_->setVisible(on_);
  }
  if (offLabel_) {
    offLabel_->setPosition(Vec2(size.width * 3.f / 4.f, centre.y));
    offLabel_->setVisible(!on_);
  }
}

}  // namespace engine
