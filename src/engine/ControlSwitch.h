#pragma once
// An on/off switch built from a mask, an "on" and an "off" background, a thumb and two
// labels. Its size is the mask's; the thumb sits at the right end when on and the left end
// when off. A tap (down and up over the switch) toggles it and runs the value-changed
// call-back. setOn changes the state without the call-back, so a screen can show a stored
// setting without seeing it as the player's change.
#include <functional>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

class EventListenerTouchOneByOne;

class ControlSwitch : public Node {
 public:
  using ValueChangedCallback = std::function<void(ControlSwitch*)>;

  // Null when a sprite is missing; the labels may be null.
  static ControlSwitch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel = nullptr,
                               Label* offLabel = nullptr);
  const char* typeName() const override { return "ControlSwitch"; }
  std::string getSnapshotText() const override { return on_ ? "on" : "off"; }

  bool isOn() const { return on_; }
  void setOn(bool on) { setOn(on, false); }
  // Headless: the animation is not played; the thumb moves at once.
  void setOn(bool on, bool animated);

  void addValueChangedCallback(ValueChangedCallback callback) { valueChanged_ = std::move(callback); }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  Sprite* getThumbSprite() const { return thumb_; }
  Sprite* getOnSprite() const { return onSprite_; }
  Sprite* getOffSprite() const { return offSprite_; }
  Label* getOnLabel() const { return onLabel_; }
  Label* getOffLabel() const { return offLabel_; }

  ControlSwitch() = default;

 private:
  void build(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel);
  void layout();

  Sprite* mask_ = nullptr;  // children
  Sprite* onSprite_ = nullptr;
  Sprite* offSprite_ = nullptr;
  Sprite* thumb_ = nullptr;
  Label* onLabel_ = nullptr;
  Label* offLabel_ = nullptr;
  EventListenerTouchOneByOne* listener_ = nullptr;
  ValueChangedCallback valueChanged_;
  bool on_ = true;
  bool enabled_ = true;
};

}  // namespace engine
