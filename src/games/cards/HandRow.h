#pragma once
// Where the local hand's card slots stand: one row at the bottom of the room, half a card
// apart, starting further left on wide windows.
#include "engine/Types.h"

namespace cards {

inline engine::Vec2 handSlotPosition(int index, const engine::Size& visible, float openCardWidth,
                                     float contentScale) {
  const float start = visible.width / visible.height > 1.45f ? 0.255f : 0.2727f;
  return {visible.width * start + static_cast<float>(index) * openCardWidth * 0.5f * contentScale,
          visible.height * 0.1215f};
}

}  // namespace cards
