#pragma once
// My outcome of a Tài Xỉu game.
#include <cstdint>

#include "core/IJsonSerializable.h"

class TaiXiuResult : public IJsonSerializable {
 public:
  void Deserialize(Json::Value& in) override;

  bool isWin() const { return win; }
  // The money won, or lost when not a win.
  uint64_t getAmount() const { return amount; }
  int getExp() const { return exp; }  // experience gained

 private:
  bool win = false;
  uint64_t amount = 0;
  int exp = 0;
};
