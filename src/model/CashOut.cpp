/*
 * Reads the cards and goods offered for cash-out, and frees the providers that CashOutCard holds
 * besides its packages.
 */
#include "model/CashOut.h"

void CashOutCardItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, -1);
  reader.read("status", status, -1);
  reader.read("requireMoney", requireMoney, 0);
  reader.read("displayMoney", displayMoney, "");
  reader.read("moneyType", moneyType, -1);
  reader.read("imageLink", imageLink, "");
}

void CashOutGoodItem::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("id", id, -1);
  reader.read("status", status, -1);
  // Read at 64 bits and then cut to the low 32, so 4294967396 becomes 100. It starts from the
  // present value in case the read assigns nothing.
  uint64_t wideRequire = requireMoney;
  reader.read("requireMoney", wideRequire, 0);
  requireMoney = static_cast<uint32_t>(wideRequire);
  reader.read("displayMoney", displayMoney, "");
  reader.read("moneyType", moneyType, -1);
  reader.read("goodName", goodName, "");
  reader.read("imageLink", imageLink, "");
}

CashOutCard::~CashOutCard() {
  jsonread::deleteAll(providers);
}
