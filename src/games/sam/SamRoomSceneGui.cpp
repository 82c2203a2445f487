// The layout of the Sâm table: header, table, five seats with their card backs and open-card
// rows, the buttons, the start widgets and the hand row.
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scale9Sprite.h"
#include "framework/GameBaseLayer.h"
#include "games/cards/RoomNodes.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/HandRowLayout.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/SamButtonSprite.h"
#include "games/sam/SamRoomScene.h"

namespace Sam {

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

// The seats' places on the window: the local player bottom left, then right, top right, top
// left and left.
const engine::Vec2 kSeatPlaces[CommonConstant::MAX_PLAYER] = {
    {0.1328f, 0.1295f}, {0.936f, 0.6066f}, {0.75f, 0.8677f}, {0.35f, 0.8677f}, {0.0657f, 0.6086f}};

}  // namespace

void SamRoomScene::setCardMetrics() {
  const engine::Size card = pictureSize("card_0.png");
  CommonConstant::OPEN_CARD_SCALE = GlobalConstant::CONTENT_SCALE * 0.95f;
  CommonConstant::OPEN_CARD_SIZE = scale(card, CommonConstant::OPEN_CARD_SCALE);
  CommonConstant::HIDDEN_CARD_SIZE =
      scale(pictureSize("Tala_hidden_player_cards.png"), GlobalConstant::CONTENT_SCALE);
  // The other seats' cards are shown at the size of the table's cards.
  CommonConstant::DUST_CARD_SIZE = CommonConstant::HIDDEN_CARD_SIZE;
  CommonConstant::SMALL_CARD_SCALE =
      card.height > 0 ? CommonConstant::HIDDEN_CARD_SIZE.height / card.height : 1.f;
  CommonConstant::DUST_CARD_SCALE = CommonConstant::SMALL_CARD_SCALE;
}

void SamRoomScene::createGUI() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  const engine::Vec2 centre(origin.x + visible.width / 2, origin.y + visible.height / 2);

  engine::Sprite* background =
      spriteOrEmpty(skeleton.join.moneyType == 1 ? "TaLa_Bg_Vip.png" : "TaLa_Bg_Normal.png");
  const engine::Size picture = background->getContentSize();
  if (picture.width > 0 && picture.height > 0)
    background->setScale(visible.width / picture.width, visible.height / picture.height);
  background->setPosition(centre);
  addChild(background, -1);

  engine::ui::Scale9Sprite* table =
      engine::ui::Scale9Sprite::createWithSpriteFrameName("table_rectangle.png");
  if (!table) table = engine::ui::Scale9Sprite::create();
  table->setContentSize(engine::Size(827, 511));
  table->setScale(scaled);
  table->setPosition(origin.x + 0.5f * visible.width, origin.y + 0.55f * visible.height);
  addChild(table, -1);

  engine::Sprite* mark = spriteOrEmpty("table_sam_icon.png");
  mark->setScale(scaled);
  mark->setPosition(centre);
  addChild(mark, -1);

  createListPlayerOnBoard();
  createCardSet();
  skeleton.buildStartWidgets(this);
  createHand();
}

void SamRoomScene::createListPlayerOnBoard() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size win = director->getWinSize();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float centreY = origin.y + visible.height / 2;
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  const engine::Size dust = CommonConstant::DUST_CARD_SIZE;
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    PlayerInfoSprite* widget = PlayerInfoSprite::create(skeleton.join.room, i);
    widget->setScale(scaled);
    widget->setPosition(kSeatPlaces[i].x * win.width, kSeatPlaces[i].y * win.height);
    widget->setVisible(false);
    addChild(widget, 1);
    seatWidgets.push_back(widget);
    skeleton.seats.add(widget);

    SamHiddenCardSprite* back = SamHiddenCardSprite::create();
    const float backWidth = back->getContentSize().width;
    if (backWidth > 0) back->setScale(CommonConstant::HIDDEN_CARD_SIZE.width / backWidth);
    back->setVisible(false);
    const float half = scaledSize(widget).width / 2, backHalf = scaledSize(back).width / 2;
    if (i == 1 || i == 2)
      back->setPosition(widget->getPositionX() - half - 10 - backHalf, widget->getPositionY());
    if (i == 3 || i == 4)
      back->setPosition(widget->getPositionX() + half + 10 + backHalf, widget->getPositionY());
    addChild(back, 1);
    cardBacks.push_back(back);

    std::vector<OpenCardNode*> row;
    if (i != 0) {
      std::vector<OpenCardNode*> created;
      for (int k = 0; k < CommonConstant::MAX_PLAY_CARD; ++k) {
        OpenCardNode* slot = OpenCardNode::create(CommonConstant::DUST_CARD_SCALE);
        created.push_back(slot);
      }
      if (i == 2) {
        // The column at the badge is created last so that it lies over the one half a card
        // to its left: row slots 0 to 4 are the sixth to tenth created.
        row.assign(created.begin() + 5, created.end());
        row.insert(row.end(), created.begin(), created.begin() + 5);
      } else {
        row = created;
      }
      for (int k = 0; k < CommonConstant::MAX_PLAY_CARD; ++k) {
        OpenCardNode* slot = row[static_cast<size_t>(k)];
        const float j = static_cast<float>(k % 5);
        const engine::Vec2 at = back->getPosition();
        switch (i) {
          case 1:
            slot->setPosition(at.x, centreY + 2.5f * dust.height - static_cast<float>(k) * dust.height / 2);
            break;
          case 4:
            slot->setPosition(at.x, centreY + 2.75f * dust.height - static_cast<float>(k) * dust.height / 2);
            break;
          case 2:
            slot->setPosition(k < 5 ? at.x : at.x - dust.width / 2, at.y - j * dust.height / 2);
            break;
          default:
            slot->setPosition(k < 5 ? at.x : at.x + dust.width / 2, at.y - j * dust.height / 2);
            break;
        }
      }
      // Added in the order created: the later ones are drawn over the earlier ones.
      for (OpenCardNode* slot : created) {
        addChild(slot, 2);
        slot->setCardGray(true);
        slot->displayForCard(nullptr);
      }
    }
    openCardRows.push_back(row);
  }
}

void SamRoomScene::createCardSet() {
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

  passButton = SamButtonSprite::create("btn_orange.png", "Bỏ lượt");
  playButton = SamButtonSprite::create("btn_blue.png", "Đánh bài");
  const float offset = passButton->getContentSize().width;
  passButton->setPosition(0.5f * win.width - offset, 0.35f * win.height);
  playButton->setPosition(0.5f * win.width + offset, 0.35f * win.height);
  passButton->setVisible(false);
  playButton->setVisible(false);
  addChild(passButton, 1);
  addChild(playButton, 1);
}

void SamRoomScene::createHand() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  for (int i = 0; i < PrivateCardManager::SLOT_COUNT; ++i) {
    OpenCardNode* slot = OpenCardNode::create(CommonConstant::OPEN_CARD_SCALE);
    slot->setPosition(origin + getHandSlotPosition(i, visible, CommonConstant::OPEN_CARD_SIZE.width,
                                                   GlobalConstant::ABSOLUTE_CONTENT_SCALE));
    addChild(slot, 3);
    slot->displayForCard(nullptr);
    privateCardManager->attachSlotView(i, slot);
    handSlots.push_back(slot);
  }
}

void SamRoomScene::createTouchListener() {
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

bool SamRoomScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  return skeleton.touches.began(touch);
}
void SamRoomScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  skeleton.touches.moved(touch);
}
void SamRoomScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
  skeleton.touches.ended(touch);
}
void SamRoomScene::onTouchCancelled(engine::Touch*, engine::Event*) {
  skeleton.touches.cancelled();
}

}  // namespace Sam
