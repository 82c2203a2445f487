/*
 * Builds a history square with the face's picture scaled to 0.35 in the middle and a count label
 * near the top, which starts at 0 and is rewritten on update.
 */
#include "games/baucua/BauCuaReportItemSprite.h"

#include "core/StringUtils.h"
#include "games/baucua/CommonConstant.h"
#include "games/cards/RoomNodes.h"

namespace BauCua {

BauCuaReportItemSprite* BauCuaReportItemSprite::create(BAU_CUA_ITEM itemFace) {
  auto* square = createNode<BauCuaReportItemSprite>();
  if (!square) return nullptr;
  square->face = itemFace;
  square->setSpriteFrame("small_square.png");
  const engine::Size size = square->getContentSize();
  // The face is the index into the name table, so it must be a valid entry there.
  engine::Sprite* picture = cards::spriteOrEmpty(CommonConstant::listBauCuaItemName[itemFace]);
  picture->setPosition(size.width / 2, size.height / 2);
  picture->setScale(0.35f);
  square->addChild(picture);
  square->countLabel = engine::Label::createWithTTF("0", cards::kRoomFont, 22);
  square->countLabel->setPosition(0.5f * size.width, 0.95f * size.height);
  square->addChild(square->countLabel);
  return square;
}

void BauCuaReportItemSprite::updateHistoryCounter(int count) {
  countLabel->setString(format("%i", count));
}

}  // namespace BauCua
