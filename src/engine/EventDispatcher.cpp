/*
 * Registers event listeners and delivers custom events and touches to them in priority order.
 * Listeners are stored by listener id, in a fixed-priority list kept sorted and a scene-graph list
 * in registration order; collect merges the two into a retained snapshot for each dispatch.
 * Callbacks can therefore add or remove listeners during a dispatch, and canReceive or the claim
 * checks decide afresh before each call. A touch is offered to listeners when it begins, and its
 * later phases go only to those that claimed it. Retains and releases must stay paired: the
 * registry, each snapshot, each claim and the active-touch map hold their own references.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace engine {
namespace {

bool fixedBefore(const EventListener* a, const EventListener* b) {
  if (a->getFixedPriority() != b->getFixedPriority()) return a->getFixedPriority() < b->getFixedPriority();
  return false;  // equal priorities: upper_bound keeps registration order
}

// Drawing order: children with z < 0, then the node, then the other children.
void numberInDrawingOrder(const Node* node, std::unordered_map<const Node*, size_t>& order) {
  // Relies on children being sorted by z-order, since the first loop stops at the first child that
  // is not negative. A node with children at z -1 and z 1 is numbered: first child 0, node 1,
  // second child 2.
  const auto& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    numberInDrawingOrder(children[i], order);
  }
  order.emplace(node, order.size());
  for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order);
}

// A hidden ancestor hides the node, whatever its own flag says.
bool visibleWithAncestors(const Node* node) {
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

// Keeps the listeners of one dispatch alive until it ends.
struct RetainedList {
  // Filled from collect, which has already retained each entry, so the destructor only releases.
  // This also covers leaving the loop early.
  std::vector<EventListener*> items;
  ~RetainedList() {
    for (EventListener* l : items) l->release();
  }
};

}  // namespace

EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (!listener) return;
  // The sign of a fixed priority places a listener before or after the scene-graph ones, so zero
  // has no place in that order.
  if (fixedPriority == 0) {
    log("EventDispatcher::addEventListenerWithFixedPriority - priority 0 is for scene-graph listeners");
    return;
  }
  // A listener has room for one priority and one node; a second registration would overwrite what
  // removal needs to find it.
  if (listener->registered_) {
    log("EventDispatcher - listener registered twice");
    return;
  }
  listener->fixedPriority_ = fixedPriority;
  listener->node_ = nullptr;
  addListener(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  if (listener->registered_) {
    log("EventDispatcher - listener registered twice");
    return;
  }
  listener->fixedPriority_ = 0;
  listener->node_ = node;
  // Kept in step with removeEventListener, so that removeEventListenersForTarget can return at
  // once for nodes without listeners.
  ++nodeListenerCount_[node];
  addListener(listener);
}

void EventDispatcher::addListener(EventListener* listener) {
  listener->retain();
  listener->registered_ = true;
  // The rising number lets a running dispatch recognise registrations made after it began.
  listener->registrationOrder_ = ++registrations_;
  ListenerList& list = lists_[listener->listenerId_];
  if (listener->node_) {
    list.sceneGraph.push_back(listener);
  } else {
    // Inserts behind equal priorities: adding 1 to [-1, 1, 2] gives [-1, 1, new 1, 2].
    auto at = std::upper_bound(list.fixed.begin(), list.fixed.end(), listener, fixedBefore);
    list.fixed.insert(at, listener);
  }
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
  // Priority 1 runs after the scene-graph listeners of the same event name.
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  auto it = lists_.find(listener->listenerId_);
  if (it == lists_.end()) return;
  // node_ tells which list holds the listener, so it must not be cleared before this and the count
  // below are done.
  auto& vec = listener->node_ ? it->second.sceneGraph : it->second.fixed;
  auto pos = std::find(vec.begin(), vec.end(), listener);
  if (pos == vec.end()) return;
  vec.erase(pos);
  if (listener->node_) {
    auto count = nodeListenerCount_.find(listener->node_);
    if (count != nodeListenerCount_.end() && --count->second == 0) nodeListenerCount_.erase(count);
  }
  listener->registered_ = false;
  listener->node_ = nullptr;
  if (listener->type_ == EventListener::Type::TOUCH_ONE_BY_ONE) {
    // Dropped so that a listener registered again does not receive the rest of a touch from its
    // earlier registration.
    static_cast<EventListenerTouchOneByOne*>(listener)->dropAllClaims();
  }
  // May invalidate iterators into lists_, so the bulk removals below gather their listeners into a
  // separate vector first.
  if (it->second.fixed.empty() && it->second.sceneGraph.empty()) lists_.erase(it);
  // Comes last, since this may be the final reference and destroy the listener.
  listener->release();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  auto it = lists_.find(eventName);
  if (it == lists_.end()) return;
  std::vector<EventListener*> all(it->second.fixed);
  all.insert(all.end(), it->second.sceneGraph.begin(), it->second.sceneGraph.end());
  for (EventListener* l : all) {
    // Ids and event names share one map; the type check spares a touch listener whose id equals
    // the name.
    if (l->type_ == EventListener::Type::CUSTOM) removeEventListener(l);
  }
}

void EventDispatcher::removeEventListenersForTarget(Node* target) {
  if (nodeListenerCount_.find(target) == nodeListenerCount_.end()) return;
  std::vector<EventListener*> found;
  for (auto& entry : lists_) {
    for (EventListener* l : entry.second.sceneGraph) {
      if (l->node_ == target) found.push_back(l);
    }
  }
  for (EventListener* l : found) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> all;
  for (auto& entry : lists_) {
    all.insert(all.end(), entry.second.fixed.begin(), entry.second.fixed.end());
    all.insert(all.end(), entry.second.sceneGraph.begin(), entry.second.sceneGraph.end());
  }
  for (EventListener* l : all) removeEventListener(l);
  // Releases the map's reference to each touch still down; no cancel is sent for them.
  for (auto& entry : activeTouches_) entry.second->release();
  activeTouches_.clear();
}

size_t EventDispatcher::getListenerCount(const std::string& listenerId) const {
  auto it = lists_.find(listenerId);
  if (it == lists_.end()) return 0;
  return it->second.fixed.size() + it->second.sceneGraph.size();
}

// Builds the calling order: negative fixed priorities, scene-graph listeners from front to back,
// then positive ones. Each entry is returned with an extra reference that the caller must release,
// which RetainedList does.
std::vector<EventListener*> EventDispatcher::collect(const std::string& listenerId) const {
  std::vector<EventListener*> out;
  auto it = lists_.find(listenerId);
  if (it == lists_.end()) return out;
  const ListenerList& list = it->second;
  out.reserve(list.fixed.size() + list.sceneGraph.size());
  // The fixed list is sorted and holds no zero, so this point separates the negative priorities
  // from the positive ones.
  auto firstPositive = std::find_if(list.fixed.begin(), list.fixed.end(),
                                    [](const EventListener* l) { return l->fixedPriority_ > 0; });
  out.insert(out.end(), list.fixed.begin(), firstPositive);
  if (!list.sceneGraph.empty()) {
    // Front-most first. Nodes outside the running scene's tree come last.
    std::unordered_map<const Node*, size_t> order;
    // Without a running scene the map stays empty, every node ranks 0 and registration order
    // decides.
    if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawingOrder(scene, order);
    std::vector<std::pair<size_t, EventListener*>> ranked;
    ranked.reserve(list.sceneGraph.size());
    for (EventListener* l : list.sceneGraph) {
      auto found = order.find(l->node_);
      // The added 1 keeps the node drawn first, numbered 0, ahead of nodes outside the tree, which
      // get 0.
      size_t depth = found == order.end() ? 0 : found->second + 1;
      ranked.emplace_back(depth, l);
    }
    // Stable, so listeners on the same node keep their registration order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& r : ranked) out.push_back(r.second);
  }
  out.insert(out.end(), firstPositive, list.fixed.end());
  for (EventListener* l : out) l->retain();
  return out;
}

bool EventDispatcher::canReceive(const EventListener* listener, bool isTouch, uint64_t lastRegistration) {
  // Asked just before each call, because an earlier callback in the same dispatch may have removed
  // or disabled this listener.
  if (!listener->registered_ || !listener->enabled_) return false;
  // Registered again after the dispatch began (removed and re-added): it waits for the next.
  if (listener->registrationOrder_ > lastRegistration) return false;
  if (const Node* node = listener->node_) {
    if (!node->isRunning()) return false;
    // Visibility matters for touches alone; custom events still reach hidden nodes that are
    // running.
    if (isTouch && !visibleWithAncestors(node)) return false;
  }
  return true;
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!enabled_ || !event) return;
  if (event->getType() != Event::Type::CUSTOM) return;  // touches come through handleTouch
  // Taken before any callback runs: if it is 7, a listener re-added during the dispatch gets 8 or
  // more and is skipped.
  const uint64_t lastRegistration = registrations_;
  RetainedList listeners{collect(static_cast<EventCustom*>(event)->getEventName())};
  for (EventListener* l : listeners.items) {
    if (!canReceive(l, false, lastRegistration)) continue;
    event->setCurrentTarget(l->node_);
    l->onEvent(event);
    if (event->isStopped()) break;
  }
  // The event belongs to the caller and may be read after the dispatch, so no target is left
  // behind.
  event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  EventCustom event(eventName);
  event.setUserData(userData);
  dispatchEvent(&event);
}

// Turns raw touch input into phases of one Touch object per id. The map keeps the object from
// began to ended or cancelled, so listeners see the same pointer throughout.
void EventDispatcher::handleTouch(TouchPhase phase, int id, const Vec2& location) {
  if (!enabled_) return;
  Touch* touch = nullptr;
  if (phase == TouchPhase::Began) {
    // A new touch with the id of one that never ended: the old one is cancelled first.
    if (activeTouches_.count(id)) handleTouch(TouchPhase::Cancelled, id, activeTouches_[id]->getLocation());
    touch = new Touch(id, location);
    // The map takes over the reference from new; it is released when the touch finishes or
    // removeAllEventListeners runs.
    activeTouches_[id] = touch;
    dispatchTouch(EventTouch::EventCode::BEGAN, touch);
    return;
  }
  auto it = activeTouches_.find(id);
  if (it == activeTouches_.end()) return;  // moves of a touch that never began are dropped
  touch = it->second;
  // Moved before dispatching, so listeners read the new location, also for the last phase.
  touch->moveTo(location);
  if (phase == TouchPhase::Moved) {
    dispatchTouch(EventTouch::EventCode::MOVED, touch);
    return;
  }
  // Removed before the callbacks, so one that calls cancelAllTouches cannot finish this touch
  // twice. The map's reference is carried by the local pointer until the release below.
  activeTouches_.erase(it);
  dispatchTouch(phase == TouchPhase::Ended ? EventTouch::EventCode::ENDED : EventTouch::EventCode::CANCELLED,
                touch);
  touch->release();
}

void EventDispatcher::cancelAllTouches() {
  // Ids are copied because handleTouch erases from the map, and each is looked up again because a
  // callback may have finished other touches.
  std::vector<int> ids;
  for (auto& entry : activeTouches_) ids.push_back(entry.first);
  for (int id : ids) {
    auto it = activeTouches_.find(id);
    if (it != activeTouches_.end()) handleTouch(TouchPhase::Cancelled, id, it->second->getLocation());
  }
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
  // Holds the touch for the whole dispatch: a callback may call removeAllEventListeners, which
  // releases the map's reference.
  touch->retain();
  EventTouch event(code, touch);
  const uint64_t lastRegistration = registrations_;
  RetainedList listeners{collect(EventListenerTouchOneByOne::LISTENER_ID)};
  for (EventListener* base : listeners.items) {
    auto* l = static_cast<EventListenerTouchOneByOne*>(base);
    event.setCurrentTarget(l->node_);
    if (code == EventTouch::EventCode::BEGAN) {
      if (!canReceive(l, true, lastRegistration) || !l->onTouchBegan) continue;
      bool claimed = l->onTouchBegan(touch, &event);
      // A listener that removed itself in onTouchBegan gets no claim, as its claims were already
      // dropped on removal.
      if (claimed && l->registered_) {
        touch->retain();
        l->claimedTouches_.push_back(touch);
      }
      // Swallowing needs a claim. Since the front-most nodes come first, a button that claims and
      // swallows hides the touch from what lies behind it, and from positive fixed priorities.
      if ((claimed && l->swallowTouches_) || event.isStopped()) break;
      continue;
    }
    if (!l->hasClaimed(touch)) continue;
    // Visibility is left out here, so a node hidden in mid-touch still hears how the touch
    // finishes.
    bool deliver = l->registered_ && l->enabled_ && (!l->node_ || l->node_->isRunning());
    // Dropped before the callback and even when nothing is delivered, so a disabled or stopped
    // listener keeps no claim on a finished touch.
    if (code != EventTouch::EventCode::MOVED) l->dropClaim(touch);
    if (!deliver) continue;
    const auto& fn = code == EventTouch::EventCode::MOVED   ? l->onTouchMoved
                     : code == EventTouch::EventCode::ENDED ? l->onTouchEnded
                                                            : l->onTouchCancelled;
    if (fn) fn(touch, &event);
    if (event.isStopped()) break;
  }
  touch->release();
}

}  // namespace engine
