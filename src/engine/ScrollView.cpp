/*
 * Scrolls content by moving an inner container behind a fixed view. Children added here go into
 * the container, and its position is clamped so that it keeps covering the view. Touches arrive
 * from the view's own listener or from child widgets through interceptTouch(), and both paths
 * share beginTouch(), moveTouch() and endTouch(). activeTouch_ is the touch being followed and
 * dragged_ tells whether it has become a drag. Drags and jumps end in setInnerContainerPosition(),
 * which reports the movement.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Snapshot.h"
#include "engine/Touch.h"

namespace engine {
namespace ui {

ScrollView* ScrollView::create() {
  return createNode<ScrollView>();
}

bool ScrollView::init() {
  container_ = Node::create();
  Node::addChild(container_, 0);  // the two-argument form adds here, never to the container
  listener_ = EventListenerTouchOneByOne::create();
  // Not swallowing lets other listeners receive the same touch.
  listener_->setSwallowTouches(false);
  listener_->onTouchBegan = [this](Touch* touch, Event*) {
    // A touch a child widget already handed over is followed through interceptTouch.
    if (touch == activeTouch_) return false;
    return beginTouch(touch);
  };
  listener_->onTouchMoved = [this](Touch* touch, Event*) {
    if (touch == activeTouch_) moveTouch(touch);
  };
  listener_->onTouchEnded = [this](Touch* touch, Event*) {
    if (touch == activeTouch_) endTouch(touch, false);
  };
  listener_->onTouchCancelled = [this](Touch* touch, Event*) {
    if (touch == activeTouch_) endTouch(touch, true);
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

// Only a solid background is written; other types draw nothing here.
void ScrollView::appendSnapshot(SnapshotWriter& writer) const {
  if (backGroundColorType_ != BackGroundColorType::SOLID) return;
  writer.fillRect(
      this, Color4B(backGroundColor_.r, backGroundColor_.g, backGroundColor_.b, backGroundColorOpacity_));
}

void ScrollView::addChild(Node* child) {
  container_->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
  container_->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
  container_->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  container_->addChild(child, localZOrder, name);
}

// Children of the container are removed there; anything else, null included, is left to Node.
void ScrollView::removeChild(Node* child, bool cleanup) {
  if (child && child->getParent() == container_) {
    container_->removeChild(child, cleanup);
  } else {
    Node::removeChild(child, cleanup);
  }
}

// Empties the container but keeps it, along with nodes attached directly to the scroll view.
void ScrollView::removeAllChildren() {
  container_->removeAllChildren();
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  container_->removeAllChildrenWithCleanup(cleanup);
}

const Size& ScrollView::getInnerContainerSize() const {
  return container_->getContentSize();
}
const Vec2& ScrollView::getInnerContainerPosition() const {
  return container_->getPosition();
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  const Size old = container_->getContentSize();
  // The container is never smaller than the view on either axis.
  Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
  container_->setContentSize(inner);
  // Keep the top edge where it was (a new container shows its top).
  Vec2 position = container_->getPosition();
  // y is the bottom edge, so growth must be taken off it: from height 100 at y 0 to height 300
  // gives y -200, and the top stays at 100. This move sends no SCROLLING event.
  position.y += old.height - inner.height;
  container_->setPosition(clampContainerPosition(position));
}

void ScrollView::setContentSize(const Size& size) {
  Node::setContentSize(size);
  // The container doesn't exist before init(). Passing its current size enlarges it if the view
  // has outgrown it and clamps its position again.
  if (container_) setInnerContainerSize(container_->getContentSize());
}

Vec2 ScrollView::clampContainerPosition(const Vec2& position) const {
  const Size& view = getContentSize();
  const Size& inner = container_->getContentSize();
  // The min with 0 keeps the lower bound from passing the upper one, as std::clamp requires. A
  // view 100 high with 300 of content allows y from -200, showing the top, to 0, showing the
  // bottom.
  const float minX = std::min(0.f, view.width - inner.width);
  const float minY = std::min(0.f, view.height - inner.height);
  return Vec2(std::clamp(position.x, minX, 0.f), std::clamp(position.y, minY, 0.f));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
  Vec2 clamped = clampContainerPosition(position);
  // Pushing against an edge changes nothing after clamping, so no event is sent.
  if (clamped == container_->getPosition()) return;
  container_->setPosition(clamped);
  onContainerMoved();
  if (eventCallback_) eventCallback_(this, EventType::SCROLLING);
}

void ScrollView::jumpToTop() {
  setInnerContainerPosition(
      Vec2(container_->getPositionX(), getContentSize().height - getInnerContainerSize().height));
}
void ScrollView::jumpToBottom() {
  setInnerContainerPosition(Vec2(container_->getPositionX(), 0.f));
}
void ScrollView::jumpToLeft() {
  setInnerContainerPosition(Vec2(0.f, container_->getPositionY()));
}
void ScrollView::jumpToRight() {
  setInnerContainerPosition(
      Vec2(getContentSize().width - getInnerContainerSize().width, container_->getPositionY()));
}

void ScrollView::jumpToPercentVertical(float percent) {
  const float range = getInnerContainerSize().height - getContentSize().height;
  const float p = std::clamp(percent, 0.f, 100.f) / 100.f;
  // Percent counts from the top: with a range of 200, 0 gives y -200, 25 gives -150 and 100 gives
  // 0.
  setInnerContainerPosition(Vec2(container_->getPositionX(), -range + range * p));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  const float range = getInnerContainerSize().width - getContentSize().width;
  const float p = std::clamp(percent, 0.f, 100.f) / 100.f;
  // Percent counts from the left, where x is 0, so the sign differs from the vertical case: 25 of
  // a range of 200 gives -50.
  setInnerContainerPosition(Vec2(-range * p, container_->getPositionY()));
}

bool ScrollView::beginTouch(Touch* touch) {
  if (!touchEnabled_ || !isRunning() || !hitTest(this, touch->getLocation())) return false;
  activeTouch_ = touch;
  dragged_ = false;
  return true;
}

// Movement within the threshold is ignored, so a slightly unsteady tap does not scroll. After the
// first step past it, each move adds just its own delta.
void ScrollView::moveTouch(Touch* touch) {
  if (!dragged_) {
    Vec2 moved = touch->getLocation() - touch->getStartLocation();
    if (std::hypot(moved.x, moved.y) <= kDragThreshold) return;
    dragged_ = true;
    // The whole way from the start counts, so the content stays under the finger.
    onDrag(moved);
    return;
  }
  onDrag(touch->getDelta());
}

void ScrollView::endTouch(Touch* touch, bool cancelled) {
  // Cleared before the callback, so onTouchReleased() already sees no active touch. A cancelled
  // touch is dropped without that call.
  activeTouch_ = nullptr;
  if (!cancelled) onTouchReleased(touch, dragged_);
}

void ScrollView::onTouchReleased(Touch*, bool) {}

void ScrollView::onDrag(const Vec2& delta) {
  Vec2 step = delta;
  // Movement across the scroll direction is discarded before the container is moved.
  if (direction_ == Direction::VERTICAL) step.x = 0.f;
  if (direction_ == Direction::HORIZONTAL) step.y = 0.f;
  if (direction_ == Direction::NONE) return;
  setInnerContainerPosition(container_->getPosition() + step);
}

// Returns true once the touch has become a drag of this view, so the calling widget can tell it
// from a tap. A touch that has just begun gives false.
bool ScrollView::interceptTouch(TouchEventType type, Touch* touch) {
  switch (type) {
    case TouchEventType::BEGAN:
      beginTouch(touch);
      break;
    case TouchEventType::MOVED:
      if (touch == activeTouch_) moveTouch(touch);
      break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
      if (touch == activeTouch_) {
        // Read before endTouch(), which clears activeTouch_ and runs onTouchReleased(); the check
        // at the end of this method would then give false.
        bool dragged = dragged_;
        endTouch(touch, type == TouchEventType::CANCELED);
        return dragged;
      }
      return false;
  }
  return touch == activeTouch_ && dragged_;
}

}  // namespace ui
}  // namespace engine
