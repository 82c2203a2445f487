/*
 * Implements the scene tree: ownership, draw order, transforms and the enter and exit lifecycle. A
 * parent holds one reference on each child and keeps children_ sorted by z-order and then arrival,
 * which insertion relies on. Entering a running tree resumes a node's timers and actions, exiting
 * pauses them, and cleanup removes them. Lifecycle calls walk copies of the child list because
 * callbacks may change it. Transforms are computed on demand from the stored fields, so setters
 * have nothing to invalidate.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;

Scheduler* scheduler() {
  return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
  return Director::getInstance()->getActionManager();
}

// Equal z-orders fall back to arrival, so the later arrival is drawn in front.
bool drawsBefore(const Node* a, const Node* b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Runs fn on each child of a snapshot of the list, so that lifecycle callbacks may add and
// remove children while we walk. Each child is kept alive for the duration of its call.
template <typename Fn>
void forEachChild(const std::vector<Node*>& children, Fn fn) {
  if (children.empty()) return;
  std::vector<Node*> copy(children);
  for (Node* c : copy) c->retain();
  for (Node* c : copy) fn(c);
  for (Node* c : copy) c->release();
}

}  // namespace

Node::Node() : orderOfArrival_(nextOrderOfArrival()) {}

Node::~Node() {
  for (Node* child : children_) {
    // A child held elsewhere outlives this node and must not keep a pointer to it.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  if (userObject_) userObject_->release();
  // Nothing may call back into a node that is gone.
  Director* director = Director::getInstance();
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getActionManager()->removeAllActionsFromTarget(this);
  director->getEventDispatcher()->removeEventListenersForTarget(this);
}

Node* Node::create() {
  return createNode<Node>();
}

// One counter serves all nodes, so arrival numbers stay comparable across parents; the first is 1.
uint64_t Node::nextOrderOfArrival() {
  static uint64_t counter = 0;
  return ++counter;
}

void Node::appendSnapshot(SnapshotWriter&) const {}

// ---- children

void Node::addChild(Node* child) {
  addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  if (!child) return;
  if (child->parent_) {
    log("Node::addChild - the child already has a parent");
    return;
  }
  // The walk starts at this node, so adding a node to itself is refused too. A cycle would make
  // the loops that climb parent_ run forever.
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child) {
      log("Node::addChild - a node cannot be added under itself");
      return;
    }
  }
  // This is the parent's reference, given back in detachChild or in the destructor.
  child->retain();
  child->parent_ = this;
  // A fresh number places the child in front of siblings with the same z-order, even if it was
  // created earlier.
  child->orderOfArrival_ = nextOrderOfArrival();
  insertChild(child, localZOrder);
  // Enter last, when the child is already linked and sorted, so its callbacks can use the parent
  // and siblings.
  if (running_) {
    child->onEnter();
    // A child joining a scene whose entry is still running gets entry-finished with the scene.
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  // Set before the add so that the child's onEnter already sees the tag.
  child->tag_ = tag;
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child) return;
  child->name_ = name;
  addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
  child->localZOrder_ = localZOrder;
  // The z-order must be set before this search. With siblings at 0, 0 and 2, a new child at 0 or
  // at 1 goes to index 2: behind the 2, in front of both zeros.
  auto at = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
  children_.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
  // Keep the child alive and in place while its exit callbacks run.
  child->retain();
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup the child's timers and actions stay registered but paused, and onEnter resumes
  // them if it is added again.
  if (cleanup) child->cleanup();
  // The callbacks may have moved things around: find the child again.
  auto it = std::find(children_.begin(), children_.end(), child);
  // If a callback has already removed the child, the parent's reference is gone and must not be
  // released twice.
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
  }
  (void)index;
  // Drops the reference taken at the top; the child may be deleted here.
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
  removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  std::vector<Node*> copy(children_);
  for (Node* c : copy) c->retain();
  for (Node* c : copy) {
    // A callback of an earlier child may have removed this one or moved it to another parent.
    if (c->parent_ == this) removeChild(c, cleanup);
  }
  for (Node* c : copy) c->release();
}

void Node::removeFromParent() {
  removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  // The parent may hold the last reference, so this node can be gone when the call returns.
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // When several children share a tag, the first in draw order is returned.
  for (Node* c : children_) {
    if (c->tag_ == tag) return c;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Take the child out before changing its z-order; changing it in place would break the sorting
  // that insertChild searches by. The parent's reference carries over. Even an unchanged z-order
  // moves the child in front of its equals.
  children_.erase(it);
  child->orderOfArrival_ = nextOrderOfArrival();
  insertChild(child, localZOrder);
}

void Node::sortAllChildren() {
  std::stable_sort(children_.begin(), children_.end(), drawsBefore);
}

void Node::setLocalZOrder(int z) {
  // With a parent, the change must go through its sorted list.
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    localZOrder_ = z;
  }
}

void Node::setUserObject(Ref* object) {
  // Retain before release, so that setting the same object again cannot free it.
  if (object) object->retain();
  if (userObject_) userObject_->release();
  userObject_ = object;
}

// ---- transform

void Node::setPosition(const Vec2& position) {
  position_ = position;
}

void Node::setNormalizedPosition(const Vec2& fraction) {
  // The fraction is applied once and not stored, so a later resize of the parent does not move the
  // node. In a 200 by 100 parent, (0.5, 0.5) gives (100, 50); with no parent the result is (0, 0).
  Size s = parent_ ? parent_->contentSize_ : Size();
  setPosition(Vec2(fraction.x * s.width, fraction.y * s.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
  return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setScale(float scale) {
  setScaleX(scale);
  setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
  setScaleX(scaleX);
  setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
}
void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
}
void Node::setRotation(float degrees) {
  rotation_ = degrees;
}
void Node::setSkewX(float degrees) {
  skewX_ = degrees;
}
void Node::setSkewY(float degrees) {
  skewY_ = degrees;
}
void Node::setContentSize(const Size& size) {
  contentSize_ = size;
}

AffineTransform Node::getNodeToParentTransform() const {
  // parent <- translate(position) * rotate(clockwise) * skew * scale * translate(-anchor)
  Vec2 anchor = getAnchorPointInPoints();
  float x = position_.x;
  float y = position_.y;
  // This offsets the anchor shift below, so position_ places the lower-left corner of an
  // unrotated, unscaled node, while rotation and scale still work about the anchor.
  if (ignoreAnchorPointForPosition_) {
    x += anchor.x;
    y += anchor.y;
  }
  float cr = 1.f, sr = 0.f;
  if (rotation_ != 0.f) {
    // At 90 degrees cr is about 0 and sr is 1, which takes the point (1, 0) to (0, -1).
    float r = rotation_ * kDegreesToRadians;
    cr = std::cos(r);
    sr = std::sin(r);
  }
  float tanX = skewX_ != 0.f ? std::tan(skewX_ * kDegreesToRadians) : 0.f;
  float tanY = skewY_ != 0.f ? std::tan(skewY_ * kDegreesToRadians) : 0.f;
  // Clockwise rotation in a y-up space.
  AffineTransform rotate = AffineTransform::make(cr, -sr, sr, cr, 0.f, 0.f);
  AffineTransform skew = AffineTransform::make(1.f, tanY, tanX, 1.f, 0.f, 0.f);
  AffineTransform scale = AffineTransform::make(scaleX_, 0.f, 0.f, scaleY_, 0.f, 0.f);
  AffineTransform toAnchor = AffineTransform::make(1.f, 0.f, 0.f, 1.f, -anchor.x, -anchor.y);
  AffineTransform toPosition = AffineTransform::make(1.f, 0.f, 0.f, 1.f, x, y);
  return toPosition * rotate * skew * scale * toAnchor;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each parent is multiplied on the left, lifting the result one level further up until the root
  // is reached.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

// The box is in the parent's space. A 100 by 50 node with a centred anchor, scale 2 and position
// (200, 100) spans (100, 50) to (300, 150).
Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(Rect(0.f, 0.f, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // Moves the origin from the lower-left corner to the anchor point, in unscaled node units.
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// ---- look

uint8_t Node::getDisplayedOpacity() const {
  float o = opacity_ / 255.f;
  // Climbing stops at the first ancestor that does not cascade, so opacities above it do not
  // count. Opacity 200 under a cascading parent of 128 gives 100.
  for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o *= p->opacity_ / 255.f;
  return static_cast<uint8_t>(std::lround(o * 255.f));
}

// ---- lifecycle

void Node::onEnter() {
  transitionFinished_ = false;
  // Set before the walk: a child added by a callback during it is missing from the copy and is
  // entered by addChild instead, so it enters once.
  running_ = true;
  resume();
  forEachChild(children_, [](Node* c) { c->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  forEachChild(children_, [](Node* c) {
    // The walk uses a copy, so a child that an earlier callback removed is still visited; it is no
    // longer running and is skipped.
    if (c->running_) c->onEnterTransitionDidFinish();
  });
}

void Node::onExitTransitionDidStart() {
  forEachChild(children_, [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
  pause();
  // Cleared before the children exit, so a child added by one of their callbacks is not entered.
  running_ = false;
  transitionFinished_ = false;
  forEachChild(children_, [](Node* c) { c->onExit(); });
}

// Removes actions and timers in the whole subtree; the children stay attached.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  forEachChild(children_, [](Node* c) { c->cleanup(); });
}

void Node::pause() {
  scheduler()->pauseTarget(this);
  actionManager()->pauseTarget(this);
}

void Node::resume() {
  scheduler()->resumeTarget(this);
  actionManager()->resumeTarget(this);
}

// ---- actions

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // On a node that is not running the action is added paused, and onEnter starts it through
  // resume.
  actionManager()->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  actionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
  actionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
  actionManager()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
  actionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
  return actionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
  return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- timers

void Node::schedule(SchedulerFunc fn, float interval, const std::string& key) {
  // Timers follow the same rule as actions: they are added paused until the node enters.
  scheduler()->schedule(std::move(fn), this, interval, !running_, key);
}

void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key) {
  scheduler()->schedule(std::move(fn), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
  scheduler()->scheduleOnce(std::move(fn), this, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
  scheduler()->unschedule(key, this);
}
void Node::unscheduleAllCallbacks() {
  scheduler()->unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
  // The cast fits the scheduler's non-const target parameter; the node serves to identify the
  // timer's owner.
  return scheduler()->isScheduled(key, const_cast<Node*>(this));
}

}  // namespace engine
