#pragma once
// A chip-price button of the betting boards: the chip picture of its money type above the
// price's display text. It starts not enabled.
#include <memory>
#include <string>

#include "engine/Sprite.h"
#include "model/ModelTypes.h"

class PriceItem;

class ButtonPrice : public engine::Sprite {
 public:
  // Null when a picture is missing. The item is copied; the button never reaches back into
  // the caller's record.
  static ButtonPrice* create(MONEY_TYPE moneyType, const PriceItem* item, int moneySpriteId);
  const char* typeName() const override { return "ButtonPrice"; }
  ~ButtonPrice() override;

  bool isEnable() const { return enabled_; }
  // White when enabled, grey when not.
  void setIsEnable(bool enabled);

  // The button's own copy of the price item (null when created without one); compare items
  // by id or price, not by address.
  PriceItem* getPriceItem() const { return item_.get(); }
  int getMoneySpriteId() const { return moneySpriteId_; }
  const std::string& getMoneyImageName() const { return moneyImageName_; }

  ButtonPrice();

 private:
  bool initWith(MONEY_TYPE moneyType, const PriceItem* item, int moneySpriteId);

  std::unique_ptr<PriceItem> item_;
  int moneySpriteId_ = 0;
  std::string moneyImageName_;
  bool enabled_ = false;
};
