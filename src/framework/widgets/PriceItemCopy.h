#pragma once
// A widget's own copy of a price item. The price lists belong to records that a later event
// replaces (the game settings, the Tài Xỉu record), so a chip or a price button keeps a copy
// that lives as long as the widget.
#include <memory>

#include "model/RoomConfig.h"

namespace widgets {

// Null for null.
std::unique_ptr<PriceItem> copyPriceItem(const PriceItem* item);

}  // namespace widgets
