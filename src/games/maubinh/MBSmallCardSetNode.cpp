/*
 * Builds two kinds of thirteen-card grid and reveals their cards one at a time as the deal's
 * flights land. Both create their sprites once, hidden, and keep a counter that is at once the
 * number of cards revealed and the index of the next one; reset takes it back to zero for another
 * deal. A flight asks getCardWorldPosition where to land, then has the grid reveal its next card.
 * The backs simply appear, while the local player's cards take their faces from the hand during a
 * flip.
 */
#include "games/maubinh/MBSmallCardSetNode.h"

#include <string>

#include "engine/Actions.h"
#include "games/cards/RoomNodes.h"
#include "games/maubinh/CommonConstant.h"

namespace MauBinh {

namespace {
const char* const kCardBack = "Tala_hidden_player_cards.png";

using cards::pictureSize;
}  // namespace

// ---- another seat's backs

MBSmallCardSetNode* MBSmallCardSetNode::create() {
  return createNode<MBSmallCardSetNode>();
}

// Backs are placed half a back apart in both directions. Columns 0 to 4 stand at w/2 to 5w/2, so a
// block 3w wide leaves half a back beyond the last one; its height h is the distance from the
// bottom row's positions to the top row's.
bool MBSmallCardSetNode::init() {
  const engine::Size back = pictureSize(kCardBack);
  const float w = back.width * BACK_SCALE, h = back.height * BACK_SCALE;
  for (int i = 0; i < CARD_COUNT; ++i) {
    engine::Sprite* card = cards::spriteOrEmpty(kCardBack);
    card->setScale(BACK_SCALE);
    const int row = CommonConstant::getRowIndex(i), column = CommonConstant::getColumnIndex(i);
    // Each back covers half of its neighbours: a compact fan.
    card->setPosition(w / 2 * static_cast<float>(column + 1), h / 2 * static_cast<float>(row));
    card->setVisible(false);
    addChild(card, CommonConstant::getLocalZOrder(i));
    cards.push_back(card);
  }
  blockSize = engine::Size(3 * w, h);
  setContentSize(blockSize);
  return true;
}

void MBSmallCardSetNode::reset() {
  for (engine::Sprite* card : cards) card->setVisible(false);
  shown = 0;
}

void MBSmallCardSetNode::showNextCard() {
  if (shown >= CARD_COUNT) return;
  cards[static_cast<size_t>(shown++)]->setVisible(true);
}

// An index outside 0 to 12, negative ones included, falls back to the last place, so a flight
// still gets a target on the grid.
engine::Vec2 MBSmallCardSetNode::getCardWorldPosition(int index) const {
  if (index < 0 || index >= CARD_COUNT) index = CARD_COUNT - 1;
  return convertToWorldSpace(cards[static_cast<size_t>(index)]->getPosition());
}

// ---- the local player's grid

MBMySmallCardSetNode* MBMySmallCardSetNode::create() {
  return createNode<MBMySmallCardSetNode>();
}

bool MBMySmallCardSetNode::init() {
  const engine::Size card = pictureSize("card_0.png");
  // The cell is half a face picture each way and must be set before the loop, since fitToCell and
  // the positions use it. Card 7, in row 1 and column 2, stands at 2.5 cells across and 1.5 up.
  cellSize = engine::Size(card.width / 2, card.height / 2);
  for (int i = 0; i < CARD_COUNT; ++i) {
    engine::Sprite* sprite = cards::spriteOrEmpty(kCardBack);
    fitToCell(sprite);
    const int row = CommonConstant::getRowIndex(i), column = CommonConstant::getColumnIndex(i);
    sprite->setPosition(cellSize.width * (static_cast<float>(column) + 0.5f),
                        cellSize.height * (static_cast<float>(row) + 0.5f));
    sprite->setVisible(false);
    addChild(sprite, CommonConstant::getLocalZOrder(i));
    cards.push_back(sprite);
    ids.push_back(-1);
  }
  blockSize = engine::Size(5 * cellSize.width, 3 * cellSize.height);
  setContentSize(blockSize);
  return true;
}

// Width and height are scaled separately, so a back and a face of different proportions fill the
// same cell. A picture without size keeps scale 1 instead of dividing by zero.
void MBMySmallCardSetNode::fitToCell(engine::Sprite* card) const {
  const engine::Size own = card->getContentSize();
  card->setScale(own.width > 0 ? cellSize.width / own.width : 1.f,
                 own.height > 0 ? cellSize.height / own.height : 1.f);
}

void MBMySmallCardSetNode::reset() {
  for (size_t i = 0; i < cards.size(); ++i) {
    engine::Sprite* card = cards[i];
    // A flip still running from the previous deal would go on to set a face and a scale after the
    // reset, so it is stopped first. Fitting comes after the change of picture, because it
    // measures the picture the card holds.
    card->stopAllActions();
    card->setSpriteFrame(kCardBack);
    fitToCell(card);
    card->setSkewY(0);
    card->setVisible(false);
    ids[i] = -1;
  }
  opened = 0;
}

// Hand and grid share one order: the card at index opened goes to the place of that index. When
// the hand is too short or has a null there, the counter stays put and a later call tries the same
// place again.
void MBMySmallCardSetNode::openNextCard(const cards::CardList& hand) {
  if (opened >= CARD_COUNT || static_cast<size_t>(opened) >= hand.size() ||
      !hand[static_cast<size_t>(opened)])
    return;
  const size_t place = static_cast<size_t>(opened++);
  const int id = hand[place]->getCardId();
  // The id and the counter change at once, while the face appears only after FLIP_TIME, so
  // getCardId already answers during the first half of the flip.
  ids[place] = id;
  engine::Sprite* card = cards[place];
  card->setVisible(true);
  // The card turns over: it narrows to nothing, takes its face and widens back to its cell,
  // leaning one way and then the other as it turns.
  const std::string face = "card_" + std::to_string(id) + ".png";
  // The face needs its own scale, since the card's current one was fitted to the back.
  const engine::Size faceSize = pictureSize(face.c_str());
  const float faceX = faceSize.width > 0 ? cellSize.width / faceSize.width : 1.f;
  const float faceY = faceSize.height > 0 ? cellSize.height / faceSize.height : 1.f;
  // The picture is swapped at zero width, where the change can't be seen. The height is set again
  // there because the face may differ from the back.
  auto turn = engine::Sequence::create(engine::ScaleTo::create(FLIP_TIME, 0.f, card->getScaleY()),
                                       engine::CallFunc::create([card, face, faceY] {
                                         card->setSpriteFrame(face);
                                         card->setScale(0.f, faceY);
                                       }),
                                       engine::ScaleTo::create(FLIP_TIME, faceX, faceY));
  // The lean grows to 12, jumps to -12 and returns to 0. It has the same two halves as the turn,
  // so the jump falls at the moment the card has no width.
  auto lean = engine::Sequence::create(engine::SkewTo::create(FLIP_TIME, 0.f, FLIP_SKEW),
                                       engine::CallFunc::create([card] { card->setSkewY(-FLIP_SKEW); }),
                                       engine::SkewTo::create(FLIP_TIME, 0.f, 0.f));
  card->runAction(engine::Spawn::create(turn, lean));
}

engine::Vec2 MBMySmallCardSetNode::getCardWorldPosition(int index) const {
  if (index < 0 || index >= CARD_COUNT) index = CARD_COUNT - 1;
  return convertToWorldSpace(cards[static_cast<size_t>(index)]->getPosition());
}

}  // namespace MauBinh
