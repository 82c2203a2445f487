#pragma once
// Where the slots of the local hand row stand: each card covers half of the one before it,
// and the row starts at the same fraction of the width on every screen.
#include "engine/Types.h"

namespace Sam {

engine::Vec2 getHandSlotPosition(int index, const engine::Size& visible, float openCardWidth,
                                 float contentScale);

}  // namespace Sam
