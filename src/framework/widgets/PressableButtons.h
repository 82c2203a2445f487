#pragma once
// The sprite buttons of a popup or panel and the one under the finger. Each button is hit
// by its bounding box in its parent's space, so one list can hold buttons of different
// parents. The touched button turns grey; it turns white again when the finger leaves it,
// when the touch is cancelled and when it is lifted; it acts only when lifted over itself.
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {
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

  // The first button of the list under the touch, or null.
  engine::Node* buttonAt(const engine::Touch* touch) const;
  static bool isTouchOn(const engine::Touch* touch, const engine::Node* button);

 private:
  void release();

  std::vector<engine::RefPtr<engine::Node>> buttons_;
  engine::RefPtr<engine::Node> pressed_;
};

}  // namespace widgets
