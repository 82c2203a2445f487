/*
 * Reads one exchange offer: what is given, what is received and the sale-off, each as a number and
 * as text to show.
 */
#include "model/Exchange.h"

void ExchangeItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, -1);
  reader.read("status", status, -1);
  reader.read("fromType", fromType, -1);
  reader.read("fromAmount", fromAmount, 0);
  reader.read("displayFromAmount", displayFromAmount, "");
  reader.read("toType", toType, -1);
  reader.read("toAmount", toAmount, 0);
  reader.read("displayToAmount", displayToAmount, "");
  reader.read("saleOff", saleOff, 0);
  reader.read("displaySaleOff", displaySaleOff, "");
  reader.read("imageName", imageName, "");
}
