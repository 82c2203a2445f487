#pragma once
// The last steps of a card room's search for the node under the finger: the topmost hand card
// (its card sprite), then the seat widgets, seat 0 first.
#include <vector>

#include "core/GameUtils.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "games/cards/PrivateHand.h"

namespace cards {

// Slot: the room's hand slot (a card slot with its card sprite); SeatView: its seat widget.
template <typename Slot, typename SeatView>
engine::Node* handCardOrSeatAt(const engine::Vec2& point, const PrivateHand& hand,
                               const std::vector<Slot*>& handSlots, const std::vector<SeatView*>& seats) {
  const int slot = hand.getTouchPrivateCard([&](int index) {
    return GameUtils::isTouchOnMe(point, handSlots[static_cast<size_t>(index)]->getCardSprite(), 1.f, 1.f);
  });
  if (slot >= 0) return handSlots[static_cast<size_t>(slot)]->getCardSprite();
  for (SeatView* widget : seats)
    if (GameUtils::isTouchOnMe(point, widget, 1.f, 1.f)) return widget;
  return nullptr;
}

}  // namespace cards
