/*
 * Lays out the top of a card room as a chain: the back button is placed from the corner of the
 * visible area, the table icon from the back button, the money icon from the table icon, and each
 * label from the icon at its left. Moving one piece therefore moves those placed after it, and the
 * order of the steps in build matters. The buttons and the chat panel stay null until build and
 * createChatPanel have run, which the later calls allow for.
 */
#include "games/cards/RoomHeader.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "framework/widgets/ChatLayer.h"
#include "games/cards/RoomNodes.h"

namespace cards {

namespace {
engine::Size scaledSize(const engine::Node* node) {
  return node->getBoundingBox().size;
}
}  // namespace

void RoomHeader::build(engine::Node* room, const RoomJoin& join, TableIconPlace place) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  const float top = origin.y + visible.height, right = origin.x + visible.width;
  // Any non-zero money type takes the VIP table and zubo pictures; a join that did not read keeps
  // 0 and gets the normal pair.
  const bool premium = join.moneyType != 0;

  backButton = spriteOrEmpty("exit_btn.png");
  backButton->setScale(scaled);
  const engine::Size back = scaledSize(backButton);
  // Positions name the centre of a sprite, hence the half sizes: a button 80 wide with origin.x 0
  // stands at x = 50, which leaves 10 free at its left.
  backButton->setPosition(origin.x + back.width / 2 + 10, top - 5 - back.height / 2);
  room->addChild(backButton, Z_BUTTONS);

  chatButton = spriteOrEmpty("icon_chat.png");
  chatButton->setScale(scaled);
  // Measured with the back button's width, so the centres of the two buttons mirror each other
  // across the visible area.
  chatButton->setPosition(right - 10 - back.width / 2, backButton->getPositionY());
  room->addChild(chatButton, Z_BUTTONS);

  engine::Sprite* tableIcon = spriteOrEmpty(premium ? "icon_vip_table.png" : "icon_normal_table.png");
  tableIcon->setScale(scaled);
  const engine::Size icon = scaledSize(tableIcon);
  // At 1280 x 720 the limit is 1152 and the icon may go beside the button; at 1024 x 768 it is
  // 1228.8 and the icon goes below.
  if (place == TableIconPlace::BESIDE_BACK_BUTTON_WHEN_WIDE && visible.width >= 1.6f * visible.height)
    tableIcon->setPosition(backButton->getPositionX() + back.width / 2 + 10 + icon.width / 2,
                           backButton->getPositionY());
  else
    tableIcon->setPosition(icon.width / 2 + 10,
                           backButton->getPositionY() - back.height / 2 - 10 - icon.height / 2);
  room->addChild(tableIcon);

  engine::Label* nameLabel = engine::Label::createWithTTF(join.roomName, kRoomFont, 24);
  nameLabel->setScale(scaled);
  // Anchored at the middle of its left edge, so a longer name grows to the right and never over
  // the icon.
  nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  nameLabel->setPosition(tableIcon->getPositionX() + icon.width / 2 + 10, tableIcon->getPositionY());
  nameLabel->setName("roomName");
  room->addChild(nameLabel);

  engine::Sprite* moneyIcon = spriteOrEmpty(premium ? "icon_zubo.png" : "icon_chip.png");
  moneyIcon->setScale(scaled * 0.4f);
  const engine::Size money = scaledSize(moneyIcon);
  moneyIcon->setPosition(tableIcon->getPositionX(),
                         tableIcon->getPositionY() - icon.height / 2 - 10 - money.height / 2);
  room->addChild(moneyIcon);

  engine::Label* displayName = engine::Label::createWithTTF(join.room.displayName, kRoomFont, 24);
  displayName->setScale(scaled);
  displayName->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  displayName->setPosition(moneyIcon->getPositionX() + money.width / 2 + 10, moneyIcon->getPositionY());
  displayName->setName("roomDisplayName");
  room->addChild(displayName);
}

void RoomHeader::createChatPanel(engine::Node* room, ChatDelegate* delegate, int zOrder) {
  chatPanel = ChatLayer::create(delegate);
  // Without a panel the pointer stays null, and openChat then only plays its sound.
  if (!chatPanel) return;
  chatPanel->setVisible(false);
  room->addChild(chatPanel, zOrder);
}

void RoomHeader::openChat() {
  GameUtils::playSoundEffect(SFX_SELECT);
  if (chatPanel) chatPanel->setVisible(true);
}

void RoomHeader::showExitRegistered(bool registered) {
  if (backButton) backButton->setSpriteFrame(registered ? "exit_btn_select.png" : "exit_btn.png");
}

}  // namespace cards
