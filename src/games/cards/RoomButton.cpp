/*
 * Assembles the room's buttons and card backs from a picture and child nodes placed relative to
 * its size. build runs once from create and makes the children that the later setters change, so
 * the setters rely on it having run.
 */
#include "games/cards/RoomButton.h"

#include "core/CommonWidgets.h"
#include "core/StringUtils.h"
#include "games/cards/RoomNodes.h"

namespace cards {

void RoomButton::build(const std::string& picture, const std::string& text) {
  setSpriteFrame(picture);
  const engine::Size size = getContentSize();
  activeSign = CommonWidgets::createActiveSignSprite();
  // The sign may be absent, so every later use checks for it.
  if (activeSign) {
    activeSign->setPosition(size.width / 2, size.height);
    activeSign->setVisible(false);
    addChild(activeSign);
  }
  textLabel = engine::Label::createWithTTF(text, kRoomFont, 32);
  textLabel->setPosition(size.width / 2, size.height * 0.55f);
  addChild(textLabel);
}

void RoomButton::setIsEnable(bool enable) {
  enabled = enable;
  setColor(enable ? engine::Color3B::white() : engine::Color3B(128, 128, 128));
  // Disabling also hides the sign; enabling again does not bring it back.
  if (!enable && activeSign) activeSign->setVisible(false);
}

void RoomButton::setShowActiveSign(bool show) {
  if (activeSign) activeSign->setVisible(show);
}

void HiddenCardSprite::build() {
  setSpriteFrame("Tala_hidden_player_cards.png");
  const engine::Size size = getContentSize();
  badge = spriteOrEmpty("card_set_circle.png");
  badge->setPosition(size.width / 2, size.height / 2);
  addChild(badge);
  const engine::Size badgeSize = badge->getContentSize();
  countLabel = engine::Label::createWithTTF("0", kRoomFont, 32);
  countLabel->setPosition(badgeSize.width * 0.45f, badgeSize.height * 0.55f);
  // As a child of the badge, the count is hidden along with it.
  badge->addChild(countLabel);
}

void HiddenCardSprite::setRemainCards(int n) {
  // The stored count and the label change together; increase comes through here too.
  count = n;
  countLabel->setString(format("%i", n));
}

}  // namespace cards
