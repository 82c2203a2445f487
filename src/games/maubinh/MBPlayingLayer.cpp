// The arrangement overlay's behaviour: the order of the cards, the swaps, the plates and
// marks after each change, the tabs of the reference panel and the touches.
#include "games/maubinh/MBPlayingLayer.h"

#include <utility>

#include "core/Effects.h"
#include "core/GameUtils.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "framework/widgets/WidgetStyle.h"
#include "games/maubinh/CommonConstant.h"

namespace MauBinh {

namespace {

// The tag of a card's move to its place: a new move replaces the one still running.
constexpr int kMoveActionTag = 1;

}  // namespace

// Returns null without a hand or with a hand of the wrong size, so callers have to check the
// result. The layer works on the cards as dealt at this moment.
MBPlayingLayer* MBPlayingLayer::create(const PrivateCardManager* hand) {
  if (hand == nullptr) {
    engine::log("MBPlayingLayer::create - no hand");
    return nullptr;
  }
  const CardList dealt = hand->getListPrivateCards();
  if (dealt.size() != static_cast<size_t>(CommonConstant::ARRANGEMENT_SIZE)) {
    engine::log("MBPlayingLayer::create - a hand of %zu cards has no arrangement", dealt.size());
    return nullptr;
  }
  auto* layer = new MBPlayingLayer();
  if (!layer->initWithHand(dealt)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// A layer that create() deletes after a failed setup also passes through here, hence the null
// checks.
MBPlayingLayer::~MBPlayingLayer() {
  // The tables are children and may be held a little longer elsewhere; they must not call
  // back into a layer that has gone.
  if (cardSetTable_) cardSetTable_->setDataSource(nullptr);
  if (mauBinhTable_) mauBinhTable_->setDataSource(nullptr);
}

bool MBPlayingLayer::initWithHand(const CardList& dealt) {
  if (!engine::Layer::init()) return false;
  // The plates, marks and warning label have to exist before the first updateAllCombineState(),
  // which writes to them.
  if (!initGUIs(dealt) || !createHintTableGUI()) return false;
  updateAllCombineState();
  createTouchListener();
  return true;
}

// --- The arrangement ------------------------------------------------------------------------

CardList MBPlayingLayer::getListAllCards() const {
  // The order of cardSprites_ is the arrangement itself; where the sprites stand on screen plays
  // no part.
  CardList cards;
  cards.reserve(cardSprites_.size());
  for (const MBCardSprite* sprite : cardSprites_) cards.push_back(sprite->getCard());
  return cards;
}

void MBPlayingLayer::showMark(int row, bool wrong) {
  marks_[row]->setSpriteFrame(wrong ? "btn_mb_wrong.png" : "btn_mb_correct.png");
}

void MBPlayingLayer::updateAllCombineState() {
  state_ = checkArrangement(getListAllCards());
  for (int row = 0; row < 3; ++row) titles_[row]->displayForCardSet(state_.titles[row]);
  // The top row has no row above it to be weaker than.
  showMark(HAND_BOTTOM, state_.bottomWrong);
  showMark(HAND_MIDDLE, state_.middleWrong);
  warningLabel_->setVisible(state_.isBroken());
}

// The half added to row and column gives the centre of the cell: with cells of 100 by 140, row 1
// and column 2 lie 250 right of and 210 above the grid origin.
engine::Vec2 MBPlayingLayer::getCardSpritePos(int index) const {
  const float row = static_cast<float>(CommonConstant::getRowIndex(index));
  const float column = static_cast<float>(CommonConstant::getColumnIndex(index));
  return engine::Vec2(gridOrigin_.x + cellSize_.width * (column + 0.5f),
                      gridOrigin_.y + cellSize_.height * (row + 0.5f));
}

// Returns -1 for a node that isn't one of the cards, null included; moveCardToRightPos() and
// swapTwoCard() ignore such an index.
int MBPlayingLayer::getCardSpriteIndex(const engine::Node* sprite) const {
  for (size_t i = 0; i < cardSprites_.size(); ++i)
    if (cardSprites_[i] == sprite) return static_cast<int>(i);
  return -1;
}

void MBPlayingLayer::swapTwoCard(int i, int j) {
  const int count = static_cast<int>(cardSprites_.size());
  if (i < 0 || j < 0 || i >= count || j >= count) return;
  // The list changes before the moves start, because moveCardToRightPos() takes each card's target
  // from its index in the list.
  std::swap(cardSprites_[static_cast<size_t>(i)], cardSprites_[static_cast<size_t>(j)]);
  moveCardToRightPos(cardSprites_[static_cast<size_t>(i)]);
  moveCardToRightPos(cardSprites_[static_cast<size_t>(j)]);
}

void MBPlayingLayer::buttonSwapClicked() {
  // Exchanges the cards at 0 to 4 with those at 5 to 9, keeping their columns; the three cards
  // from 10 on stay. All swaps are done before the first move looks up its place.
  for (size_t i = 0; i < 5; ++i) std::swap(cardSprites_[i], cardSprites_[i + 5]);
  for (size_t i = 0; i < 10; ++i) moveCardToRightPos(cardSprites_[i]);
}

void MBPlayingLayer::moveCardToRightPos(engine::Sprite* sprite) {
  const int index = getCardSpriteIndex(sprite);
  if (index < 0) return;
  // The callback is part of the stopped sequence, so an interrupted move doesn't reach
  // finishMoveCardSprite().
  sprite->stopActionByTag(kMoveActionTag);
  engine::Action* move =
      engine::Sequence::create(engine::MoveTo::create(MOVE_DURATION, getCardSpritePos(index)),
                               engine::CallFunc::create([this, sprite] { finishMoveCardSprite(sprite); }));
  move->setTag(kMoveActionTag);
  sprite->runAction(move);
}

// Runs at the end of each move, so the plates and marks change when a card arrives, not when it is
// dropped. After a swap it runs once per card, and the first run already reads the final order.
void MBPlayingLayer::finishMoveCardSprite(engine::Sprite* sprite) {
  // Ends the raised order a card got in onTouchBegan() while it was held.
  sprite->setLocalZOrder(0);
  updateAllCombineState();
}

// --- The reference panel ------------------------------------------------------------------

void MBPlayingLayer::buttonCardSetListClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  cardSetTab_->setSpriteFrame("btn_mb_selected.png");
  mauBinhTab_->setSpriteFrame("btn_mb_unselected.png");
  // Undoes the mirroring that choosing the right tab leaves on both pictures.
  cardSetTab_->setFlippedX(false);
  mauBinhTab_->setFlippedX(false);
  cardSetTable_->setVisible(true);
  mauBinhTable_->setVisible(false);
}

// The tab pictures are drawn for the left tab; mirrored, the right tab is the selected one.
void MBPlayingLayer::buttonMauBinhListClicked() {
  GameUtils::playSoundEffect(SFX_SELECT);
  mauBinhTab_->setSpriteFrame("btn_mb_selected.png");
  cardSetTab_->setSpriteFrame("btn_mb_unselected.png");
  cardSetTab_->setFlippedX(true);
  mauBinhTab_->setFlippedX(true);
  mauBinhTable_->setVisible(true);
  cardSetTable_->setVisible(false);
}

// --- Touches --------------------------------------------------------------------------------

void MBPlayingLayer::createTouchListener() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { onTouchCancelled(touch); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                this);
}

// Takes the first hit in arrangement order, not in drawing order. A dragged card lies under the
// finger itself, so it is passed as except to find the card beneath it.
MBCardSprite* MBPlayingLayer::cardAt(const engine::Vec2& world, const engine::Node* except) const {
  // Card positions are in the layer's own space, so the touch point is converted before the test.
  const engine::Vec2 point = convertToNodeSpace(world);
  for (MBCardSprite* sprite : cardSprites_)
    if (sprite != except && GameUtils::isTouchOnMe(point, sprite, 1.f, 1.f)) return sprite;
  return nullptr;
}

engine::Node* MBPlayingLayer::getTouchSprite(const engine::Touch* touch) const {
  if (touch == nullptr) return nullptr;
  // Cards are tried before buttons, the same order in which onTouchBegan() looks.
  if (MBCardSprite* card = cardAt(touch->getLocation(), nullptr)) return card;
  return buttons_.nodeAt(touch->getLocation());
}

MBCardSprite* MBPlayingLayer::getTouchCardSprite(const engine::Touch* touch, const engine::Node* held) const {
  return touch ? cardAt(touch->getLocation(), held) : nullptr;
}

engine::Node* MBPlayingLayer::getHeldNode() const {
  if (heldCard_) return heldCard_;
  return buttons_.pressed();
}

// Ends whatever is held and forgets the touch, so later events of that finger no longer match.
// With cardBack the card flies to its own cell; without it, the caller has to start the card's
// move, or the card stays where it was dropped.
void MBPlayingLayer::letGo(bool cardBack) {
  if (heldCard_) {
    GameUtils::applyColorEffect(heldCard_, widgets::kReleasedTint);
    if (cardBack) moveCardToRightPos(heldCard_);
    heldCard_ = nullptr;
  }
  buttons_.cancel();
  activeTouch_ = -1;
}

bool MBPlayingLayer::onTouchBegan(engine::Touch* touch) {
  // A node still held by another finger goes back as if that touch had been cancelled.
  letGo(true);
  // Set after letGo(), which resets it to -1.
  activeTouch_ = touch->getID();
  heldCard_ = cardAt(touch->getLocation(), nullptr);
  if (heldCard_) {
    // A move still running would pull the card away from the finger, and its end would put the
    // card back to order 0.
    heldCard_->stopActionByTag(kMoveActionTag);
    heldCard_->setLocalZOrder(HELD_CARD_Z);
    GameUtils::applyColorEffect(heldCard_, widgets::kReleasedTint);
  } else {
    buttons_.press(touch);  // a button or a tab turns grey; nothing else is held
  }
  // Claiming the touch even where nothing was hit, together with swallowing, keeps it from the
  // nodes behind the overlay.
  return true;
}

void MBPlayingLayer::onTouchMoved(engine::Touch* touch) {
  // Events of a finger other than the latest one are ignored, so a second finger can't drag the
  // same card.
  if (touch->getID() != activeTouch_) return;
  if (heldCard_) {
    heldCard_->setPosition(convertToNodeSpace(touch->getLocation()));
  } else {
    buttons_.move(touch);
  }
}

void MBPlayingLayer::onTouchEnded(engine::Touch* touch) {
  if (touch->getID() != activeTouch_) return;
  if (heldCard_) {
    // Kept in a local because letGo() clears heldCard_ before the swap needs it.
    MBCardSprite* held = heldCard_;
    MBCardSprite* target = getTouchCardSprite(touch, held);
    // Over another card the swap moves both cards to their new cells; over empty space the card
    // goes back to its own.
    letGo(target == nullptr);
    if (target) swapTwoCard(getCardSpriteIndex(held), getCardSpriteIndex(target));
  } else {
    // The button is read first, since letGo() cancels the pressed state; the click comes last,
    // when nothing is held any more.
    engine::Node* button = buttons_.lift(touch);
    letGo(false);
    clickButton(button);
  }
}

void MBPlayingLayer::onTouchCancelled(engine::Touch* touch) {
  if (touch->getID() != activeTouch_) return;
  // Nothing is swapped or clicked here, even if the finger is over a card or a button.
  letGo(true);
}

// A lift that yields no button arrives as null and does nothing, as does a node that is none of
// the four.
void MBPlayingLayer::clickButton(engine::Node* button) {
  if (button == nullptr) return;
  if (button == completedButton_) {
    buttonCompletedClicked();
  } else if (button == swapButton_) {
    buttonSwapClicked();
  } else if (button == cardSetTab_) {
    buttonCardSetListClicked();
  } else if (button == mauBinhTab_) {
    buttonMauBinhListClicked();
  }
}

}  // namespace MauBinh
