#pragma once
// The last steps of a card room's search for the node under the finger: the topmost hand card
// (its card sprite), then the seat widgets, seat 0 first; and the hand slot of a card sprite.
#include <cstddef>
#include <vector>

#include "core/GameUtils.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "games/cards/PrivateHand.h"

namespace cards {

// The hand slot whose card sprite is sprite, or -1 (a touch dispatched to a hand card).
template <typename Slot>
int handSlotOfSprite(const std::vector<Slot*>& handSlots, const engine::Node* sprite) {
  for (size_t i = 0; i < handSlots.size(); ++i)
    if (handSlots[i]->getCardSprite() == sprite) return static_cast<int>(i);
  return -1;
}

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
