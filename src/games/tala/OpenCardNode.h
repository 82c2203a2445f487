#pragma once
// One face-up card slot of the Tá Lả room (a hand slot or a slot on the table): the card
// rooms' slot with the frame that marks an eaten card and the sign that points at a card the
// room suggests.
#include "engine/Sprite.h"
#include "games/cards/OpenCardNode.h"

namespace TaLa {

class OpenCardNode : public cards::OpenCardNode {
 public:
  static OpenCardNode* create(float cardScale) {
    return cards::OpenCardNode::create<OpenCardNode>(cardScale);
  }
  const char* typeName() const override { return "TaLa::OpenCardNode"; }

  void displayForCard(Card* card) override;
  void setIsSelected(bool selected) override;
  // The sign above the card, higher while the card is lifted.
  void showActiveSign(bool show);
  bool isActiveSignShown() const { return activeSign && activeSign->isVisible(); }
  engine::Sprite* getEatenFrame() const { return eatenFrame; }

  OpenCardNode() = default;

 private:
  void placeActiveSign();

  engine::Sprite* eatenFrame = nullptr;  // a child of the card sprite
  engine::Sprite* activeSign = nullptr;  // a child of the slot's parent
};

}  // namespace TaLa
