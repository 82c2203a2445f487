#pragma once
// What the server hands back of my Tài Xỉu bet when it evens out the sides.
#include <cstdint>

#include "core/IJsonSerializable.h"

class TaiXiuBetRefund : public IJsonSerializable {
 public:
  void Deserialize(Json::Value& in) override;

  uint64_t getRefund() const { return refund; }
  // My total bet before the refund.
  uint64_t getTotalBet() const { return totalBet; }
  // My bet after the refund; 0 when the refund is the whole bet or more.
  uint64_t getRemainingBet() const { return refund < totalBet ? totalBet - refund : 0; }

 private:
  uint64_t refund = 0;
  uint64_t totalBet = 0;
};
