/*
 * Draws a hand card through a separate sprite placed beside this node in its parent, not under it.
 * The sprite is made on the first display after the node has a parent; until then calls only
 * record the card, selection and gray state. Position and selection moves therefore have to be
 * passed on to the sprite.
 */
#include "games/cards/OpenCardNode.h"

#include <string>

#include "engine/Actions.h"
#include "games/cards/RoomNodes.h"

namespace cards {

namespace {
const engine::Color3B kGrey(64, 65, 66);
}

void OpenCardNode::ensureCardSprite() {
  if (cardSprite || getParent() == nullptr) return;
  cardSprite = spriteOrEmpty("card_0.png");
  cardSprite->setPosition(getPosition());
  cardSprite->setScale(cardScale);
  cardSprite->setVisible(false);
  tapPoint = engine::Node::create();
  cardSprite->addChild(tapPoint);
  getParent()->addChild(cardSprite.get(), getLocalZOrder());
}

void OpenCardNode::applyTint() {
  if (!cardSprite) return;
  // A score card stays white even while the slot is gray.
  const bool white = (card && card->isScoreCard()) || !gray;
  cardSprite->setColor(white ? engine::Color3B::white() : kGrey);
}

void OpenCardNode::displayForCard(Card* shown) {
  card = shown;
  ensureCardSprite();
  if (!cardSprite) return;
  if (shown) {
    cardSprite->setSpriteFrame("card_" + std::to_string(shown->getCardId()) + ".png");
    // The uncovered left part of the card, named after it: where a finger (or a scripted tap)
    // finds this card rather than the next one lying over its right half.
    const engine::Size size = cardSprite->getContentSize();
    tapPoint->setPosition(0.25f * size.width, 0.5f * size.height);
    tapPoint->setName("card_" + std::to_string(shown->getCardId()));
    cardSprite->setVisible(!shown->isNew());
    applyTint();
  } else {
    cardSprite->setVisible(false);
    // Clearing the name keeps an empty slot from being found under its former card.
    tapPoint->setName("");
  }
}

void OpenCardNode::setIsSelected(bool value) {
  if (value == selected) return;
  selected = value;
  if (!cardSprite) return;
  // Ends an unfinished move, so two quick taps do not leave two moves pulling the sprite.
  cardSprite->stopActionByTag(TAG_SELECT_MOVE);
  // Measured from the node, which does not rise, so repeated selection never adds up. A card 100
  // high rises by 20.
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

}  // namespace cards
