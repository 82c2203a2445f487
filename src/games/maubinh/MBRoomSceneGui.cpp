// The layout of the Mậu Binh table: header, table, seats with their card grids, the buttons,
// the start widgets and the hand row.
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "framework/GameBaseLayer.h"
#include "games/cards/HandRow.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomTable.h"
#include "games/maubinh/CommonConstant.h"
#include "games/maubinh/MBRoomScene.h"
#include "games/maubinh/MBSmallCardSetNode.h"
#include "games/maubinh/PlayerInfoSprite.h"

namespace MauBinh {

using cards::spriteOrEmpty;

namespace {

engine::Size pictureSize(const char* name) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
  return sprite ? sprite->getContentSize() : engine::Size();
}

engine::Size scale(const engine::Size& size, float factor) {
  return {size.width * factor, size.height * factor};
}

// The gap between a seat widget and its card grid.
constexpr float kGridGap = 10.f;

}  // namespace

void MBRoomScene::setCardMetrics() {
  CommonConstant::OPEN_CARD_SCALE = GlobalConstant::CONTENT_SCALE * 0.95f;
  CommonConstant::OPEN_CARD_SIZE = scale(pictureSize("card_0.png"), CommonConstant::OPEN_CARD_SCALE);
  CommonConstant::HIDDEN_CARD_SIZE =
      scale(pictureSize("Tala_hidden_player_cards.png"), GlobalConstant::CONTENT_SCALE);
}

void MBRoomScene::createGUI() {
  cards::buildTable(this, skeleton.join.moneyType, "table_tlmn_icon.png");
  createListPlayerOnBoard();
  createCardSet();
  skeleton.buildStartWidgets(this);
  createHand();
}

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

    const engine::Rect box = widget->getBoundingBox();
    const float left = box.origin.x, right = box.origin.x + box.size.width, bottom = box.origin.y;
    MBSmallCardSetNode* grid = MBSmallCardSetNode::create();
    // Seats 1 and 2 have their grid on the left of the widget, seat 3 on the right.
    const float gridX = i == 3 ? right + kGridGap : left - kGridGap - grid->getBlockSize().width;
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
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  deck = spriteOrEmpty("TaLa_hidden_remain_cards.png");
  deck->setPosition(0.5f * win.width, 0.62f * win.height);
  deck->setVisible(false);
  addChild(deck, 2);

  reorderButton = spriteOrEmpty("btn_reOrder.png");
  const engine::Size reorder = reorderButton->getContentSize();
  reorderButton->setPosition(win.width - reorder.width / 2 - 10, reorder.height / 2 + 10);
  reorderButton->setVisible(false);
  addChild(reorderButton, 1);

  passButton = MBButtonSprite::create("btn_orange.png", "Bỏ lượt");
  playButton = MBButtonSprite::create("btn_blue.png", "Đánh bài");
  const float offset = passButton->getContentSize().width;
  passButton->setPosition(0.5f * win.width - offset, 0.35f * win.height);
  playButton->setPosition(0.5f * win.width + offset, 0.35f * win.height);
  passButton->setVisible(false);
  playButton->setVisible(false);
  addChild(passButton, 1);
  addChild(playButton, 1);
}

void MBRoomScene::createHand() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  for (int i = 0; i < PrivateCardManager::SLOT_COUNT; ++i) {
    OpenCardNode* slot = OpenCardNode::create(CommonConstant::OPEN_CARD_SCALE);
    slot->setPosition(origin + cards::handSlotPosition(i, visible, CommonConstant::OPEN_CARD_SIZE.width,
                                                       GlobalConstant::ABSOLUTE_CONTENT_SCALE));
    addChild(slot, 3);
    slot->displayForCard(nullptr);
    privateCardManager->attachSlotView(i, slot);
    handSlots.push_back(slot);
  }
}

void MBRoomScene::createTouchListener() {
  // The buttons the finger finds first, in this order.
  registeredButtons = {getBackButton(), getChatButton(), passButton, playButton, getStartButton()};
  skeleton.touches.listenOn(
      this, typeName(), [this](const engine::Vec2& point) { return getTouchSprite(point); },
      [this](engine::Node* node) { dispatchTouch(node); }, [this] { return acceptsTouches(); });
}

}  // namespace MauBinh
