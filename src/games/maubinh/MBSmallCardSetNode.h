#pragma once
// The small 5/5/3 card grids beside the seats. Another seat's grid shows card backs in a
// compact fan, one more at each card the deal brings it; the local player's grid is a plain
// grid of cells whose cards open one by one, face up, as the deal brings them. Both start
// hidden card by card and go back to that state at every deal.
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "games/cards/CardList.h"

namespace MauBinh {

// Another seat's thirteen card backs.
class MBSmallCardSetNode : public engine::Node {
 public:
  static constexpr int CARD_COUNT = 13;
  static constexpr float BACK_SCALE = 0.8f;

  static MBSmallCardSetNode* create();
  const char* typeName() const override { return "MBSmallCardSetNode"; }

  // Every back hidden, none counted.
  void reset();
  // The next back shows; nothing once all thirteen stand.
  void showNextCard();
  int getShownCount() const { return shown; }
  engine::Sprite* getCard(int index) const { return cards.at(static_cast<size_t>(index)); }
  // Three backs wide, one high.
  engine::Size getBlockSize() const { return blockSize; }
  // Where card i stands in the room's parent space (the world).
  engine::Vec2 getCardWorldPosition(int index) const;

  MBSmallCardSetNode() = default;

 protected:
  bool init() override;

 private:
  std::vector<engine::Sprite*> cards;  // children, in arrangement order
  engine::Size blockSize;
  int shown = 0;
};

// The local player's thirteen cards in a 5/5/3 grid, bottom row lowest.
class MBMySmallCardSetNode : public engine::Node {
 public:
  static constexpr int CARD_COUNT = 13;
  static constexpr float FLIP_TIME = 0.5f;
  static constexpr float FLIP_SKEW = 12.f;

  static MBMySmallCardSetNode* create();
  const char* typeName() const override { return "MBMySmallCardSetNode"; }

  // Every card hidden and face down, none opened.
  void reset();
  // The hand's card at the next place opens there with a flip; nothing when the hand holds
  // no card for that place.
  void openNextCard(const cards::CardList& hand);
  int getOpenedCount() const { return opened; }
  engine::Sprite* getCard(int index) const { return cards.at(static_cast<size_t>(index)); }
  // The card id place i shows, or -1 while it is face down.
  int getCardId(int index) const { return ids.at(static_cast<size_t>(index)); }
  engine::Size getCellSize() const { return cellSize; }
  // Five cells wide, three high.
  engine::Size getBlockSize() const { return blockSize; }
  engine::Vec2 getCardWorldPosition(int index) const;

  MBMySmallCardSetNode() = default;

 protected:
  bool init() override;

 private:
  void fitToCell(engine::Sprite* card) const;

  std::vector<engine::Sprite*> cards;  // children, in arrangement order
  std::vector<int> ids;
  engine::Size cellSize;
  engine::Size blockSize;
  int opened = 0;
};

}  // namespace MauBinh
