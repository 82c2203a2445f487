#pragma once
// The play controls a card room lays out alike: the deck over the table, the reorder button
// at the bottom-right corner, the pass and play buttons either side of the centre line, and
// the local hand's row of card slots.
#include <functional>
#include <vector>

#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "games/cards/OpenCardNode.h"
#include "games/cards/RoomNodes.h"

namespace cards {

// The deck "TaLa_hidden_remain_cards.png" at (0.5 W, 0.62 H) (z-order 2), the reorder button
// "btn_reOrder.png" at the bottom-right (z 1), the pass button ("btn_orange.png", "Bỏ lượt")
// one pass-button width left of the centre and the play button ("btn_blue.png", "Đánh bài")
// as far right of it, at 0.35 H (z 1); all hidden.
template <typename Button>
void createCardSet(engine::Node* room, engine::Sprite*& deck, engine::Sprite*& reorderButton,
                   Button*& passButton, Button*& playButton) {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  deck = spriteOrEmpty("TaLa_hidden_remain_cards.png");
  deck->setPosition(0.5f * win.width, 0.62f * win.height);
  deck->setVisible(false);
  room->addChild(deck, 2);

  reorderButton = spriteOrEmpty("btn_reOrder.png");
  const engine::Size reorder = reorderButton->getContentSize();
  reorderButton->setPosition(win.width - reorder.width / 2 - 10, reorder.height / 2 + 10);
  reorderButton->setVisible(false);
  room->addChild(reorderButton, 1);

  passButton = Button::create("btn_orange.png", "Bỏ lượt");
  playButton = Button::create("btn_blue.png", "Đánh bài");
  const float offset = passButton->getContentSize().width;
  passButton->setPosition(0.5f * win.width - offset, 0.35f * win.height);
  playButton->setPosition(0.5f * win.width + offset, 0.35f * win.height);
  passButton->setVisible(false);
  playButton->setVisible(false);
  room->addChild(passButton, 1);
  room->addChild(playButton, 1);
}

// Where hand slot i stands on a screen of the visible size, for the hand's card width and the
// content scale.
using HandSlotPlace = engine::Vec2 (*)(int index, const engine::Size& visible, float cardWidth,
                                       float contentScale);

// The hand row: count empty slots (Slot, a card slot of the game) at the scale and width of
// the hand's cards (z-order 3), slot i at the visible origin plus place(i), each handed to
// attach(i, slot).
template <typename Slot>
std::vector<Slot*> createHandRow(engine::Node* room, int count, float cardScale, float cardWidth,
                                 HandSlotPlace place,
                                 const std::function<void(int index, Slot* slot)>& attach) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  std::vector<Slot*> slots;
  for (int i = 0; i < count; ++i) {
    Slot* slot = Slot::create(cardScale);
    slot->setPosition(origin + place(i, visible, cardWidth, GlobalConstant::ABSOLUTE_CONTENT_SCALE));
    room->addChild(slot, 3);
    slot->displayForCard(nullptr);
    attach(i, slot);
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace cards
