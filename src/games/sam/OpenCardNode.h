#pragma once
// The card slot of the Sâm room: the card rooms' shared slot.
#include "games/cards/OpenCardNode.h"

namespace Sam {

using OpenCardNode = cards::OpenCardNode;

}  // namespace Sam
