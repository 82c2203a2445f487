/*
 * Describes exchange offers with a from side and a to side, each having a currency type, a 64-bit
 * amount and a display text. Exchange groups such offers and hands out the list.
 */
#pragma once
// The currency exchange offers: one currency given up for the other.
#include <cstdint>
#include <string>
#include <vector>

#include "model/OfferGroup.h"

// The display texts are stored as read, not formatted from the amounts, so the two agree only if
// the JSON makes them agree.
class ExchangeItem : public IJsonSerializable {
 public:
  ExchangeItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getStatus() const { return status; }  // -1: not offered
  int getFromType() const { return fromType; }
  uint64_t getFromAmount() const { return fromAmount; }
  const std::string& getDisplayFromAmount() const { return displayFromAmount; }
  int getToType() const { return toType; }
  uint64_t getToAmount() const { return toAmount; }
  const std::string& getDisplayToAmount() const { return displayToAmount; }
  int getSaleOff() const { return saleOff; }
  const std::string& getDisplaySaleOff() const { return displaySaleOff; }
  const std::string& getImageName() const { return imageName; }

 private:
  int id = -1;
  int status = -1;
  int fromType = -1;
  uint64_t fromAmount = 0;
  std::string displayFromAmount;
  int toType = -1;
  uint64_t toAmount = 0;
  std::string displayToAmount;
  int saleOff = 0;
  std::string displaySaleOff;
  std::string imageName;
};

class Exchange : public OfferGroup<ExchangeItem> {
 public:
  // The vector is a copy, but its pointers lead to the group's own offers.
  std::vector<ExchangeItem*> getListExchangeItems() const { return packages; }
};
