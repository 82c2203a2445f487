/*
 * Draws the pile from parts built once in create; later calls only change the number and what is
 * visible. The count label hangs on the circle, while the circle and the sign hang on the pile.
 */
#include "games/tala/CardSetSprite.h"

#include "core/CommonWidgets.h"
#include "core/StringUtils.h"
#include "games/cards/RoomNodes.h"

namespace TaLa {

CardSetSprite* CardSetSprite::create() {
  CardSetSprite* pile = createNode<CardSetSprite>();
  if (pile) pile->build();
  return pile;
}

void CardSetSprite::build() {
  setSpriteFrame("TaLa_hidden_remain_cards.png");
  const engine::Size size = getContentSize();
  circle = cards::spriteOrEmpty("card_set_circle.png");
  circle->setPosition(size.width / 2, size.height / 2);
  addChild(circle);
  const engine::Size ring = circle->getContentSize();
  countLabel = engine::Label::createWithTTF("", cards::kRoomFont, 32);
  // Measured in the circle's own space, as the label is its child.
  countLabel->setPosition(0.45f * ring.width, 0.55f * ring.height);
  circle->addChild(countLabel);
  hintSign = CommonWidgets::createActiveSignSprite();
  // An empty sprite replaces a missing sign, so the later calls can use hintSign without a null
  // check.
  if (!hintSign) hintSign = engine::Sprite::create();
  hintSign->setPosition(size.width / 2, size.height + hintSign->getContentSize().height / 2);
  hintSign->setVisible(false);
  addChild(hintSign);
}

void CardSetSprite::updateRemainCard(int count, bool showHint) {
  if (count < 1) {
    countLabel->setString("");
    // The sign is switched off too, whatever showHint says.
    hintSign->setVisible(false);
    setVisible(false);
    return;
  }
  countLabel->setString(format("%i", count));
  hintSign->setVisible(showHint);
  setVisible(true);
}

void CardSetSprite::hideHint() {
  hintSign->setVisible(false);
}

engine::Vec2 CardSetSprite::getCenterPoint() const {
  // The point passed in is the middle of the circle in its own coordinates, so the result follows
  // the pile wherever it is placed.
  return circle->convertToWorldSpace(
      engine::Vec2(circle->getContentSize().width / 2, circle->getContentSize().height / 2));
}

}  // namespace TaLa
