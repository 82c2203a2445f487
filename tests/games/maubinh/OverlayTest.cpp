// The arrangement overlay driven as the player drives it: cards dragged onto each other,
// the row-swap button, the reference tabs; the rows, plates, marks and warning read back
// after each change, and nothing sent to the server or to the room below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "framework/widgets/WidgetStyle.h"
#include "games/maubinh/CommonConstant.h"

namespace mboverlay {
namespace {

using MauBinh::HAND_BOTTOM;
using MauBinh::HAND_MIDDLE;
using MauBinh::HAND_TOP;
using MauBinh::MBPlayingLayer;

// Bottom one pair under a middle row of two pairs: the bottom row is out of order.
const char* const kBroken = "9S 9H 2C 5D KS 7S 7H 4C 4D AS 3H 9C JD";

// Counts the PlayEffect records whose file name matches exactly. Nothing clears the record between
// two calls, so a test that counts twice compares running totals: 1 after the first tap and 2
// after the second in the tab test.
int effectsPlayed(const std::string& file) {
  int count = 0;
  for (const engine::AudioRecord& record : engine::AudioEngine::getInstance()->getRecord())
    if (record.kind == engine::AudioRecord::Kind::PlayEffect && record.file == file) ++count;
  return count;
}

// Pins the unscaled layout on a 1280 x 720 screen. Cells are 100 x 140 and the grid starts at
// (195, 150); card i lies in row i / 5, column i % 5, so card 9 is centred at 195 + 4.5 * 100 =
// 645 and 150 + 1.5 * 140 = 360.
TEST_F(OverlayTest, TheDealtCardsLieInTheGridBottomRowLowest) {
  ASSERT_NE(open(kBroken), nullptr);
  EXPECT_EQ(order(), kBroken);
  const std::vector<MauBinh::MBCardSprite*>& sprites = overlay->getCardSprites();
  ASSERT_EQ(sprites.size(), 13u);
  struct Place {
    int index;
    float x, y;
  };
  // Cell centres: the top row fills the three left columns.
  for (const Place& p : {Place{0, 245, 220}, Place{4, 645, 220}, Place{5, 245, 360}, Place{9, 645, 360},
                         Place{10, 245, 500}, Place{12, 445, 500}}) {
    SCOPED_TRACE(p.index);
    const MauBinh::MBCardSprite* sprite = sprites[static_cast<size_t>(p.index)];
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(p.x, p.y));
    EXPECT_EQ(sprite->getBoundingBox().size, engine::Size(kCardWidth, kCardHeight));
    EXPECT_EQ(sprite->getSpriteFrameName(),
              "card_" + std::to_string(sprite->getCard()->getCardId()) + ".png");
  }
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(overlay->getCardSetTitle(r)->getPosition(), engine::Vec2(kLeft, kBottom + kCardHeight * r));
    EXPECT_EQ(overlay->getCardSetTitle(r)->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(overlay->getRowMark(r)->getPosition(),
              engine::Vec2(kLeft / 2, kBottom + kCardHeight * (r + 0.5f)));
  }
  // The button sits on the line between the two rows it exchanges, one card height above the
  // grid's base: 150 + 140 = 290.
  EXPECT_EQ(overlay->getSwapButton()->getPosition(), engine::Vec2(kLeft / 2, kBottom + kCardHeight));
  // x is the middle of the grid, 195 + 500 / 2. The grid ends at 150 + 3 * 140 = 570, so y = 645
  // is halfway between its top and the screen's.
  EXPECT_EQ(overlay->getWarningLabel()->getPosition(), engine::Vec2(445, 720 - kBottom / 2));
  EXPECT_EQ(overlay->getCompletedButton()->getPosition(), engine::Vec2(1280 - 100 - 10, 35 + 10));
  EXPECT_EQ(overlay->getCompletedButton()->getLabel()->getString(), "Xếp xong");
  EXPECT_EQ(overlay->getTimeCaption()->getString(), "Thời gian còn lại:");
  EXPECT_EQ(overlay->getTimeCaption()->getPositionX(), 695.f);
  EXPECT_EQ(overlay->getTimeLabel()->getString(), "60");
  // The panel stands in the middle of the space right of the grid.
  EXPECT_EQ(overlay->getPanel()->getPosition(), engine::Vec2(987.5f, 360));
  EXPECT_EQ(overlay->getPanel()->getContentSize(), engine::Size(276, 527));
}

TEST_F(OverlayTest, TheGridAndThePanelFollowTheContentScale) {
  // The scale is a global, so it is put back before the first assertion: a failed ASSERT returns
  // at once and would leave 0.8 behind for later tests. The overlay keeps the geometry it was
  // built with.
  const float kept = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  GlobalConstant::ABSOLUTE_CONTENT_SCALE = 0.8f;
  const MBPlayingLayer* opened = open(kBroken);
  GlobalConstant::ABSOLUTE_CONTENT_SCALE = kept;
  ASSERT_NE(opened, nullptr);
  // Cells of 80 x 112: the grid is 400 x 336 from (220, 192).
  const MauBinh::MBCardSprite* first = overlay->getCardSprites()[0];
  EXPECT_EQ(first->getBoundingBox().size, engine::Size(80, 112));
  EXPECT_EQ(first->getPosition(), engine::Vec2(260, 248));
  EXPECT_EQ(overlay->getCardSprites()[12]->getPosition(), engine::Vec2(420, 472));
  EXPECT_FLOAT_EQ(overlay->getPanel()->getScale(), 0.8f);
  dragCard(2, 11);
  EXPECT_EQ(row(HAND_BOTTOM), "9S 9H 9C 5D KS");
  // The tabs are hit in the scaled panel's space.
  harness.tapNode(overlay->getMauBinhTab());
  EXPECT_TRUE(overlay->getMauBinhTable()->isVisible());
}

TEST_F(OverlayTest, OnlyAHandOfThirteenCardsGetsAnOverlay) {
  EXPECT_EQ(MBPlayingLayer::create(nullptr), nullptr);
  EXPECT_EQ(MBPlayingLayer::create(&hand), nullptr);
  ASSERT_TRUE(hand.reSynchronize(privateCardsJson("9S 9H 2C 5D KS 7S 7H 4C 4D AS 3H 9C", true)));
  EXPECT_EQ(MBPlayingLayer::create(&hand), nullptr);
  EXPECT_TRUE(harness.logContains("MBPlayingLayer::create - a hand of 12 cards has no arrangement"));
}

// The frame goes before the overlay is opened, because the pictures are looked up while it is
// built. One missing name makes the whole creation return null.
TEST_F(OverlayTest, AMissingPictureGivesNoOverlay) {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("btn_mb_swap.png");
  EXPECT_EQ(open(kBroken), nullptr);
  EXPECT_TRUE(harness.logContains("MBPlayingLayer: no picture btn_mb_swap.png"));
}

TEST_F(OverlayTest, TheOverlayKeepsItsCardsWhenTheHandMovesOn) {
  ASSERT_NE(open(kBroken), nullptr);
  // The overlay needs card objects of its own; if it shared the hand's, the reset and the three
  // new cards below could change what it shows.
  for (const Card* card : overlay->getListAllCards())
    EXPECT_FALSE(cards::containsCard(hand.getListPrivateCards(), card));
  hand.resetAllData();
  ASSERT_TRUE(hand.reSynchronize(privateCardsJson("2S 3S 4S", false)));
  EXPECT_EQ(order(), kBroken);
  dragCard(2, 11);
  EXPECT_EQ(row(HAND_BOTTOM), "9S 9H 9C 5D KS");
}

// Only the row weaker than the one above it is marked: the bottom pair of nines loses to the
// middle's sevens and fours, while the middle beats a top row without a pair.
TEST_F(OverlayTest, TheFirstUpdateNamesTheRowsAndMarksTheBrokenOne) {
  ASSERT_NE(open(kBroken), nullptr);
  EXPECT_EQ(title(HAND_BOTTOM), "Đôi");
  EXPECT_EQ(title(HAND_MIDDLE), "Thú");
  EXPECT_EQ(title(HAND_TOP), "Mậu Thầu");
  EXPECT_TRUE(wrong(HAND_BOTTOM));
  EXPECT_FALSE(wrong(HAND_MIDDLE));
  EXPECT_FALSE(wrong(HAND_TOP));
  EXPECT_TRUE(warningShown());
}

TEST_F(OverlayTest, DroppingACardOnAnotherSwapsThemAndTheRowsUpdateWhenTheMovesEnd) {
  ASSERT_NE(open(kBroken), nullptr);
  // Dragged without settling, to look at the moment between the drop and the end of the moves. The
  // order changes on the drop, 2C trading places with 9C; titles, marks and warning wait until
  // both sprites have arrived.
  harness.drag(place(2), place(11));
  EXPECT_EQ(order(), "9S 9H 9C 5D KS 7S 7H 4C 4D AS 3H 2C JD");
  // Both cards are still on their way: the plates show the rows from before.
  EXPECT_EQ(title(HAND_BOTTOM), "Đôi");
  EXPECT_TRUE(warningShown());
  settle();
  const std::vector<MauBinh::MBCardSprite*>& sprites = overlay->getCardSprites();
  EXPECT_EQ(sprites[2]->getPosition(), overlay->getCardSpritePos(2));
  EXPECT_EQ(sprites[11]->getPosition(), overlay->getCardSpritePos(11));
  EXPECT_EQ(sprites[2]->getLocalZOrder(), 0);
  EXPECT_EQ(sprites[11]->getLocalZOrder(), 0);
  // Three nines now beat the two pairs above them, so the mark and the warning go too.
  EXPECT_EQ(title(HAND_BOTTOM), "Sám Cô");
  EXPECT_EQ(title(HAND_TOP), "Mậu Thầu");
  EXPECT_FALSE(wrong(HAND_BOTTOM));
  EXPECT_FALSE(warningShown());
}

TEST_F(OverlayTest, AHeldCardFollowsTheFingerAboveTheOthers) {
  ASSERT_NE(open(kBroken), nullptr);
  MauBinh::MBCardSprite* card = overlay->getCardSprites()[3];
  harness.touchDown(place(3));
  EXPECT_EQ(overlay->getHeldNode(), card);
  EXPECT_EQ(card->getLocalZOrder(), MBPlayingLayer::HELD_CARD_Z);
  harness.touchMove(engine::Vec2(700, 600));
  EXPECT_EQ(card->getPosition(), engine::Vec2(700, 600));
  harness.touchUp(engine::Vec2(700, 600));
  EXPECT_EQ(overlay->getHeldNode(), nullptr);
}

TEST_F(OverlayTest, ACardDroppedWhereNoOtherLiesGoesBackAndTheOrderStays) {
  ASSERT_NE(open(kBroken), nullptr);
  MauBinh::MBCardSprite* card = overlay->getCardSprites()[6];
  // The first point lies left of and above the grid, which spans x 195 to 695 and y 150 to 570. At
  // the second the only card is the dragged one, which must not count as its own target.
  const struct {
    const char* what;
    engine::Vec2 drop;
  } drops[] = {{"empty space", engine::Vec2(100, 680)}, {"its own place", place(6)}};
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    harness.drag(place(6), drop.drop);
    settle();
    EXPECT_EQ(order(), kBroken);
    EXPECT_EQ(card->getPosition(), overlay->getCardSpritePos(6));
    EXPECT_EQ(card->getLocalZOrder(), 0);
  }
}

TEST_F(OverlayTest, ACancelledTouchSendsTheCardBack) {
  ASSERT_NE(open(kBroken), nullptr);
  MauBinh::MBCardSprite* card = overlay->getCardSprites()[0];
  harness.touchDown(place(0));
  harness.touchMove(place(7));
  // The finger is over card 7, where a normal release would swap it with card 0. The touch is only
  // queued here; the step that follows delivers it.
  harness.director()->queueTouch(engine::TouchPhase::Cancelled, 0, place(7));
  harness.step();
  settle();
  EXPECT_EQ(order(), kBroken);
  EXPECT_EQ(card->getPosition(), overlay->getCardSpritePos(0));
  EXPECT_EQ(overlay->getHeldNode(), nullptr);
}

// The second touch makes card 12 the held node, and card 0 has to go home although its finger is
// still down. The final order holds a single swap, 12 with 5, so JD and 7S trade places.
TEST_F(OverlayTest, ASecondFingerTakesOverAndTheFirstCardGoesBack) {
  ASSERT_NE(open(kBroken), nullptr);
  MauBinh::MBCardSprite* first = overlay->getCardSprites()[0];
  harness.touchDown(place(0), 1);
  harness.touchMove(engine::Vec2(100, 680), 1);
  harness.touchDown(place(12), 2);
  EXPECT_EQ(overlay->getHeldNode(), overlay->getCardSprites()[12]);
  // The first finger lifted over another card swaps nothing.
  harness.touchUp(place(7), 1);
  harness.touchUp(place(5), 2);
  settle();
  EXPECT_EQ(order(), "9S 9H 2C 5D KS JD 7H 4C 4D AS 3H 9C 7S");
  EXPECT_EQ(first->getPosition(), overlay->getCardSpritePos(0));
  EXPECT_EQ(first->getLocalZOrder(), 0);
}

// Card i trades with card i + 5 for i from 0 to 4, and the three top cards stay. Two pairs then
// lie under one pair, which is in order; a second tap restores the cards and the broken state.
TEST_F(OverlayTest, TheRowSwapButtonExchangesTheBottomAndMiddleRows) {
  ASSERT_NE(open(kBroken), nullptr);
  tapAndSettle(overlay->getSwapButton());
  EXPECT_EQ(row(HAND_BOTTOM), "7S 7H 4C 4D AS");
  EXPECT_EQ(row(HAND_MIDDLE), "9S 9H 2C 5D KS");
  EXPECT_EQ(row(HAND_TOP), "3H 9C JD");
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(overlay->getCardSprites()[static_cast<size_t>(i)]->getPosition(), overlay->getCardSpritePos(i));
  EXPECT_EQ(title(HAND_BOTTOM), "Thú");
  EXPECT_EQ(title(HAND_MIDDLE), "Đôi");
  EXPECT_FALSE(wrong(HAND_BOTTOM));
  EXPECT_FALSE(warningShown());
  tapAndSettle(overlay->getSwapButton());
  EXPECT_EQ(order(), kBroken);
  EXPECT_TRUE(wrong(HAND_BOTTOM));
  EXPECT_TRUE(warningShown());
  // The button plays no sound.
  EXPECT_EQ(effectsPlayed("sfx_select.mp3"), 0);
}

// Both rows hold 2, 5, 7, 9 and jack in different suits, so suits do not break the tie and only a
// strictly weaker lower row is marked. The hand has five pairs, one short of the special hand that
// would hide the marks anyway.
TEST_F(OverlayTest, RowsOfEqualStrengthAreInOrder) {
  ASSERT_NE(open("2S 5H 7C 9D JS 2H 5S 7D 9C JH 3H 4C 6D"), nullptr);
  EXPECT_EQ(title(HAND_BOTTOM), "Mậu Thầu");
  EXPECT_EQ(title(HAND_MIDDLE), "Mậu Thầu");
  EXPECT_FALSE(wrong(HAND_BOTTOM));
  EXPECT_FALSE(wrong(HAND_MIDDLE));
  EXPECT_FALSE(warningShown());
}

TEST_F(OverlayTest, ASpecialHandRightAfterTheDealHasNoWrongRow) {
  // Six pairs, with the bottom row weaker than the middle row.
  ASSERT_NE(open("2S 3H 4S 5H 8S 6S 6H 7S 7H 3S 2H 4H 5S"), nullptr);
  // Ranks 2 to 7 come twice and the 8 is left over. The special hand is found across the rows and
  // overrides their comparison.
  EXPECT_EQ(overlay->getState().perfect, MauBinh::PERFECT_SIX_PAIRS);
  EXPECT_EQ(title(HAND_BOTTOM), "Mậu Thầu");
  EXPECT_EQ(title(HAND_MIDDLE), "Thú");
  EXPECT_EQ(title(HAND_TOP), "Mậu Thầu");
  EXPECT_FALSE(wrong(HAND_BOTTOM));
  EXPECT_FALSE(wrong(HAND_MIDDLE));
  EXPECT_FALSE(warningShown());
}

TEST_F(OverlayTest, ArrangingIntoASpecialHandClearsTheMarksOfTheBrokenOrder) {
  // One swap from three straights: the bottom row's 7 lies in the top row.
  ASSERT_NE(open("3S 4H 5S 6H 10D 3C 4D 5C 6D 7C 8H 9S 7S"), nullptr);
  EXPECT_TRUE(wrong(HAND_BOTTOM));
  EXPECT_TRUE(warningShown());
  // Trading 10D for 7S turns 3 4 5 6 10 into 3 to 7, the same straight as in the middle, and
  // leaves 8, 9, 10 on top. The marks set for the earlier order must be taken away, not just left
  // unset.
  dragCard(4, 12);
  EXPECT_EQ(overlay->getState().perfect, MauBinh::PERFECT_THREE_SEQUENCES);
  EXPECT_EQ(title(HAND_BOTTOM), "Sảnh");
  EXPECT_EQ(title(HAND_MIDDLE), "Sảnh");
  EXPECT_EQ(title(HAND_TOP), "Sảnh");
  EXPECT_FALSE(wrong(HAND_BOTTOM));
  EXPECT_FALSE(wrong(HAND_MIDDLE));
  EXPECT_FALSE(warningShown());
}

// Sliding off the button drops the hold and restores the tint, and sliding back does not arm it
// again, so the release at the end swaps nothing.
TEST_F(OverlayTest, AButtonActsOnlyWhenTheFingerIsLiftedOverIt) {
  ASSERT_NE(open(kBroken), nullptr);
  engine::Sprite* swap = overlay->getSwapButton();
  const engine::Vec2 centre = testsupport::EngineHarness::worldCentre(swap);
  harness.touchDown(centre);
  EXPECT_EQ(overlay->getHeldNode(), swap);
  EXPECT_EQ(swap->getColor(), widgets::kPressedTint);
  harness.touchMove(engine::Vec2(100, 680));
  EXPECT_EQ(swap->getColor(), widgets::kReleasedTint);
  EXPECT_EQ(overlay->getHeldNode(), nullptr);
  harness.touchMove(centre);
  harness.touchUp(centre);
  settle();
  EXPECT_EQ(order(), kBroken);
  EXPECT_EQ(swap->getColor(), widgets::kReleasedTint);
}

// The name texts of a table's live cells, by index.
std::vector<std::string> cellNames(engine::ui::TableView* table) {
  std::vector<std::string> names;
  // A null cell ends the loop, so a gap shortens the list. A cell whose child 1 is not a label
  // gives "?", which shows its place in a failed comparison.
  for (ssize_t i = 0; table->cellAtIndex(i) != nullptr; ++i) {
    const auto* name = dynamic_cast<const engine::Label*>(table->cellAtIndex(i)->getChildByTag(1));
    names.push_back(name ? name->getString() : "?");
  }
  return names;
}

TEST_F(OverlayTest, TheReferencePanelListsTheNamesStrongestFirst) {
  ASSERT_NE(open(kBroken), nullptr);
  engine::ui::TableView* sets = overlay->getCardSetTable();
  engine::ui::TableView* perfect = overlay->getMauBinhTable();
  EXPECT_EQ(cellNames(sets), (std::vector<std::string>{"Thùng Phá Sảnh", "Tứ Quý", "Cù Lũ", "Thùng", "Sảnh",
                                                       "Sám Cô", "Thú", "Đôi", "Mậu Thầu"}));
  EXPECT_EQ(cellNames(perfect), (std::vector<std::string>{"Sảnh Rồng Cuốn", "Sảnh Rồng", "Bộ Đồng Hoa",
                                                          "Ba Cái Thùng", "Ba Cái Sảnh", "Lục Phé Bôn"}));
  // Nine cells of 51 take 459 of the table's height of about 469, so the whole list fits without
  // scrolling and cellNames can find all nine names.
  EXPECT_EQ(overlay->cellSizeForTable(sets), engine::Size(276, 51));
  EXPECT_EQ(sets->getContentSize(), engine::Size(276, 527 * 0.89f));
  EXPECT_FALSE(sets->isTouchEnabled());
  EXPECT_FALSE(perfect->isTouchEnabled());
  EXPECT_EQ(overlay->numberOfCellsInTableView(nullptr), 0);
  // The first cell is at the top of the table.
  EXPECT_GT(sets->cellAtIndex(0)->getPositionY(), sets->cellAtIndex(8)->getPositionY());
  EXPECT_TRUE(sets->isVisible());
  EXPECT_FALSE(perfect->isVisible());
}

// Both tabs use the same two pictures and are mirrored together: flipped while the second tab is
// chosen, unflipped after returning to the first.
TEST_F(OverlayTest, TheTabsSwitchTheTablesAndTheirPictures) {
  ASSERT_NE(open(kBroken), nullptr);
  engine::Sprite* cardSet = overlay->getCardSetTab();
  engine::Sprite* mauBinh = overlay->getMauBinhTab();
  EXPECT_EQ(harness.findByText("Bộ Bài")->getParent(), cardSet);
  EXPECT_EQ(harness.findByText("Mậu Binh")->getParent(), mauBinh);

  harness.tapNode(mauBinh);
  EXPECT_EQ(mauBinh->getSpriteFrameName(), "btn_mb_selected.png");
  EXPECT_EQ(cardSet->getSpriteFrameName(), "btn_mb_unselected.png");
  EXPECT_TRUE(cardSet->isFlippedX());
  EXPECT_TRUE(mauBinh->isFlippedX());
  EXPECT_TRUE(overlay->getMauBinhTable()->isVisible());
  EXPECT_FALSE(overlay->getCardSetTable()->isVisible());
  EXPECT_EQ(mauBinh->getColor(), widgets::kReleasedTint);
  EXPECT_EQ(effectsPlayed("sfx_select.mp3"), 1);

  harness.tapNode(cardSet);
  EXPECT_EQ(cardSet->getSpriteFrameName(), "btn_mb_selected.png");
  EXPECT_EQ(mauBinh->getSpriteFrameName(), "btn_mb_unselected.png");
  EXPECT_FALSE(cardSet->isFlippedX());
  EXPECT_FALSE(mauBinh->isFlippedX());
  EXPECT_TRUE(overlay->getCardSetTable()->isVisible());
  EXPECT_FALSE(overlay->getMauBinhTable()->isVisible());
  EXPECT_EQ(effectsPlayed("sfx_select.mp3"), 2);
}

TEST_F(OverlayTest, NothingIsSentAndTheRoomBelowGetsNoTouch) {
  // Tapped before the overlay exists to show that the button does respond; otherwise a count that
  // stays put later would prove nothing.
  harness.tapNode(room->button);
  ASSERT_EQ(room->clicks, 1);
  ASSERT_NE(open(kBroken), nullptr);
  // Cleared after opening, so the empty list at the end speaks only for the taps and drags that
  // follow.
  bridge.clearCalls();
  harness.tapNode(room->button);
  tapAndSettle(overlay->getCompletedButton());
  dragCard(2, 11);
  tapAndSettle(overlay->getSwapButton());
  harness.tapNode(overlay->getMauBinhTab());
  EXPECT_EQ(room->clicks, 1);
  EXPECT_TRUE(bridge.calls().empty());
  EXPECT_EQ(overlay->getTimeLabel()->getString(), "60");
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->getParent(), room);
}

TEST_F(OverlayTest, TheRoomCanRemoveTheOverlayWhileItsCardsMoveOrAFingerHoldsOne) {
  ASSERT_NE(open(kBroken), nullptr);
  harness.drag(place(1), place(8));  // both cards on their way
  // The swap's moves are still running, and what they do at their end must not reach the removed
  // overlay while the test settles.
  overlay->removeFromParent();
  overlay = nullptr;
  settle();
  harness.tapNode(room->button);
  EXPECT_EQ(room->clicks, 1);

  ASSERT_NE(open(kBroken), nullptr);
  // Both points are worked out while the overlay is still there, since the move and the release
  // come after it has gone.
  const engine::Vec2 from = place(1), to = place(8);
  harness.touchDown(from);
  overlay->removeFromParent();  // the room held no reference: the overlay is gone
  overlay = nullptr;
  harness.touchMove(to);
  harness.touchUp(to);
  settle();
  // A tap that reaches the room shows that the removed overlay left no touch handling behind; the
  // count goes on from the first half's 1.
  harness.tapNode(room->button);
  EXPECT_EQ(room->clicks, 2);
}

TEST_F(OverlayTest, SnapshotOfTheOpenOverlay) {
  ASSERT_NE(open(kBroken), nullptr);
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("maubinh_overlay_broken.svg")));
  tapAndSettle(overlay->getSwapButton());
  harness.tapNode(overlay->getMauBinhTab());
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("maubinh_overlay_valid.svg")));
}

}  // namespace
}  // namespace mboverlay
