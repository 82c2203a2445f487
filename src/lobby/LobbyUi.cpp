/*
 * Builds pictures and labels for the screens and turns raw touches into clicks on registered
 * nodes. The picture helpers try the packed frames first, then a loose file, then an empty sprite,
 * so callers use the result without a null check. TouchList holds plain node pointers and at most
 * one pressed node: a beginning touch goes to press(), a moving one to move() and an ending one to
 * lift(), and listenOn() ties these and cancel() to the engine's events. A node has to leave the
 * list before it is destroyed, since hit tests read every pointer still held.
 */
#include "lobby/LobbyUi.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/SpriteFrameCache.h"

namespace lobbyui {

engine::Sprite* sprite(const std::string& picture) {
  // Packed pictures are sprite frames; a loose file is the exception.
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  engine::Sprite* s = frames->hasSpriteFrame(picture) ? engine::Sprite::createWithSpriteFrameName(picture)
                                                      : engine::Sprite::create(picture);
  if (!s) s = engine::Sprite::create();
  // Named by its picture, so the host's scenarios and the tests can find it.
  if (s->getName().empty()) s->setName(picture);
  return s;
}

engine::ui::Scale9Sprite* scale9(const std::string& picture) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  engine::ui::Scale9Sprite* s = frames->hasSpriteFrame(picture)
                                    ? engine::ui::Scale9Sprite::createWithSpriteFrameName(picture)
                                    : engine::ui::Scale9Sprite::create(picture);
  if (!s) s = engine::ui::Scale9Sprite::create();
  if (s->getName().empty()) s->setName(picture);
  return s;
}

engine::Label* ttf(const std::string& text, float size, const engine::Color3B& color) {
  engine::Label* label = engine::Label::createWithTTF(text, FONT, size);
  label->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
  return label;
}

engine::Label* addCentredLabel(engine::Node* parent, const std::string& text, float size,
                               const engine::Vec2& fraction) {
  engine::Label* label = ttf(text, size);
  const engine::Size& box = parent->getContentSize();
  // The position is computed once from the parent's present size, so the parent needs its final
  // size first. In a 200 by 80 parent the default fraction gives (100, 40).
  label->setPosition(fraction.x * box.width, fraction.y * box.height);
  parent->addChild(label);
  return label;
}

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }
engine::Vec2 visibleOrigin() { return engine::Director::getInstance()->getVisibleOrigin(); }

engine::Rect worldBox(const engine::Node* node) {
  const engine::Size& size = node->getContentSize();
  engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
  engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
  // A mirrored node swaps its corners, so the minimum and the absolute difference keep the size
  // positive: corners (300, 50) and (100, 90) give origin (100, 50) and size 200 by 40.
  return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

void TouchList::add(engine::Node* node, bool tintOnPress) {
  // A second add of the same node changes nothing, not even its tint choice: the first call
  // decides.
  if (!node || contains(node)) return;
  nodes_.push_back(node);
  if (!tintOnPress) untinted_.push_back(node);
}

void TouchList::remove(engine::Node* node) {
  nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), node), nodes_.end());
  untinted_.erase(std::remove(untinted_.begin(), untinted_.end(), node), untinted_.end());
  if (pressed_ == node) pressed_ = nullptr;
}

void TouchList::clear() {
  nodes_.clear();
  untinted_.clear();
  pressed_ = nullptr;
}

bool TouchList::contains(const engine::Node* node) const {
  return std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
}

bool TouchList::hits(const engine::Node* node, const engine::Vec2& world) {
  // One hidden ancestor is enough to rule the node out, so the walk goes up to the root.
  for (const engine::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  // The bounding box is in the parent's space, so a node without a parent cannot be hit.
  if (!node->getParent()) return false;
  engine::Vec2 local = node->getParent()->convertToNodeSpace(world);
  return node->getBoundingBox().containsPoint(local);
}

void TouchList::tint(engine::Node* node, const engine::Color3B& color) const {
  if (std::find(untinted_.begin(), untinted_.end(), node) != untinted_.end()) return;
  GameUtils::applyColorEffect(node, color);
}

engine::Node* TouchList::press(const engine::Vec2& world) {
  cancel();
  // Where nodes overlap, the one added first wins, whatever is drawn on top.
  for (engine::Node* node : nodes_) {
    if (hits(node, world)) {
      pressed_ = node;
      tint(node, GREY);
      return node;
    }
  }
  return nullptr;
}

void TouchList::move(const engine::Vec2& world) {
  if (pressed_ && !hits(pressed_, world)) cancel();
}

engine::Node* TouchList::lift(const engine::Vec2& world) {
  engine::Node* node = pressed_;
  // cancel() clears pressed_, so the node is copied beforehand; the tint goes whether or not the
  // lift counts as a click.
  cancel();
  return node && hits(node, world) ? node : nullptr;
}

void TouchList::cancel() {
  if (pressed_) tint(pressed_, WHITE);
  pressed_ = nullptr;
}

void TouchList::listenOn(engine::Node* owner, std::function<void(engine::Node*)> onClick,
                         std::function<bool()> accepting) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The callbacks capture this, so the list must outlive the listener. Returning true even when
  // nothing was pressed claims the touch, which keeps it from listeners behind the owner.
  listener->onTouchBegan = [this, accepting](engine::Touch* touch, engine::Event*) {
    if (!accepting || accepting()) press(touch->getLocation());
    return true;
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { move(touch->getLocation()); };
  listener->onTouchEnded = [this, onClick, accepting](engine::Touch* touch, engine::Event*) {
    engine::Node* node = lift(touch->getLocation());
    // Asked again here because the answer may have changed while the finger was down.
    if (node && (!accepting || accepting())) onClick(node);
  };
  listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { cancel(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
}

}  // namespace lobbyui
