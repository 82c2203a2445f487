// The layout of the Tiến Lên table: the four seats with their card backs and open-card rows;
// the table, the buttons, the start widgets and the hand row are the shedding rooms' own.
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "framework/GameBaseLayer.h"
#include "games/cards/RoomTable.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "games/tienlen/TLMNRoomScene.h"

namespace TienLenMienNam {

void TLMNRoomScene::createListPlayerOnBoard() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const engine::Size dust = CommonConstant::DUST_CARD_SIZE;
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    // Seats 1 and 2 have their card back left of the widget, seat 3 right of it.
    const auto side = i == 0   ? TLMNRoomHooks::Flow::BadgeSide::NONE
                      : i <= 2 ? TLMNRoomHooks::Flow::BadgeSide::LEFT
                               : TLMNRoomHooks::Flow::BadgeSide::RIGHT;
    TLMNHiddenCardSprite* back = shedding.createSeat(i, cards::seatPlace(i), side);

    std::vector<OpenCardNode*> row;
    if (i != 0) {
      for (int k = 0; k < PrivateCardManager::SLOT_COUNT; ++k) {
        OpenCardNode* slot = OpenCardNode::create(CommonConstant::DUST_CARD_SCALE);
        if (i == 2)
          slot->setPosition(back->getPositionX() - 6 * dust.width + k * dust.width / 2, back->getPositionY());
        else
          slot->setPosition(back->getPositionX(), win.height / 2 + 3 * dust.height - k * dust.height / 2);
        addChild(slot, 2);
        slot->setCardGray(true);
        slot->displayForCard(nullptr);
        row.push_back(slot);
      }
    }
    shedding.openCardRows.push_back(row);
  }
}

}  // namespace TienLenMienNam
