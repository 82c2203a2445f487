/*
 * A sprite with a text label on it: create() loads the plate and adds the label hidden, and
 * displayForCardSet() then sets or hides the name.
 */
#include "games/maubinh/CardSetTitle.h"

#include "games/maubinh/CommonConstant.h"

namespace MauBinh {

namespace {
constexpr const char* kFont = "UTM FacebookR K&T.ttf";
}

CardSetTitle* CardSetTitle::create() {
  auto* title = new CardSetTitle();
  // The object isn't autoreleased yet, so a failed setup has to delete it here.
  if (!title->initPlate()) {
    delete title;
    return nullptr;
  }
  title->autorelease();
  return title;
}

bool CardSetTitle::initPlate() {
  if (!initWithFrameName("mb_card_set_bg.png")) return false;
  nameLabel_ = engine::Label::createWithTTF("", kFont, 30);
  nameLabel_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  nameLabel_->setPosition(10.f, getContentSize().height / 2);
  nameLabel_->setVisible(false);
  addChild(nameLabel_);
  return true;
}

void CardSetTitle::displayForCardSet(CARD_SET_TYPE type) {
  // The range check also protects the name table: the values 1 to 9 are looked up, others hide the
  // label.
  const bool named = type > CARD_SET_NONE && type < CommonConstant::CARD_SET_TYPE_COUNT;
  nameLabel_->setVisible(named);
  if (named) nameLabel_->setString(CommonConstant::LIST_CARD_SET_TYPE_NAME[type]);
}

}  // namespace MauBinh
