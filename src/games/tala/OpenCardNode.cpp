#include "games/tala/OpenCardNode.h"

#include "core/CommonWidgets.h"
#include "games/cards/RoomNodes.h"

namespace TaLa {

void OpenCardNode::displayForCard(Card* shown) {
  cards::OpenCardNode::displayForCard(shown);
  engine::Sprite* sprite = getCardSprite();
  if (!sprite) return;
  if (!eatenFrame) {
    eatenFrame = cards::spriteOrEmpty("score_card_frame.png");
    const engine::Size size = sprite->getContentSize();
    eatenFrame->setPosition(0.5f * size.width, 0.52f * size.height);
    sprite->addChild(eatenFrame);
  }
  eatenFrame->setVisible(shown != nullptr && shown->isScoreCard());
}

void OpenCardNode::setIsSelected(bool value) {
  cards::OpenCardNode::setIsSelected(value);
  if (activeSign) placeActiveSign();
}

void OpenCardNode::placeActiveSign() {
  engine::Sprite* sprite = getCardSprite();
  if (!activeSign || !sprite) return;
  const float height = sprite->getBoundingBox().size.height;
  const float lift = isSelected() ? 0.7f : 0.5f;
  activeSign->setPosition(getPositionX(),
                          getPositionY() + lift * height + 0.5f * activeSign->getContentSize().height);
}

void OpenCardNode::showActiveSign(bool show) {
  if (!activeSign && show && getParent()) {
    activeSign = CommonWidgets::createActiveSignSprite();
    if (!activeSign) activeSign = engine::Sprite::create();
    getParent()->addChild(activeSign, getLocalZOrder() + 1);
  }
  if (!activeSign) return;
  placeActiveSign();
  activeSign->setVisible(show);
}

}  // namespace TaLa
