/*
 * Turns the began, moved and ended points of a touch into at most one click. press holds and tints
 * a node, move drops it when the finger strays, and lift returns it only if it is still held and
 * still hit, so a finger that leaves a node and comes back does not click it. Every release goes
 * through cancel, which restores the tint before it lets go of the node.
 */
#include "framework/widgets/TouchList.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "framework/widgets/WidgetStyle.h"

namespace widgets {

void TouchList::add(engine::Node* node, bool tintOnPress) {
  // A node already listed is left as it is, so adding it again changes neither its place nor its
  // tint setting.
  if (!node || contains(node)) return;
  entries_.push_back(Entry{engine::RefPtr<engine::Node>(node), tintOnPress});
}

void TouchList::remove(engine::Node* node) {
  // The release comes before the erase because tint looks up the entry. With the entry gone and no
  // picker set, a pressed node would stay grey.
  if (pressed_.get() == node) cancel();
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [node](const Entry& entry) { return entry.node.get() == node; }),
                 entries_.end());
}

void TouchList::clear() {
  cancel();
  entries_.clear();
}

std::vector<engine::Node*> TouchList::nodes() const {
  std::vector<engine::Node*> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back(entry.node.get());
  return out;
}

const TouchList::Entry* TouchList::find(const engine::Node* node) const {
  for (const Entry& entry : entries_) {
    if (entry.node.get() == node) return &entry;
  }
  return nullptr;
}

bool TouchList::contains(const engine::Node* node) const {
  return find(node) != nullptr;
}

bool TouchList::hits(const engine::Node* node, const engine::Vec2& world) {
  if (!node) return false;
  for (const engine::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  const engine::Node* parent = node->getParent();
  const engine::Vec2 local = parent ? parent->convertToNodeSpace(world) : world;
  return node->getBoundingBox().containsPoint(local);
}

// Where boxes overlap, the node added first wins, whichever is drawn on top.
engine::Node* TouchList::nodeAt(const engine::Vec2& world) const {
  for (const Entry& entry : entries_) {
    if (hits(entry.node.get(), world)) return entry.node.get();
  }
  return nullptr;
}

void TouchList::tint(engine::Node* node, const engine::Color3B& color) const {
  const Entry* entry = find(node);
  // A picked node outside the list is tinted like any button.
  if (entry ? entry->tint : picker_ != nullptr) GameUtils::applyColorEffect(node, color);
}

engine::Node* TouchList::press(const engine::Vec2& world) {
  cancel();
  engine::Node* node = picker_ ? picker_(world) : nodeAt(world);
  if (node) {
    pressed_ = node;
    tint(node, kPressedTint);
  }
  return node;
}

void TouchList::move(const engine::Vec2& world) {
  if (pressed_ && !hits(pressed_.get(), world)) cancel();
}

engine::Node* TouchList::lift(const engine::Vec2& world) {
  // cancel empties pressed_, so this copy is taken first to keep the node for the hit test.
  engine::RefPtr<engine::Node> node = pressed_;
  cancel();
  return node && hits(node.get(), world) ? node.get() : nullptr;
}

engine::Node* TouchList::press(const engine::Touch* touch) {
  return touch ? press(touch->getLocation()) : nullptr;
}
void TouchList::move(const engine::Touch* touch) {
  if (touch) move(touch->getLocation());
}
engine::Node* TouchList::lift(const engine::Touch* touch) {
  // Without a touch there is no point to test, so the press ends without a click.
  if (!touch) {
    cancel();
    return nullptr;
  }
  return lift(touch->getLocation());
}

void TouchList::cancel() {
  if (pressed_) tint(pressed_.get(), kReleasedTint);
  pressed_.reset();
}

engine::EventListenerTouchOneByOne* TouchList::listenOn(engine::Node* owner,
                                                        std::function<void(engine::Node*)> onClick,
                                                        std::function<bool()> accepting) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Returns true even when nothing was pressed or accepting refused. Together with swallowing,
  // this keeps the touch from reaching listeners of lower priority.
  listener->onTouchBegan = [this, accepting](engine::Touch* touch, engine::Event*) {
    if (!accepting || accepting()) press(touch);
    return true;
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { move(touch); };
  // accepting is asked again because the state may have changed while the finger was down. The
  // lift runs before that question, so the tint is restored even when the click is refused.
  listener->onTouchEnded = [this, onClick, accepting](engine::Touch* touch, engine::Event*) {
    engine::Node* node = lift(touch);
    if (node && (!accepting || accepting())) onClick(node);
  };
  listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { cancel(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                owner);
  return listener;
}

}  // namespace widgets
