/*
 * Builds two picture widgets with text on top: a button with an optional active sign, and a card
 * back with a count badge. The create functions add the children and place them from the picture's
 * size; the setters later change colour, visibility or text without moving anything.
 */
#include "games/tienlen/TLMNButtonSprite.h"

#include "core/CommonWidgets.h"
#include "core/StringUtils.h"
#include "games/tienlen/RoomNodes.h"

namespace TienLenMienNam {

TLMNButtonSprite* TLMNButtonSprite::create(const std::string& picture, const std::string& text) {
  TLMNButtonSprite* button = createNode<TLMNButtonSprite>();
  if (!button) return nullptr;
  // The picture has to be set first, because the content size read next comes from it.
  button->setSpriteFrame(picture);
  const engine::Size size = button->getContentSize();
  button->activeSign = CommonWidgets::createActiveSignSprite();
  if (button->activeSign) {
    // Centred on the top edge: a picture 200 by 80 puts the sign at (100, 80) and the text below
    // at (100, 44).
    button->activeSign->setPosition(size.width / 2, size.height);
    button->activeSign->setVisible(false);
    button->addChild(button->activeSign);
  }
  button->textLabel = engine::Label::createWithTTF(text, kRoomFont, 32);
  button->textLabel->setPosition(size.width / 2, size.height * 0.55f);
  button->addChild(button->textLabel);
  return button;
}

void TLMNButtonSprite::setIsEnable(bool enable) {
  enabled = enable;
  setColor(enable ? engine::Color3B::white() : engine::Color3B(128, 128, 128));
  // Disabling also hides the sign; enabling doesn't bring it back, so setShowActiveSign has to be
  // called again.
  if (!enable && activeSign) activeSign->setVisible(false);
}

void TLMNButtonSprite::setShowActiveSign(bool show) {
  if (activeSign) activeSign->setVisible(show);
}

TLMNHiddenCardSprite* TLMNHiddenCardSprite::create() {
  TLMNHiddenCardSprite* back = createNode<TLMNHiddenCardSprite>();
  if (!back) return nullptr;
  back->setSpriteFrame("Tala_hidden_player_cards.png");
  const engine::Size size = back->getContentSize();
  back->badge = spriteOrEmpty("card_set_circle.png");
  back->badge->setPosition(size.width / 2, size.height / 2);
  back->addChild(back->badge);
  const engine::Size badgeSize = back->badge->getContentSize();
  back->countLabel = engine::Label::createWithTTF("0", kRoomFont, 32);
  // The label is a child of the badge, so its place is measured in the badge's size, not the card
  // back's.
  back->countLabel->setPosition(badgeSize.width * 0.45f, badgeSize.height * 0.55f);
  back->badge->addChild(back->countLabel);
  return back;
}

void TLMNHiddenCardSprite::setRemainCards(int n) {
  count = n;
  countLabel->setString(format("%i", n));
}

}  // namespace TienLenMienNam
