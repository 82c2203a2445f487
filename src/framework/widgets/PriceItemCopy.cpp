/*
 * Copies an item by writing its four values into a JSON object and letting a new item read them
 * through its own Deserialize.
 */
#include "framework/widgets/PriceItemCopy.h"

namespace widgets {

std::unique_ptr<PriceItem> copyPriceItem(const PriceItem* item) {
  if (item == nullptr) return nullptr;
  Json::Value value(Json::objectValue);
  value["id"] = item->getId();
  value["status"] = item->getStatus();
  value["price"] = item->getPrice();
  value["display"] = item->getDisplay();
  auto copy = std::make_unique<PriceItem>();
  copy->Deserialize(value);
  return copy;
}

}  // namespace widgets
