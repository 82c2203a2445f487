#pragma once
// A chip that flies to and lies on a betting board: the chip picture of its money type,
// the price it stands for and the player who placed it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Sprite.h"
#include "model/ModelTypes.h"

class PriceItem;

class MoneySprite : public engine::Sprite {
 public:
  // Null when the chip picture is missing. The item is copied (it may be null).
  static MoneySprite* create(MONEY_TYPE moneyType, unsigned long long playerId, const PriceItem* item,
                             int moneySpriteId);
  const char* typeName() const override { return "MoneySprite"; }
  ~MoneySprite() override;

  unsigned long long getPlayerId() const { return playerId_; }
  // The chip's own copy of the price item; compare items by id or price, not by address.
  PriceItem* getPriceItem() const { return item_.get(); }
  const std::string& getMoneyImageName() const { return moneyImageName_; }
  MONEY_TYPE getMoneyType() const { return moneyType_; }
  int getMoneySpriteId() const { return moneySpriteId_; }

  // A new chip with the same money type, picture, player, item and scale, retained once:
  // the caller owns that reference and releases it. Null when the picture has gone.
  MoneySprite* createClone() const;

  MoneySprite();

 private:
  bool initWith(MONEY_TYPE moneyType, unsigned long long playerId, const PriceItem* item, int moneySpriteId);

  MONEY_TYPE moneyType_ = MONEY_TYPE_CHIP;
  int moneySpriteId_ = 0;
  std::string moneyImageName_;
  std::unique_ptr<PriceItem> item_;
  unsigned long long playerId_ = 0;
};
