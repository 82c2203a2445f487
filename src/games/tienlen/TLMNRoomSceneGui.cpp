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

namespace {

engine::Size scaledSize(const engine::Node* node) {
  return node->getBoundingBox().size;
}

}  // namespace

void TLMNRoomScene::setCardMetrics() {
  cards::setSheddingCardMetrics<CommonConstant>(TLMNRoomHooks::kDustScale);
}

void TLMNRoomScene::createGUI() {
  shedding.attach(playerManager, cardManager, privateCardManager, [this] { return myPlayerId(); });
  shedding.createGUI("table_tlmn_icon.png", [this] { createListPlayerOnBoard(); });
}

void TLMNRoomScene::createListPlayerOnBoard() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  const engine::Size dust = CommonConstant::DUST_CARD_SIZE;
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    PlayerInfoSprite* widget = PlayerInfoSprite::create(skeleton.join.room, i);
    widget->setScale(scaled);
    widget->setPosition(cards::seatPlace(i).x * win.width, cards::seatPlace(i).y * win.height);
    widget->setVisible(false);
    addChild(widget, 1);
    shedding.seatWidgets.push_back(widget);
    skeleton.seats.add(widget);

    TLMNHiddenCardSprite* back = TLMNHiddenCardSprite::create();
    const float backWidth = back->getContentSize().width;
    if (backWidth > 0) back->setScale(CommonConstant::HIDDEN_CARD_SIZE.width / backWidth);
    back->setVisible(false);
    const float half = scaledSize(widget).width / 2, backHalf = scaledSize(back).width / 2;
    if (i == 1 || i == 2)
      back->setPosition(widget->getPositionX() - half - 10 - backHalf, widget->getPositionY());
    if (i == 3) back->setPosition(widget->getPositionX() + half + 10 + backHalf, widget->getPositionY());
    addChild(back, 1);
    shedding.cardBacks.push_back(back);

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

void TLMNRoomScene::createTouchListener() {
  shedding.createTouchListener();
}

}  // namespace TienLenMienNam
