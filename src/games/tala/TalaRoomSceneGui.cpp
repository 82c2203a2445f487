// The layout of the Tá Lả table: the table, the seats with their card backs and slots (throws,
// eaten cards, loose cards, the grid of laid phỏm), the draw pile, the buttons, the eat
// marker, the start widgets and the hand row.
#include "core/CommonWidgets.h"
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "games/cards/RoomControls.h"
#include "games/cards/RoomNodes.h"
#include "games/cards/RoomTable.h"
#include "games/tala/CommonConstant.h"
#include "games/tala/PlayerInfoSprite.h"
#include "games/tala/TalaRoomScene.h"

namespace TaLa {

using cards::pictureSize;
using cards::spriteOrEmpty;

namespace {

// Fractions of the window: the local player bottom left, then right, top, left.
const engine::Vec2 kSeatPlaces[CommonConstant::MAX_PLAYER] = {
    {0.1328f, 0.1295f}, {0.936f, 0.6066f}, {0.5688f, 0.8677f}, {0.0657f, 0.6086f}};
// Place of each seat's first throw; the others follow to its right. Seat 0 starts near (797, 265)
// in a 1280 by 720 window.
const engine::Vec2 kThrowPlaces[CommonConstant::MAX_PLAYER] = {
    {0.6227f, 0.3687f}, {0.6492f, 0.7746f}, {0.2461f, 0.7045f}, {0.2703f, 0.3659f}};
// Place of the first card in the top row of each seat's grid; columns run right and rows run down
// from it.
const engine::Vec2 kWinPlaces[CommonConstant::MAX_PLAYER] = {
    {0.4641f, 0.475f}, {0.6586f, 0.68f}, {0.3422f, 0.8f}, {0.1961f, 0.6028f}};

}  // namespace

// Fills the shared card sizes and scales that the layout and the flights read, so it must run
// before createGUI. The order inside matters too, since each size or scale is computed from values
// set above it.
void TalaRoomScene::setCardMetrics() {
  const engine::Size card = pictureSize("card_0.png");
  CommonConstant::OPEN_CARD_SCALE = GlobalConstant::CONTENT_SCALE * 0.95f;
  CommonConstant::OPEN_CARD_SIZE = cards::scaleSize(card, CommonConstant::OPEN_CARD_SCALE);
  CommonConstant::HIDDEN_CARD_SIZE =
      cards::scaleSize(pictureSize("Tala_hidden_player_cards.png"), GlobalConstant::CONTENT_SCALE);
  // Makes a card face as tall as a card back on the table: a back 60 high and a face picture 240
  // high give 0.25. A picture without height gives 1.
  CommonConstant::SMALL_CARD_SCALE =
      card.height > 0 ? CommonConstant::HIDDEN_CARD_SIZE.height / card.height : 1.f;
}

// Builds the table from setCardMetrics' sizes.
void TalaRoomScene::createGUI() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  cards::buildTable(this, skeleton.join.moneyType, "table_tala_icon.png", cards::TablePlace::WINDOW);
  createSeats();
  cardSet = CardSetSprite::create();
  cardSet->setName("card_set");
  // The pile is placed while still hidden; this position is also where the deal and the draws
  // start.
  cardSet->setPosition(0.5f * win.width, 0.62f * win.height);
  cardSet->setVisible(false);
  addChild(cardSet, 2);
  createButtons();
  skeleton.buildStartWidgets(this);
  createHand();
}

void TalaRoomScene::createSeats() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const float scaled = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  throwSlots.resize(CommonConstant::MAX_PLAYER);
  scoreSlots.resize(CommonConstant::MAX_PLAYER);
  looseSlots.resize(CommonConstant::MAX_PLAYER);
  winGrid.resize(CommonConstant::MAX_PLAYER);
  // The seats are made in index order, because seatWidgets and cardBacks are filled by push_back
  // and later read by seat number.
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    PlayerInfoSprite* widget = PlayerInfoSprite::create(skeleton.join.room, i);
    widget->setScale(scaled);
    widget->setPosition(kSeatPlaces[i].x * win.width, kSeatPlaces[i].y * win.height);
    widget->setVisible(false);
    addChild(widget, 1);
    seatWidgets.push_back(widget);
    skeleton.seats.add(widget);
    cards::HiddenCardSprite* back = nullptr;
    // Seat 0 shows its real hand and gets no card back; its null entry keeps the indexes aligned
    // and is what seatOrigin tests.
    if (i != 0) {
      back = cards::HiddenCardSprite::create();
      back->setCountShown(false);
      const float backWidth = back->getContentSize().width;
      if (backWidth > 0) back->setScale(CommonConstant::HIDDEN_CARD_SIZE.width / backWidth);
      back->setVisible(false);
      // Both half widths come from the bounding boxes, so they must be read after the scales are
      // set.
      const float half = widget->getBoundingBox().size.width / 2;
      const float backHalf = back->getBoundingBox().size.width / 2;
      // Seat 3 sits at the left edge, so its card back goes to the right of the widget; the other
      // backs go to the left.
      const float side = i == 3 ? 1.f : -1.f;
      // Leaves a gap of 10 between widget and back: half widths of 50 and 20 put the centres 80
      // apart.
      back->setPosition(widget->getPositionX() + side * (half + 10 + backHalf), widget->getPositionY());
      addChild(back, 1);
    }
    cardBacks.push_back(back);
    // Called after the card back is stored, since the slots of seats 1 to 3 are placed relative to
    // it.
    createSeatSlots(i);
  }
}

void TalaRoomScene::createSeatSlots(int seat) {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  const engine::Size hidden = CommonConstant::HIDDEN_CARD_SIZE;
  const float small = CommonConstant::SMALL_CARD_SCALE;
  const size_t s = static_cast<size_t>(seat);
  auto slotAt = [&](float x, float y, int z) {
    OpenCardNode* slot = OpenCardNode::create(small);
    slot->setKeepsCopy(true);
    slot->setPosition(x, y);
    addChild(slot, z);
    slot->displayForCard(nullptr);
    return slot;
  };
  // Each throw covers half of the one before it: with a back 40 wide the slots lie at 0, 20, 40
  // and 60 from the first.
  for (int k = 0; k < THROW_SLOTS; ++k)
    throwSlots[s].push_back(slotAt(kThrowPlaces[seat].x * win.width + k * 0.5f * hidden.width,
                                   kThrowPlaces[seat].y * win.height, 2));
  winGrid[s].resize(CommonConstant::WIN_SET_ROWS);
  // The top seat's grid starts half a card back further right.
  const float x1 = kWinPlaces[seat].x * win.width + (seat == 2 ? 0.5f * hidden.width : 0.f);
  for (int r = 0; r < CommonConstant::WIN_SET_ROWS; ++r)
    for (int k = 0; k < CommonConstant::WIN_SET_COLUMNS; ++k)
      winGrid[s][static_cast<size_t>(r)].push_back(slotAt(
          x1 + k * 0.5f * hidden.width, kWinPlaces[seat].y * win.height - r * 0.5f * hidden.height, 2));
  // The local player's eaten and loose cards have no slots here, so those vectors stay empty. The
  // return also keeps the null card back of seat 0 from being read below.
  if (seat == 0) return;
  const engine::Vec2 back = cardBacks[s]->getPosition();
  for (int k = 0; k < SCORE_SLOTS; ++k) {
    // Seat 2's first slot lies on top of the others.
    if (seat == 2)
      scoreSlots[s].push_back(slotAt(back.x - (k + 1) * 0.5f * hidden.width, back.y, 3 - k));
    else
      scoreSlots[s].push_back(slotAt(back.x, back.y - (k + 1) * 0.5f * hidden.height, 2));
  }
  // The top seat's row starts four back widths left of its card back in half-width steps, which
  // puts slot 8 level with the back. A side column starts two heights above the window's middle,
  // which puts slot 4 exactly on it. The fill orders in showLooseCards begin at these slots.
  for (int k = 0; k < LOOSE_SLOTS; ++k) {
    OpenCardNode* slot =
        seat == 2 ? slotAt(back.x - 4 * hidden.width + k * 0.5f * hidden.width, back.y, 2)
                  : slotAt(back.x, win.height / 2 + 2 * hidden.height - k * 0.5f * hidden.height, 2);
    // Set once here; showLooseCards does not set it again.
    slot->setCardGray(true);
    looseSlots[s].push_back(slot);
  }
}

void TalaRoomScene::createButtons() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  reorderButton = cards::RoomButton::create("btn_blue.png", "Xếp bài");
  reorderButton->setIsEnable(true);
  const engine::Size size = reorderButton->getContentSize();
  // Bottom right corner with a margin of 10: a button of 200 by 60 has its centre 110 from the
  // right edge and 40 from the bottom.
  reorderButton->setPosition(win.width - size.width / 2 - 10, size.height / 2 + 10);
  reorderButton->setVisible(false);
  addChild(reorderButton, 1);
  playButton = cards::RoomButton::create("btn_orange.png", "Đánh bài");
  playButton->setIsEnable(true);
  playButton->setShowActiveSign(true);
  // One button height plus 10 higher, which leaves a gap of 10 between the two buttons.
  playButton->setPosition(reorderButton->getPositionX(), reorderButton->getPositionY() + size.height + 10);
  playButton->setVisible(false);
  addChild(playButton, 1);
  eatMarker = CommonWidgets::createActiveSignSprite();
  // An empty sprite stands in when the sign cannot be made, so the lines below have a node to work
  // on.
  if (!eatMarker) eatMarker = engine::Sprite::create();
  eatMarker->setVisible(false);
  addChild(eatMarker, 3);
}

// The same slot nodes go to the room's handSlots and to the private card manager under the same
// index. This is why an index from getOpenCardNode can be used directly on handSlots.
void TalaRoomScene::createHand() {
  handSlots = cards::createHandRow<OpenCardNode>(
      this, PrivateCardManager::SLOT_COUNT, CommonConstant::OPEN_CARD_SCALE,
      CommonConstant::OPEN_CARD_SIZE.width, &PrivateCardManager::getSlotPosition,
      [this](int i, OpenCardNode* slot) { privateCardManager->attachSlotNode(i, slot); });
}

// Must run after the buttons and start widgets exist, since their pointers are copied into the
// list here.
void TalaRoomScene::createTouchListener() {
  // The visible buttons the finger finds first, in the order they were made.
  registeredButtons = {getBackButton(), getChatButton(), reorderButton, playButton, getStartButton()};
  // A touch is first turned into a node by getTouchSprite, and that node is then handed to
  // dispatchTouch.
  skeleton.touches.listenOn(
      this, typeName(), [this](const engine::Vec2& point) { return getTouchSprite(point); },
      [this](engine::Node* node) { dispatchTouch(node); }, [] { return true; });
}

}  // namespace TaLa
