/*
 * Reads the outcome into locals first and assigns the fields only when the reader is still ok, so
 * a failed read leaves the earlier outcome whole.
 */
#include "games/taixiu/TaiXiuResult.h"

#include "core/JsonRead.h"

void TaiXiuResult::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  bool newWin = false;
  uint64_t newAmount = 0;
  int newExp = 0;
  reader.read("isWin", newWin, false);
  reader.read("amount", newAmount, 0);
  reader.read("exp", newExp, 0);
  if (!reader.ok()) return;
  win = newWin;
  amount = newAmount;
  exp = newExp;
}
