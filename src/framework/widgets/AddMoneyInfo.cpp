/*
 * Fills the record by key, with fallbacks of empty texts, amount 0 and chips.
 */
#include "framework/widgets/AddMoneyInfo.h"

#include "core/JsonRead.h"

void AddMoneyInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("title", title, "");
  reader.read("msg", msg, "");
  reader.read("amount", amount, 0);
  reader.read("moneyType", moneyType, MONEY_TYPE_CHIP);
}
