/*
 * Makes a price button that owns a copy of its price item, so the caller's record may go once
 * create returns. The background is the node itself, and the chip and text are children placed at
 * fractions of its size.
 */
#include "framework/widgets/ButtonPrice.h"

#include "core/GameUtils.h"
#include "engine/Label.h"
#include "framework/widgets/PriceItemCopy.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/RoomConfig.h"

// Defined here because destroying the unique_ptr needs the complete PriceItem, which the header
// only declares.
ButtonPrice::ButtonPrice() = default;
ButtonPrice::~ButtonPrice() = default;

ButtonPrice* ButtonPrice::create(MONEY_TYPE moneyType, const PriceItem* item, int moneySpriteId) {
  auto* button = new ButtonPrice();
  if (!button->initWith(moneyType, item, moneySpriteId)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool ButtonPrice::initWith(MONEY_TYPE moneyType, const PriceItem* item, int moneySpriteId) {
  if (!initWithFrameName("btn_money.png")) return false;
  item_ = widgets::copyPriceItem(item);
  moneySpriteId_ = moneySpriteId;
  moneyImageName_ = widgets::chipPictureName(moneyType, moneySpriteId);
  const engine::Size size = getContentSize();
  engine::Sprite* chip = engine::Sprite::createWithSpriteFrameName(moneyImageName_);
  if (!chip) return false;
  chip->setPosition(size.width / 2, 0.6f * size.height);
  addChild(chip);
  engine::Label* label =
      engine::Label::createWithTTF(item_ ? item_->getDisplay() : "", widgets::kTtfFont, 32);
  label->setPosition(size.width / 2, 0.25f * size.height);
  addChild(label);
  return true;
}

// Only the flag and the tint change. create applies no tint, so the first call also gives the
// button its matching colour.
void ButtonPrice::setIsEnable(bool enabled) {
  enabled_ = enabled;
  GameUtils::applyColorEffect(this, enabled ? widgets::kReleasedTint : widgets::kPressedTint);
}
