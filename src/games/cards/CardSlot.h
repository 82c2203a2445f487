#pragma once
// One card slot of the local hand row: which card it shows and whether it is selected.
// The slot's node (a card sprite in the room) implements CardSlotView and is attached
// by the room; the hand keeps the bookkeeping and tells the view what to show.
#include "model/Card.h"

namespace cards {

class CardSlotView {
 public:
  virtual ~CardSlotView() = default;
  // Shows the card's face, or nothing for null. A card still marked new is shown hidden.
  virtual void displayForCard(Card* card) = 0;
  virtual void setIsSelected(bool selected) = 0;
};

class CardSlot {
 public:
  Card* getCard() const { return card; }
  bool isSelected() const { return selected; }
  CardSlotView* getView() const { return view; }

  void displayForCard(Card* shown) {
    card = shown;
    if (view) view->displayForCard(shown);
  }
  void setIsSelected(bool value) {
    selected = value;
    if (view) view->setIsSelected(value);
  }
  void attachView(CardSlotView* slotView) {
    view = slotView;
    if (view) {
      view->displayForCard(card);
      view->setIsSelected(selected);
    }
  }

 private:
  Card* card = nullptr;
  bool selected = false;
  CardSlotView* view = nullptr;
};

}  // namespace cards
