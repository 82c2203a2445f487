#pragma once
// One face-up card slot: a hand slot or a slot of another seat's open-card row. The card
// picture is a sibling sprite in the slot's parent (so a selected card can rise above its
// place while the slot keeps it), created on first use.
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "games/cards/CardSlot.h"
#include "model/Card.h"

namespace cards {

class OpenCardNode : public engine::Node, public CardSlotView {
 public:
  static constexpr int TAG_SELECT_MOVE = 1;

  // A game's slot with more on its card derives from OpenCardNode and is made the same way.
  template <typename Slot = OpenCardNode>
  static Slot* create(float cardScale) {
    Slot* node = createNode<Slot>();
    if (node) static_cast<OpenCardNode*>(node)->cardScale = cardScale;
    return node;
  }
  float getCardSpriteScale() const { return cardScale; }
  const char* typeName() const override { return "OpenCardNode"; }

  void displayForCard(Card* card) override;
  void setIsSelected(bool selected) override;
  Card* getCard() const { return card; }
  engine::Sprite* getCardSprite() const { return cardSprite.get(); }
  bool isSelected() const { return selected; }
  void setCardGray(bool gray);
  bool isCardGray() const { return gray; }

  void setPosition(const engine::Vec2& position) override;
  using engine::Node::setPosition;

  OpenCardNode() = default;

 private:
  void ensureCardSprite();
  void applyTint();

  float cardScale = 1.f;
  Card* card = nullptr;
  engine::RefPtr<engine::Sprite> cardSprite;  // a child of the slot's parent
  engine::Node* tapPoint = nullptr;           // a child of the card sprite
  bool selected = false;
  bool gray = false;
};

}  // namespace cards
