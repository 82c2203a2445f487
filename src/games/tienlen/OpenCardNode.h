#pragma once
// The card slot of the Tiến Lên room: the card rooms' shared slot.
#include "games/cards/OpenCardNode.h"

namespace TienLenMienNam {

using OpenCardNode = cards::OpenCardNode;

}  // namespace TienLenMienNam
