#pragma once
// The sprite buttons of a popup or panel and the one under the finger. Each button is hit
// by its bounding box in its parent's space, so one list can hold buttons of different
// parents. The touched button turns grey; it turns white again when the finger leaves it,
// when the touch is cancelled and when it is lifted; it acts only when lifted over itself.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}

namespace widgets {

class PressableButtons {
 public:
  void add(engine::Node* button);
  void clear();
  const std::vector<engine::RefPtr<engine::Node>>& buttons() const { return buttons_; }

  // Touch began: releases a button still pressed, then presses the one under the touch.
  // Returns it (null when the touch hits none).
  engine::Node* press(const engine::Touch* touch);
  // Touch moved: the pressed button is released once the finger leaves it.
  void move(const engine::Touch* touch);
  // Touch ended: releases the pressed button and returns it when the finger is still over
  // it (the button to act on), else null.
  engine::Node* lift(const engine::Touch* touch);
  // Touch cancelled: releases the pressed button.
  void cancel();
  engine::Node* pressed() const { return pressed_.get(); }

  // The touch handling of a modal overlay: a swallowing listener bound to `owner` that
  // claims every touch, drives these buttons, and calls onClick with the button lifted
  // over. The buttons object must live as long as the owner (a member of it).
  engine::EventListenerTouchOneByOne* listenModally(engine::Node* owner, std::function<void(engine::Node*)> onClick);

  // The first button of the list under the touch, or null.
  engine::Node* buttonAt(const engine::Touch* touch) const;
  static bool isTouchOn(const engine::Touch* touch, const engine::Node* button);

 private:
  void release();

  std::vector<engine::RefPtr<engine::Node>> buttons_;
  engine::RefPtr<engine::Node> pressed_;
};

}  // namespace widgets
