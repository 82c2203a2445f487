// The layout of the Mậu Binh table: header, table, seats with their card grids, the buttons,
// the start widgets and the hand row.
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "framework/GameBaseLayer.h"
#include "games/cards/HandRow.h"
#include "games/cards/RoomControls.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomTable.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/MBRoomScene.h"
#include "games/maubinh/MBSmallCardSetNode.h"
#include "games/maubinh/PlayerInfoSprite.h"

namespace MauBinh {

using cards::spriteOrEmpty;

namespace {

// The gap between a seat widget and its card grid.
constexpr float kGridGap = 10.f;

}  // namespace

// Fills the shared card metrics that the layout and the deal read. It has to run before
// createHand, which takes the open scale and width from here; otherwise the slots would be built
// from whatever the statics held before.
void MBRoomScene::setCardMetrics() {
  CommonConstant::OPEN_CARD_SCALE = GlobalConstant::CONTENT_SCALE * 0.95f;
  // The open scale must already be stored, because this size is derived from it.
  CommonConstant::OPEN_CARD_SIZE =
      cards::scaleSize(cards::pictureSize("card_0.png"), CommonConstant::OPEN_CARD_SCALE);
  CommonConstant::HIDDEN_CARD_SIZE =
      cards::scaleSize(cards::pictureSize("Tala_hidden_player_cards.png"), GlobalConstant::CONTENT_SCALE);
}

void MBRoomScene::createGUI() {
  cards::buildTable(this, skeleton.join.moneyType, "table_tlmn_icon.png");
  createListPlayerOnBoard();
  createCardSet();
  skeleton.buildStartWidgets(this);
  createHand();
}

// Builds the widgets and card grids in seat order, so one seat number indexes both seatWidgets and
// smallCardSets. Seat 0 gets a grid of backs too, although the deal keeps it hidden and uses
// mySmallCardSet instead: without that entry the other seats' indices would shift by one.
void MBRoomScene::createListPlayerOnBoard() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    PlayerInfoSprite* widget = PlayerInfoSprite::create(skeleton.join.room, i);
    widget->setScale(scaled);
    widget->setPosition(cards::seatPlace(i).x * win.width, cards::seatPlace(i).y * win.height);
    widget->setVisible(false);
    addChild(widget, 1);
    seatWidgets.push_back(widget);
    skeleton.seats.add(widget);

    // The box is read after the scale and position are set, so the grids line up with the widget
    // as it stands on the table.
    const engine::Rect box = widget->getBoundingBox();
    const float left = box.origin.x, right = box.origin.x + box.size.width, bottom = box.origin.y;
    MBSmallCardSetNode* grid = MBSmallCardSetNode::create();
    // Seats 1 and 2 have their grid on the left of the widget, seat 3 on the right.
    const float gridX = i == 3 ? right + kGridGap : left - kGridGap - grid->getBlockSize().width;
    // With the widget's left edge at 500 and a block 120 wide, the grid starts at 370 and ends at
    // 490, which leaves the gap of 10.
    grid->setPosition(gridX, bottom);
    grid->setVisible(false);
    addChild(grid, 1);
    smallCardSets.push_back(grid);

    if (i == 0) {
      mySmallCardSet = MBMySmallCardSetNode::create();
      mySmallCardSet->setPosition(right + kGridGap, bottom);
      mySmallCardSet->setVisible(false);
      addChild(mySmallCardSet, 1);
    }
  }
}

void MBRoomScene::createCardSet() {
  cards::createCardSet(this, deck, reorderButton, passButton, playButton);
}

// Each slot is attached to the private card manager under its own index, so slot i shows place i
// of the hand.
void MBRoomScene::createHand() {
  handSlots = cards::createHandRow<OpenCardNode>(
      this, PrivateCardManager::SLOT_COUNT, CommonConstant::OPEN_CARD_SCALE,
      CommonConstant::OPEN_CARD_SIZE.width, &cards::handSlotPosition,
      [this](int i, OpenCardNode* slot) { privateCardManager->attachSlotView(i, slot); });
}

// The list keeps the button pointers as they are now, so the buttons have to exist before this
// runs. The callbacks hold the room itself and ask acceptsTouches when they are called, not at
// registration.
void MBRoomScene::createTouchListener() {
  // The buttons the finger finds first, in this order.
  registeredButtons = {getBackButton(), getChatButton(), passButton, playButton, getStartButton()};
  skeleton.touches.listenOn(
      this, typeName(), [this](const engine::Vec2& point) { return getTouchSprite(point); },
      [this](engine::Node* node) { dispatchTouch(node); }, [this] { return acceptsTouches(); });
}

}  // namespace MauBinh
