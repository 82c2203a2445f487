#pragma once
// The draw pile in the middle of the Tá Lả table: the pile of card backs, a circle with the
// number of cards left and the sign that tells the local player to draw or eat.
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace TaLa {

class CardSetSprite : public engine::Sprite {
 public:
  static CardSetSprite* create();
  const char* typeName() const override { return "CardSetSprite"; }

  // Below one card the pile, its number and its sign are hidden.
  void updateRemainCard(int count, bool showHint);
  void hideHint();
  // The circle's centre in world coordinates, where a drawn card starts its flight.
  engine::Vec2 getCenterPoint() const;

  engine::Label* getCountLabel() const { return countLabel; }
  engine::Sprite* getHintSign() const { return hintSign; }

  CardSetSprite() = default;

 private:
  void build();

  engine::Sprite* circle = nullptr;
  engine::Label* countLabel = nullptr;
  engine::Sprite* hintSign = nullptr;
};

}  // namespace TaLa
