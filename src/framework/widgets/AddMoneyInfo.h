/*
 * Holds one grant as plain values that Deserialize fills and the getters hand out; before that it
 * reads as an amount of 0 in chips.
 */
#pragma once
// A grant of money the game server pushes (game event 94).
#include <cstdint>
#include <string>

#include "core/IJsonSerializable.h"
#include "model/ModelTypes.h"

class AddMoneyInfo : public IJsonSerializable {
 public:
  AddMoneyInfo() = default;
  void Deserialize(Json::Value& in) override;

  const std::string& getTitle() const { return title; }
  const std::string& getMessage() const { return msg; }
  uint64_t getAmount() const { return amount; }
  // The cast has no range check, so the result may be none of the named types.
  MONEY_TYPE getMoneyType() const { return static_cast<MONEY_TYPE>(moneyType); }

 private:
  std::string title;
  std::string msg;
  uint64_t amount = 0;
  int32_t moneyType = MONEY_TYPE_CHIP;
};
