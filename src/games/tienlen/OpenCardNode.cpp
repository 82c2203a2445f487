/*
 * Shows one hand card through a sprite that hangs beside the slot node, under the same parent,
 * rather than inside it. The sprite is made by the first displayForCard call after the slot has a
 * parent; until then the setters only record their values. Moves of the slot and the selection
 * lift have to be passed on to the sprite explicitly.
 */
#include "games/tienlen/OpenCardNode.h"

#include <string>

#include "engine/Actions.h"
#include "games/tienlen/RoomNodes.h"

namespace TienLenMienNam {

namespace {
const engine::Color3B kGrey(64, 65, 66);
}

OpenCardNode* OpenCardNode::create(float cardScale) {
  OpenCardNode* node = createNode<OpenCardNode>();
  if (node) node->cardScale = cardScale;
  return node;
}

OpenCardNode::~OpenCardNode() {
  // Balances the retain in ensureCardSprite.
  if (cardSprite) cardSprite->release();
}

void OpenCardNode::ensureCardSprite() {
  if (cardSprite || getParent() == nullptr) return;
  cardSprite = spriteOrEmpty("card_0.png");
  // The slot keeps its own reference, so the pointer stays valid even if the parent drops its
  // children first.
  cardSprite->retain();
  cardSprite->setPosition(getPosition());
  cardSprite->setScale(cardScale);
  cardSprite->setVisible(false);
  getParent()->addChild(cardSprite, getLocalZOrder());
}

void OpenCardNode::applyTint() {
  if (!cardSprite) return;
  // A score card stays white here even while gray is set.
  const bool white = (card && card->isScoreCard()) || !gray;
  cardSprite->setColor(white ? engine::Color3B::white() : kGrey);
}

void OpenCardNode::displayForCard(Card* shown) {
  card = shown;
  ensureCardSprite();
  if (!cardSprite) return;
  if (shown) {
    cardSprite->setSpriteFrame("card_" + std::to_string(shown->getCardId()) + ".png");
    // Named after its card so a scripted tap can find it.
    cardSprite->setName("card_" + std::to_string(shown->getCardId()));
    cardSprite->setVisible(!shown->isNew());
    applyTint();
  } else {
    cardSprite->setVisible(false);
    cardSprite->setName("");
  }
}

void OpenCardNode::setIsSelected(bool value) {
  if (value == selected) return;
  selected = value;
  if (!cardSprite) return;
  cardSprite->stopActionByTag(TAG_SELECT_MOVE);
  // Measured from the slot, not from the sprite's present place, so a change during a running move
  // can't add up lifts. A sprite 100 high rises by 20.
  engine::Vec2 target = getPosition();
  if (selected) target.y += 0.2f * cardSprite->getBoundingBox().size.height;
  engine::Action* move = engine::MoveTo::create(0.2f, target);
  move->setTag(TAG_SELECT_MOVE);
  cardSprite->runAction(move);
}

void OpenCardNode::setCardGray(bool value) {
  gray = value;
  if (cardSprite) cardSprite->setColor(gray ? kGrey : engine::Color3B::white());
}

void OpenCardNode::setPosition(const engine::Vec2& position) {
  engine::Node::setPosition(position);
  if (cardSprite) cardSprite->setPosition(position);
}

}  // namespace TienLenMienNam
