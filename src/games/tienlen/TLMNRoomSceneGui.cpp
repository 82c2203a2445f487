// The layout of the Tiến Lên table: header, table, seats with their card backs and open-card
// rows, the buttons, the start widgets and the hand row.
#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "framework/GameBaseLayer.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomTable.h"
#include "games/tienlen/CommonConstant.h"
#include "games/tienlen/PlayerInfoSprite.h"
#include "games/tienlen/TLMNButtonSprite.h"
#include "games/tienlen/TLMNRoomScene.h"

namespace TienLenMienNam {

using cards::kRoomFont;
using cards::spriteOrEmpty;

namespace {

engine::Size scaledSize(const engine::Node* node) {
  return node->getBoundingBox().size;
}

engine::Size pictureSize(const char* name) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
  return sprite ? sprite->getContentSize() : engine::Size();
}

engine::Size scale(const engine::Size& size, float factor) {
  return {size.width * factor, size.height * factor};
}

}  // namespace

void TLMNRoomScene::setCardMetrics() {
  const engine::Size card = pictureSize("card_0.png");
  CommonConstant::OPEN_CARD_SCALE = GlobalConstant::CONTENT_SCALE * 0.95f;
  CommonConstant::OPEN_CARD_SIZE = scale(card, CommonConstant::OPEN_CARD_SCALE);
  CommonConstant::HIDDEN_CARD_SIZE =
      scale(pictureSize("Tala_hidden_player_cards.png"), GlobalConstant::CONTENT_SCALE);
  CommonConstant::DUST_CARD_SIZE = scale(CommonConstant::HIDDEN_CARD_SIZE, 0.7f);
  CommonConstant::SMALL_CARD_SCALE =
      card.height > 0 ? CommonConstant::HIDDEN_CARD_SIZE.height / card.height : 1.f;
  CommonConstant::DUST_CARD_SCALE = CommonConstant::SMALL_CARD_SCALE * 0.7f;
}

void TLMNRoomScene::createGUI() {
  cards::buildTable(this, skeleton.join.moneyType, "table_tlmn_icon.png");
  createListPlayerOnBoard();
  createCardSet();
  skeleton.buildStartWidgets(this);
  createHand();
}

void TLMNRoomScene::createListPlayerOnBoard() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  const engine::Size dust = CommonConstant::DUST_CARD_SIZE;
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    PlayerInfoSprite* widget = PlayerInfoSprite::create(skeleton.join.room, i);
    widget->setScale(scaled);
    widget->setPosition(cards::seatPlace(i).x * win.width, cards::seatPlace(i).y * win.height);
    widget->setVisible(false);
    addChild(widget, 1);
    seatWidgets.push_back(widget);
    skeleton.seats.add(widget);

    TLMNHiddenCardSprite* back = TLMNHiddenCardSprite::create();
    const float backWidth = back->getContentSize().width;
    if (backWidth > 0) back->setScale(CommonConstant::HIDDEN_CARD_SIZE.width / backWidth);
    back->setVisible(false);
    const float half = scaledSize(widget).width / 2, backHalf = scaledSize(back).width / 2;
    if (i == 1 || i == 2)
      back->setPosition(widget->getPositionX() - half - 10 - backHalf, widget->getPositionY());
    if (i == 3) back->setPosition(widget->getPositionX() + half + 10 + backHalf, widget->getPositionY());
    addChild(back, 1);
    cardBacks.push_back(back);

    std::vector<OpenCardNode*> row;
    if (i != 0) {
      for (int k = 0; k < PrivateCardManager::SLOT_COUNT; ++k) {
        OpenCardNode* slot = OpenCardNode::create(CommonConstant::DUST_CARD_SCALE);
        if (i == 2)
          slot->setPosition(back->getPositionX() - 6 * dust.width + k * dust.width / 2, back->getPositionY());
        else
          slot->setPosition(back->getPositionX(), win.height / 2 + 3 * dust.height - k * dust.height / 2);
        addChild(slot, 2);
        slot->setCardGray(true);
        slot->displayForCard(nullptr);
        row.push_back(slot);
      }
    }
    openCardRows.push_back(row);
  }
}

void TLMNRoomScene::createCardSet() {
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

  passButton = TLMNButtonSprite::create("btn_orange.png", "Bỏ lượt");
  playButton = TLMNButtonSprite::create("btn_blue.png", "Đánh bài");
  const float offset = passButton->getContentSize().width;
  passButton->setPosition(0.5f * win.width - offset, 0.35f * win.height);
  playButton->setPosition(0.5f * win.width + offset, 0.35f * win.height);
  passButton->setVisible(false);
  playButton->setVisible(false);
  addChild(passButton, 1);
  addChild(playButton, 1);
}

void TLMNRoomScene::createHand() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  for (int i = 0; i < PrivateCardManager::SLOT_COUNT; ++i) {
    OpenCardNode* slot = OpenCardNode::create(CommonConstant::OPEN_CARD_SCALE);
    slot->setPosition(origin + PrivateCardManager::getSlotPosition(i, visible,
                                                                   CommonConstant::OPEN_CARD_SIZE.width,
                                                                   GlobalConstant::ABSOLUTE_CONTENT_SCALE));
    addChild(slot, 3);
    slot->displayForCard(nullptr);
    privateCardManager->attachSlotView(i, slot);
    handSlots.push_back(slot);
  }
}

void TLMNRoomScene::createTouchListener() {
  // The buttons the finger finds first, in this order.
  registeredButtons = {getBackButton(), getChatButton(), passButton, playButton, getStartButton()};
  skeleton.touches.setUp(
      typeName(), [this](const engine::Vec2& point) { return getTouchSprite(point); },
      [this](engine::Node* node) { dispatchTouch(node); }, [this] { return isTouchEnabled(); });
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                this);
}

bool TLMNRoomScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  return skeleton.touches.began(touch);
}
void TLMNRoomScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  skeleton.touches.moved(touch);
}
void TLMNRoomScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
  skeleton.touches.ended(touch);
}
void TLMNRoomScene::onTouchCancelled(engine::Touch*, engine::Event*) {
  skeleton.touches.cancelled();
}

}  // namespace TienLenMienNam
