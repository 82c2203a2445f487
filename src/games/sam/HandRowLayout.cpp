/*
 * Computes hand-slot positions from fractions of the screen and scaled card widths.
 */
#include "games/sam/HandRowLayout.h"

namespace Sam {

engine::Vec2 getHandSlotPosition(int index, const engine::Size& visible, float openCardWidth,
                                 float contentScale) {
  // With width 1000, cards 100 wide and scale 1, slot 2 gets x = 372.7.
  return {visible.width * 0.2727f + static_cast<float>(index) * openCardWidth * 0.5f * contentScale,
          visible.height * 0.1215f};
}

}  // namespace Sam
