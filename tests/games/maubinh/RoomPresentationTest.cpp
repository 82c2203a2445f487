// The Mậu Binh table's layout and its deal: the small card grids beside the seats, the fan of
// another seat's backs, the local grid's cells and the flip of a card it opens.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/MBSmallCardSetNode.h"
#include "games/maubinh/PlayerInfoSprite.h"

using namespace mbroom;
using namespace MauBinh;

namespace {

class RoomPresentationTest : public RoomTest {};

// Pictures are 60 x 84 placeholders here: a back at 0.8 is 48 x 67.2, a local cell 30 x 42.
constexpr float kBackW = 48.f, kBackH = 67.2f, kCellW = 30.f, kCellH = 42.f;

TEST_F(RoomPresentationTest, EachSeatHasItsGridBesideItsWidget) {
  openRoom();
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    const engine::Rect widget = room->getPlayerInfoSprite(seat)->getBoundingBox();
    MBSmallCardSetNode* grid = room->getSmallCardSet(seat);
    EXPECT_FLOAT_EQ(grid->getBlockSize().width, 3 * kBackW);
    EXPECT_FLOAT_EQ(grid->getBlockSize().height, kBackH);
    EXPECT_FLOAT_EQ(grid->getPositionY(), widget.origin.y);  // bottoms level
    if (seat == 3) {
      EXPECT_FLOAT_EQ(grid->getPositionX(), widget.origin.x + widget.size.width + 10);
    } else if (seat != 0) {
      EXPECT_FLOAT_EQ(grid->getPositionX() + grid->getBlockSize().width, widget.origin.x - 10);
    }
    EXPECT_FALSE(grid->isVisible());
  }
  MBMySmallCardSetNode* mine = room->getMySmallCardSet();
  const engine::Rect widget = room->getPlayerInfoSprite(0)->getBoundingBox();
  EXPECT_FLOAT_EQ(mine->getPositionX(), widget.origin.x + widget.size.width + 10);
  EXPECT_FLOAT_EQ(mine->getPositionY(), widget.origin.y);
  EXPECT_FLOAT_EQ(mine->getBlockSize().width, 5 * kCellW);
  EXPECT_FLOAT_EQ(mine->getBlockSize().height, 3 * kCellH);
}

TEST_F(RoomPresentationTest, TheGridsLayTheirCardsInFiveFiveAndThree) {
  openRoom();
  struct Case {
    int index;
    float backX, backY, cellX, cellY;
  };
  // Card i: row getRowIndex(i), column getColumnIndex(i); the bottom row is the lowest.
  for (const Case& c : std::vector<Case>{{0, kBackW / 2, 0, kCellW / 2, kCellH / 2},
                                         {4, kBackW / 2 * 5, 0, kCellW * 4.5f, kCellH / 2},
                                         {5, kBackW / 2, kBackH / 2, kCellW / 2, kCellH * 1.5f},
                                         {12, kBackW / 2 * 3, kBackH, kCellW * 2.5f, kCellH * 2.5f}}) {
    SCOPED_TRACE(c.index);
    engine::Sprite* back = room->getSmallCardSet(1)->getCard(c.index);
    EXPECT_FLOAT_EQ(back->getPositionX(), c.backX);
    EXPECT_FLOAT_EQ(back->getPositionY(), c.backY);
    EXPECT_FLOAT_EQ(back->getScale(), MBSmallCardSetNode::BACK_SCALE);
    EXPECT_EQ(back->getLocalZOrder(), CommonConstant::getLocalZOrder(c.index));
    engine::Sprite* cell = room->getMySmallCardSet()->getCard(c.index);
    EXPECT_FLOAT_EQ(cell->getPositionX(), c.cellX);
    EXPECT_FLOAT_EQ(cell->getPositionY(), c.cellY);
    EXPECT_FLOAT_EQ(cell->getBoundingBox().size.width, kCellW);
  }
}

TEST_F(RoomPresentationTest, ADealtCardFlipsOpenInItsCell) {
  BoardSpec board;
  board.seats = {{kMe}, {22}, {0}, {0}};
  startGame(board);
  send(64, privateCardsJson(thirteenCards(7), true));
  harness.step();
  // The local seat's first card: leaves at once, lands at 0.3 s, reaches its size at 0.6 s.
  harness.advance(0.6f);
  MBMySmallCardSetNode* mine = room->getMySmallCardSet();
  ASSERT_EQ(mine->getOpenedCount(), 1);
  engine::Sprite* card = mine->getCard(0);
  EXPECT_TRUE(card->isVisible());
  harness.advance(0.5f);  // narrowed to nothing, leaning 12 degrees
  EXPECT_NEAR(card->getScaleX(), 0.f, 0.05f);
  EXPECT_NEAR(card->getSkewY(), MBMySmallCardSetNode::FLIP_SKEW, 0.5f);
  harness.advance(0.55f);  // open, at one cell, upright
  EXPECT_EQ(card->getSpriteFrameName(), "card_7.png");
  EXPECT_NEAR(card->getBoundingBox().size.width, kCellW, 0.5f);
  EXPECT_NEAR(card->getSkewY(), 0.f, 0.5f);
  // Another seat's grid shows one more back each time a card arrives.
  EXPECT_GE(room->getSmallCardSet(1)->getShownCount(), 1);
  EXPECT_TRUE(room->getSmallCardSet(1)->getCard(0)->isVisible());
  EXPECT_FALSE(room->getSmallCardSet(1)->getCard(12)->isVisible());
}

}  // namespace
