/*
 * Keeps the pages in an ordered list and shows one by shifting the inner container left by whole
 * view widths. Adding, removing or resizing ends in layoutPages(), which places the pages again
 * and calls showPage() without notifying; only scrollToPage() and a touch release can run the
 * call-back. Between calls, currentPage_ is -1 when pages_ is empty and a valid index otherwise.
 */
#include "engine/PageView.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine {
namespace ui {

PageView* PageView::create() {
  return createNode<PageView>();
}

bool PageView::init() {
  if (!ScrollView::init()) return false;
  setDirection(Direction::HORIZONTAL);
  return true;
}

void PageView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  layoutPages();
}

Node* PageView::getItem(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= pages_.size()) return nullptr;
  return pages_[static_cast<size_t>(index)];
}

void PageView::addPage(Node* page) {
  insertPage(page, static_cast<int>(pages_.size()));
}

void PageView::insertPage(Node* page, int index) {
  if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  // A negative index becomes 0 before the cast, which would otherwise turn it into a huge size_t.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), pages_.size());
  addChild(page);
  pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(at), page);
  // The page in view stays in view.
  if (currentPage_ < 0) {
    currentPage_ = 0;
  } else if (static_cast<int>(at) <= currentPage_) {
    // With page 1 in view, an insert at 1 pushes it to 2 and the index follows; an insert at 2
    // changes nothing.
    ++currentPage_;
  }
  layoutPages();
}

void PageView::removePage(Node* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  int index = static_cast<int>(it - pages_.begin());
  // pages_ holds plain pointers, so the entry must be gone before layoutPages() runs:
  // removeChild() may destroy the page.
  pages_.erase(it);
  removeChild(page, true);
  // Of three pages with 2 in view, removing page 0 gives 1, the same page; removing page 2 also
  // gives 1, the new last page.
  if (index < currentPage_ || currentPage_ >= static_cast<int>(pages_.size())) --currentPage_;
  if (pages_.empty()) currentPage_ = -1;
  layoutPages();
}

void PageView::removePageAtIndex(int index) {
  if (Node* page = getItem(index)) removePage(page);
}

void PageView::removeAllPages() {
  while (!pages_.empty()) removePage(pages_.back());
}

void PageView::layoutPages() {
  const Size& view = getContentSize();
  for (size_t i = 0; i < pages_.size(); ++i) {
    Node* page = pages_[i];
    // Pages sit by their lower-left corner, whatever their anchor.
    Vec2 anchor = page->getAnchorPointInPoints();
    page->setPosition(Vec2(static_cast<float>(i) * view.width + anchor.x * page->getScaleX(),
                           anchor.y * page->getScaleY()));
  }
  setInnerContainerSize(Size(static_cast<float>(pages_.size()) * view.width, view.height));
  if (currentPage_ >= 0) showPage(currentPage_, false);
}

void PageView::showPage(int index, bool notify) {
  if (pages_.empty()) return;
  const int clamped = std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
  const bool changed = clamped != currentPage_;
  currentPage_ = clamped;
  setInnerContainerPosition(Vec2(-static_cast<float>(clamped) * getContentSize().width, 0.f));
  if (notify && changed && pageCallback_) pageCallback_(this, EventType::TURNING);
}

void PageView::setCurrentPageIndex(int index) {
  showPage(index, false);
}

void PageView::scrollToPage(int index) {
  showPage(index, true);
}

void PageView::onTouchReleased(Touch* touch, bool dragged) {
  if (!dragged || pages_.empty()) return;
  const float dx = touch->getLocation().x - touch->getStartLocation().x;
  int target = currentPage_;
  // With three pages, a dx of -45 turns page 1 to 2; on page 2 it gives 3, clamped back to 2.
  // Exactly 30 points does not turn.
  if (dx < -kPageTurnThreshold) ++target;
  if (dx > kPageTurnThreshold) --target;
  target = std::clamp(target, 0, static_cast<int>(pages_.size()) - 1);
  // Springs back to the page (or settles on the next one).
  setInnerContainerPosition(Vec2(-static_cast<float>(target) * getContentSize().width, 0.f));
  if (target != currentPage_) {
    // Stored before the call-back runs, so that it reads the new index.
    currentPage_ = target;
    if (pageCallback_) pageCallback_(this, EventType::TURNING);
  }
}

}  // namespace ui
}  // namespace engine
