/*
 * Extends the shared card slot with an eaten-card frame and a sign above the card. Showing a card
 * goes through the shared slot first, then updates the frame from the card's flag. The sign is
 * created on first use and placed again whenever it is shown or hidden or the selection changes.
 */
#include "games/tala/OpenCardNode.h"

#include <json/json.h>

#include "core/CommonWidgets.h"
#include "games/cards/RoomNodes.h"

namespace TaLa {

namespace {

std::unique_ptr<Card> copyOf(const Card* card) {
  Json::Value fields(Json::objectValue);
  fields["id"] = card->getCardId();
  fields["isScoreCard"] = card->isScoreCard();
  fields["isNew"] = card->isNew() ? 1 : 0;
  fields["movingTime"] = card->getMovingTime();
  auto made = std::make_unique<Card>();
  made->Deserialize(fields);
  return made;
}

}  // namespace

void OpenCardNode::displayForCard(Card* shown) {
  if (keepsCopy) {
    // The old copy must outlive the shared slot's switch to the new card, which may still use the
    // old one. It also keeps the source alive when the slot is given its own copy to show again.
    std::unique_ptr<Card> previous = std::move(copy);
    if (shown) copy = copyOf(shown);
    shown = copy.get();
    cards::OpenCardNode::displayForCard(shown);
  } else {
    cards::OpenCardNode::displayForCard(shown);
  }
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
  // The sign hangs on the slot's parent, so a lifted card does not carry it along. With a card 100
  // high and a sign 20 high, the offset from the slot is 60, or 80 when selected.
  const float lift = isSelected() ? 0.7f : 0.5f;
  activeSign->setPosition(getPositionX(),
                          getPositionY() + lift * height + 0.5f * activeSign->getContentSize().height);
}

void OpenCardNode::showActiveSign(bool show) {
  // Nothing is created for a hide request or for a slot without a parent; a later call can still
  // create the sign.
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
