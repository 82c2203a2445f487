/*
 * Follows one touch over a list of buttons: press picks and tints a button, move drops it when the
 * finger slides off, and lift reports it if the finger is still on it. All of them share pressed_,
 * which is empty when no button is held, and every way out goes through release so that the tint
 * is put back. listenModally wires these steps to a touch listener.
 */
#include "framework/widgets/PressableButtons.h"

#include "core/GameUtils.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "framework/widgets/WidgetStyle.h"

namespace widgets {

void PressableButtons::add(engine::Node* button) {
  if (button) buttons_.emplace_back(button);
}

void PressableButtons::clear() {
  // Releasing first restores the tint of a held button, which may stay on screen after it leaves
  // the list.
  release();
  buttons_.clear();
}

bool PressableButtons::isTouchOn(const engine::Touch* touch, const engine::Node* button) {
  if (touch == nullptr || button == nullptr) return false;
  const engine::Node* parent = button->getParent();
  // A button without a parent is tested against the touch's own location.
  const engine::Vec2 point = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
  return GameUtils::isTouchOnMe(point, button, 1.0f, 1.0f);
}

engine::Node* PressableButtons::buttonAt(const engine::Touch* touch) const {
  // Where buttons overlap, the one added first wins.
  for (const auto& button : buttons_) {
    if (isTouchOn(touch, button.get())) return button.get();
  }
  return nullptr;
}

engine::Node* PressableButtons::press(const engine::Touch* touch) {
  release();
  engine::Node* button = buttonAt(touch);
  if (button) {
    pressed_ = button;
    GameUtils::applyColorEffect(button, kPressedTint);
  }
  return button;
}

void PressableButtons::move(const engine::Touch* touch) {
  // Once released this way, sliding back does not press the button again; that takes a new touch.
  if (pressed_ && !isTouchOn(touch, pressed_.get())) release();
}

engine::Node* PressableButtons::lift(const engine::Touch* touch) {
  if (!pressed_) return nullptr;
  // release() empties pressed_, so a local reference keeps the button for the test that follows.
  engine::RefPtr<engine::Node> button = pressed_;
  release();
  return isTouchOn(touch, button.get()) ? button.get() : nullptr;
}

void PressableButtons::cancel() { release(); }

engine::EventListenerTouchOneByOne* PressableButtons::listenModally(engine::Node* owner,
                                                                    std::function<void(engine::Node*)> onClick) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    press(touch);
    // The touch is claimed even when it hits no button, so with swallowing on it does not reach
    // what lies below.
    return true;
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { move(touch); };
  listener->onTouchEnded = [this, onClick](engine::Touch* touch, engine::Event*) {
    if (engine::Node* button = lift(touch)) onClick(button);
  };
  listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { cancel(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
  return listener;
}

void PressableButtons::release() {
  // Safe to call with nothing pressed: the tint is skipped and the reset has no effect.
  if (pressed_) GameUtils::applyColorEffect(pressed_.get(), kReleasedTint);
  pressed_.reset();
}

}  // namespace widgets
