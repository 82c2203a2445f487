#pragma once
// The card slot of the Mậu Binh hand row and the room's labelled buttons: the card rooms'
// shared widgets under this game's names.
#include "games/cards/OpenCardNode.h"
#include "games/cards/RoomButton.h"

namespace MauBinh {

using OpenCardNode = cards::OpenCardNode;
using MBButtonSprite = cards::RoomButton;

}  // namespace MauBinh
