#pragma once
// The name plate of one row of the arrangement overlay: the plate picture with the name of
// the row's set at its left, hidden while the row has no set.
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/maubinh/MauBinhTypes.h"

namespace MauBinh {

class CardSetTitle : public engine::Sprite {
 public:
  // Null when the plate picture is missing.
  static CardSetTitle* create();
  const char* typeName() const override { return "CardSetTitle"; }

  // CARD_SET_NONE hides the name; any other class shows its name.
  void displayForCardSet(CARD_SET_TYPE type);
  engine::Label* getNameLabel() const { return nameLabel_; }

  CardSetTitle() = default;

 private:
  bool initPlate();

  engine::Label* nameLabel_ = nullptr;
};

}  // namespace MauBinh
