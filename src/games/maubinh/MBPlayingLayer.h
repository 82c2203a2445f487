#pragma once
// The full-screen overlay on which the local player arranges the thirteen dealt cards into
// the bottom and middle rows of five and the top row of three. A card dragged onto another
// swaps the two; one button swaps the bottom and middle rows. After every change the
// overlay names each row's set, marks a row weaker than the row above it, shows "Binh Lủng"
// while a row is out of order and recognises the special hands. A reference panel lists the
// set names and the special-hand names, strongest first.
//
// The overlay keeps its own copies of the dealt cards: the hand deletes its cards when it is
// reset or reads the next deal, while the overlay may still be open. It keeps no pointer to
// the hand. It sends nothing: the server judges the hands. It takes every touch that begins
// while it is on screen; the room that adds it removes it.
#include <memory>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "framework/widgets/ButtonSprite.h"
#include "framework/widgets/TouchList.h"
#include "games/maubinh/ArrangementCheck.h"
#include "games/maubinh/CardSetTitle.h"
#include "games/maubinh/PrivateCardManager.h"

namespace engine {
class Touch;
}  // namespace engine

namespace MauBinh {

// One card of the arrangement; it owns its copy of the dealt card.
class MBCardSprite : public engine::Sprite {
 public:
  // Null when the card's picture is missing.
  static MBCardSprite* create(const Card& card);
  const char* typeName() const override { return "MBCardSprite"; }
  Card* getCard() const { return card_.get(); }

  MBCardSprite() = default;

 private:
  std::unique_ptr<Card> card_;
};

class MBPlayingLayer : public engine::Layer, public engine::ui::TableViewDataSource {
 public:
  static constexpr int SET_NAME_COUNT = 9;
  static constexpr int PERFECT_NAME_COUNT = 6;
  static const char* const _listCardSetNames[SET_NAME_COUNT];
  static const char* const _listMauBinhNames[PERFECT_NAME_COUNT];
  static constexpr float TABLE_CELL_HEIGHT = 51.f;
  static constexpr float MOVE_DURATION = 0.1f;
  // The z-order of a card while the finger holds it, and of the plates, marks and buttons.
  static constexpr int HELD_CARD_Z = 2;
  static constexpr int CONTROL_Z = 1;

  // The overlay of the hand's thirteen cards, in the hand's order. Null (and a log line)
  // when the hand does not hold exactly thirteen cards or a picture is missing.
  static MBPlayingLayer* create(const PrivateCardManager* hand);
  const char* typeName() const override { return "MBPlayingLayer"; }
  ~MBPlayingLayer() override;

  // --- The arrangement --------------------------------------------------------------------
  // The cards in arrangement order: 0-4 the bottom row, 5-9 the middle row, 10-12 the top.
  CardList getListAllCards() const;
  // Recomputes the plates, the marks and the warning from the current order.
  void updateAllCombineState();
  void swapTwoCard(int i, int j);
  void buttonSwapClicked();
  void buttonCardSetListClicked();
  void buttonMauBinhListClicked();
  // Finishing the arrangement sends nothing: the server judges the dealt hands.
  void buttonCompletedClicked() {}
  void moveCardToRightPos(engine::Sprite* sprite);
  // The centre of place i.
  engine::Vec2 getCardSpritePos(int index) const;
  // The sprite's place, or -1 for a node that is not one of the thirteen.
  int getCardSpriteIndex(const engine::Node* sprite) const;
  bool isCardSprite(const engine::Node* node) const { return getCardSpriteIndex(node) >= 0; }
  // The first node under the touch: the cards in arrangement order, then "Xếp xong", the
  // row-swap button and the two tabs; null when none.
  engine::Node* getTouchSprite(const engine::Touch* touch) const;
  // The first card under the touch other than `held`.
  MBCardSprite* getTouchCardSprite(const engine::Touch* touch, const engine::Node* held) const;
  const ArrangementState& getState() const { return state_; }

  // --- The nodes (tests and the room look at them) ---------------------------------------
  const std::vector<MBCardSprite*>& getCardSprites() const { return cardSprites_; }
  CardSetTitle* getCardSetTitle(int row) const { return titles_[row]; }
  engine::Sprite* getRowMark(int row) const { return marks_[row]; }
  engine::Label* getWarningLabel() const { return warningLabel_; }
  ButtonSprite* getCompletedButton() const { return completedButton_; }
  engine::Sprite* getSwapButton() const { return swapButton_; }
  engine::Label* getTimeCaption() const { return timeCaption_; }
  engine::Label* getTimeLabel() const { return timeLabel_; }
  engine::Sprite* getPanel() const { return panel_; }
  engine::Sprite* getCardSetTab() const { return cardSetTab_; }
  engine::Sprite* getMauBinhTab() const { return mauBinhTab_; }
  engine::ui::TableView* getCardSetTable() const { return cardSetTable_; }
  engine::ui::TableView* getMauBinhTable() const { return mauBinhTable_; }
  // The node the current touch holds (a card, a button or a tab); null between touches.
  engine::Node* getHeldNode() const;

  // --- The reference tables' data source ----------------------------------------------
  engine::Size cellSizeForTable(engine::ui::TableView* table) override;
  engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;

  MBPlayingLayer() = default;

 private:
  bool initWithHand(const CardList& dealt);
  bool initGUIs(const CardList& dealt);
  bool createHintTableGUI();
  void createTouchListener();
  void finishMoveCardSprite(engine::Sprite* sprite);
  void showMark(int row, bool wrong);

  // Touches. Only the touch that began last holds a node; the others move and lift nothing.
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onTouchCancelled(engine::Touch* touch);
  // Lets go of what the touch holds: a card goes back to its place, every node is white.
  void letGo(bool cardBack);
  MBCardSprite* cardAt(const engine::Vec2& world, const engine::Node* except) const;
  void clickButton(engine::Node* button);

  std::vector<MBCardSprite*> cardSprites_;  // children, in arrangement order
  CardSetTitle* titles_[3] = {nullptr, nullptr, nullptr};
  engine::Sprite* marks_[3] = {nullptr, nullptr, nullptr};
  engine::Label* warningLabel_ = nullptr;
  ButtonSprite* completedButton_ = nullptr;
  engine::Sprite* swapButton_ = nullptr;
  engine::Label* timeCaption_ = nullptr;
  engine::Label* timeLabel_ = nullptr;
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* cardSetTab_ = nullptr;
  engine::Sprite* mauBinhTab_ = nullptr;
  engine::ui::TableView* cardSetTable_ = nullptr;
  engine::ui::TableView* mauBinhTable_ = nullptr;
  engine::Size tableCellSize_;
  engine::Size cellSize_;  // one card of the grid
  engine::Size gridSize_;  // five cells by three
  engine::Vec2 gridOrigin_;

  widgets::TouchList buttons_;        // "Xếp xong", the row swap, the two tabs
  MBCardSprite* heldCard_ = nullptr;  // a child while held
  int activeTouch_ = -1;              // the id of the touch that holds a node
  ArrangementState state_;
};

}  // namespace MauBinh
