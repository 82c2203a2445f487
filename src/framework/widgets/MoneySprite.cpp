/*
 * Builds a chip sprite from a money type and a picture id, and keeps the player and a private copy
 * of the price item beside it. Both factories go through initWith, so a clone is built afresh from
 * the stored fields. They differ in who holds the result: the autorelease pool after create, the
 * caller after createClone.
 */
#include "framework/widgets/MoneySprite.h"

#include "framework/widgets/PriceItemCopy.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/RoomConfig.h"

MoneySprite::MoneySprite() = default;
MoneySprite::~MoneySprite() = default;

MoneySprite* MoneySprite::create(MONEY_TYPE moneyType, unsigned long long playerId, const PriceItem* item,
                                 int moneySpriteId) {
  auto* chip = new MoneySprite();
  if (!chip->initWith(moneyType, playerId, item, moneySpriteId)) {
    delete chip;
    return nullptr;
  }
  chip->autorelease();
  return chip;
}

bool MoneySprite::initWith(MONEY_TYPE moneyType, unsigned long long playerId, const PriceItem* item,
                           int moneySpriteId) {
  moneyType_ = moneyType;
  moneySpriteId_ = moneySpriteId;
  moneyImageName_ = widgets::chipPictureName(moneyType, moneySpriteId);
  // A missing picture stops here, before the item is copied, and the factory deletes the chip.
  if (!initWithFrameName(moneyImageName_)) return false;
  item_ = widgets::copyPriceItem(item);
  playerId_ = playerId;
  return true;
}

MoneySprite* MoneySprite::createClone() const {
  auto* clone = new MoneySprite();
  if (!clone->initWith(moneyType_, playerId_, item_.get(), moneySpriteId_)) {
    delete clone;
    return nullptr;
  }
  // initWith takes no scale, so it is carried over separately, each axis by itself.
  clone->setScale(getScaleX(), getScaleY());
  return clone;  // the one reference new gave it is the caller's
}
