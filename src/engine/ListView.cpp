/*
 * Keeps an ordered item list beside the scroll container's children and derives every position
 * from it. Each change to the list, margin, gravity or view size ends in doLayout, which sizes the
 * container first and then places the items from the top down.
 */
#include "engine/ListView.h"

#include <algorithm>

namespace engine {
namespace ui {

ListView* ListView::create() {
  return createNode<ListView>();
}

void ListView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  doLayout();
}

Node* ListView::getItem(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

int ListView::getIndex(const Node* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListView::pushBackCustomItem(Node* item) {
  insertCustomItem(item, static_cast<int>(items_.size()));
}

void ListView::insertCustomItem(Node* item, int index) {
  if (!item || getIndex(item) >= 0) return;
  // Clamp before the cast, or a negative index would turn into a huge one and append. With three
  // items, -5 gives 0 and 9 gives 3.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), items_.size());
  addChild(item);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
  doLayout();
}

void ListView::removeItem(int index) {
  Node* item = getItem(index);
  if (!item) return;
  // Drop the entry first: removeChild may free the node, and the list must not keep a dangling
  // pointer.
  items_.erase(items_.begin() + index);
  removeChild(item, true);
  doLayout();
}

void ListView::removeAllItems() {
  for (Node* item : items_) removeChild(item, true);
  items_.clear();
  doLayout();
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  doLayout();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  doLayout();
}

void ListView::doLayout() {
  float total = 0.f;
  for (size_t i = 0; i < items_.size(); ++i) {
    total += items_[i]->getBoundingBox().size.height;
    if (i > 0) total += margin_;
  }
  setInnerContainerSize(Size(getContentSize().width, total));
  // Read the size back, since the container can be taller than the items.
  const Size& inner = getInnerContainerSize();
  float top = inner.height;
  for (Node* item : items_) {
    Rect box = item->getBoundingBox();
    // Move the item so that its box starts at the wanted corner.
    float left = 0.f;
    if (gravity_ == Gravity::CENTER_HORIZONTAL) left = (inner.width - box.size.width) / 2.f;
    if (gravity_ == Gravity::RIGHT) left = inner.width - box.size.width;
    // With an inner height of 100, a margin of 10 and heights 30 and 20, the boxes' lower edges
    // land at 70 and 40.
    Vec2 shift(left - box.getMinX(), (top - box.size.height) - box.getMinY());
    item->setPosition(item->getPosition() + shift);
    top -= box.size.height + margin_;
  }
}

}  // namespace ui
}  // namespace engine
