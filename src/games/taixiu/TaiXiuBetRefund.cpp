/*
 * Reads both amounts into locals and stores them together, so a failed read keeps the earlier
 * pair.
 */
#include "games/taixiu/TaiXiuBetRefund.h"

#include "core/JsonRead.h"

void TaiXiuBetRefund::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  uint64_t newRefund = 0, newTotal = 0;
  reader.read("refundBet", newRefund, 0);
  reader.read("totalBet", newTotal, 0);
  if (!reader.ok()) return;
  refund = newRefund;
  totalBet = newTotal;
}
