/*
 * Builds the sprite with its label and rewrites the whole text from two stored counts whenever
 * either one changes, so the two updates may come in either order.
 */
#include "games/baucua/BauCuaUsersSprite.h"

#include "core/StringUtils.h"
#include "games/cards/RoomNodes.h"

namespace BauCua {

BauCuaUsersSprite* BauCuaUsersSprite::create() {
  auto* counter = createNode<BauCuaUsersSprite>();
  if (!counter) return nullptr;
  counter->setSpriteFrame("users.png");
  const engine::Size size = counter->getContentSize();
  counter->countLabel = engine::Label::createWithTTF("0/0", cards::kRoomFont, 22);
  // The offset scales with the picture: at a height of 100 the label sits at y = -30.
  counter->countLabel->setPosition(size.width / 2, -0.3f * size.height);
  counter->addChild(counter->countLabel);
  return counter;
}

void BauCuaUsersSprite::updateMaxPlayer(int seatCount) {
  seats = seatCount;
  writeLabel();
}

void BauCuaUsersSprite::updatePlayerCounter(int joinedCount) {
  joined = joinedCount;
  writeLabel();
}

void BauCuaUsersSprite::writeLabel() {
  countLabel->setString(format("%i/%i", joined, seats));
}

}  // namespace BauCua
