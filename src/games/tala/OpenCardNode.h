#pragma once
// One face-up card slot of the Tá Lả room (a hand slot or a slot on the table): the card
// rooms' slot with the frame that marks an eaten card and the sign that points at a card the
// room suggests.
#include <memory>

#include "engine/Sprite.h"
#include "games/cards/OpenCardNode.h"

namespace TaLa {

class OpenCardNode : public cards::OpenCardNode {
 public:
  static OpenCardNode* create(float cardScale) {
    return cards::OpenCardNode::create<OpenCardNode>(cardScale);
  }
  const char* typeName() const override { return "TaLa::OpenCardNode"; }

  // A table slot shows a copy of its card: the board that read the card is replaced by the
  // next board while the slot still shows it. Hand slots show the hand's own cards.
  void setKeepsCopy(bool keeps) { keepsCopy = keeps; }
  void displayForCard(Card* card) override;
  void setIsSelected(bool selected) override;
  // The sign above the card, higher while the card is lifted.
  void showActiveSign(bool show);
  bool isActiveSignShown() const { return activeSign && activeSign->isVisible(); }
  engine::Sprite* getEatenFrame() const { return eatenFrame; }

  OpenCardNode() = default;

 private:
  void placeActiveSign();

  bool keepsCopy = false;
  std::unique_ptr<Card> copy;
  engine::Sprite* eatenFrame = nullptr;  // a child of the card sprite
  engine::Sprite* activeSign = nullptr;  // a child of the slot's parent
};

}  // namespace TaLa
