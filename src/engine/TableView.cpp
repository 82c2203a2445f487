/*
 * Keeps live cells only for the rows that overlap the view. reloadData turns the data source's row
 * heights into running offsets, sizes the container from them and jumps to the start. refreshCells
 * then compares each row's rectangle with the visible part, recycles the cells that left and
 * places the missing ones; container moves run it again. A cell goes from used_ (held as a child
 * of the container) to pool_ (held by a retain) through recycle, and back through dequeueCell and
 * placeCell.
 */
#include "engine/TableView.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine {
namespace ui {

TableViewCell* TableViewCell::create() {
  return createNode<TableViewCell>();
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size) {
  TableView* table = createNode<TableView>();
  if (!table) return nullptr;
  table->setDirection(Direction::VERTICAL);
  table->setContentSize(size);
  table->dataSource_ = dataSource;
  table->reloadData();
  return table;
}

TableView::~TableView() {
  // Pooled cells have no parent; this gives back the reference that recycle took for each.
  for (TableViewCell* cell : pool_) cell->release();
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
  if (order == fillOrder_) return;
  fillOrder_ = order;
  reloadData();
}

// idx must be in range, because offsets_ is read at idx and idx + 1 unchecked. With heights 40 and
// 60 the offsets are 0, 40, 100: in a container 100 high, cell 1 gets y = 40 bottom-up and y = 100
// - 40 - 60 = 0 top-down.
Rect TableView::cellRect(ssize_t idx) const {
  const float start = offsets_[static_cast<size_t>(idx)];
  const float height = offsets_[static_cast<size_t>(idx) + 1] - start;
  const float width = getInnerContainerSize().width;
  if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return Rect(0.f, start, width, height);
  return Rect(0.f, getInnerContainerSize().height - start - height, width, height);
}

void TableView::recycle(TableViewCell* cell) {
  // Retained before removeChild, which drops the container's reference; this one becomes the
  // pool's.
  cell->retain();
  used_.erase(std::find(used_.begin(), used_.end(), cell));
  getInnerContainer()->removeChild(cell, true);
  cell->reset();
  pool_.push_back(cell);
}

TableViewCell* TableView::dequeueCell() {
  if (pool_.empty()) return nullptr;
  TableViewCell* cell = pool_.back();
  pool_.pop_back();
  // The pool's reference ends later, not at once, which gives the caller time to add the cell to a
  // parent.
  cell->autorelease();
  return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
  for (TableViewCell* cell : used_) {
    if (cell->getIdx() == idx) return cell;
  }
  return nullptr;
}

void TableView::placeCell(ssize_t idx) {
  TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
  // A null cell leaves the row empty; refreshCells asks again on its next run while the row is in
  // view.
  if (!cell) return;
  cell->setIdx(idx);
  cell->setAnchorPoint(Vec2(0.f, 0.f));
  cell->setPosition(cellRect(idx).origin);
  if (cell->getParent() != getInnerContainer()) {
    if (cell->getParent()) cell->removeFromParentAndCleanup(false);
    getInnerContainer()->addChild(cell);
  }
  // The data source may return a cell that is already live, so the search keeps used_ free of
  // duplicates.
  if (std::find(used_.begin(), used_.end(), cell) == used_.end()) used_.push_back(cell);
}

void TableView::reloadData() {
  while (!used_.empty()) recycle(used_.back());
  // Starting from a single 0 gives n + 1 entries for n cells, the last being the total height.
  offsets_.assign(1, 0.f);
  const ssize_t count = dataSource_ ? std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(this)) : 0;
  for (ssize_t i = 0; i < count; ++i) {
    offsets_.push_back(offsets_.back() + dataSource_->tableCellSizeForIndex(this, i).height);
  }
  setInnerContainerSize(Size(getContentSize().width, offsets_.back()));
  // The start of the table: the top for top-down, the bottom for bottom-up.
  refreshing_ = true;
  if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
    jumpToTop();
  } else {
    jumpToBottom();
  }
  refreshing_ = false;
  refreshCells();
}

void TableView::updateCellAtIndex(ssize_t idx) {
  // Recycled first, so that the data source can get this same cell back from dequeueCell.
  if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
  if (idx >= 0 && static_cast<size_t>(idx) + 1 < offsets_.size()) placeCell(idx);
}

void TableView::refreshCells() {
  if (!dataSource_ || refreshing_) return;
  // Blocks a nested run, which would change used_ while the loops below depend on it.
  refreshing_ = true;
  // The part of the container in view.
  const Vec2 position = getInnerContainerPosition();
  const Rect visible(-position.x, -position.y, getContentSize().width, getContentSize().height);
  auto inView = [&](ssize_t idx) {
    Rect r = cellRect(idx);
    // Strict comparisons: a row that only touches the edge of the view gets no cell, nor does one
    // of zero height.
    return r.size.height > 0.f && r.getMaxY() > visible.getMinY() && r.getMinY() < visible.getMaxY();
  };
  // Collected first because recycle erases from used_, which would break a loop over it.
  std::vector<TableViewCell*> leaving;
  for (TableViewCell* cell : used_) {
    if (!inView(cell->getIdx())) leaving.push_back(cell);
  }
  for (TableViewCell* cell : leaving) recycle(cell);
  const ssize_t count = static_cast<ssize_t>(offsets_.size()) - 1;
  for (ssize_t i = 0; i < count; ++i) {
    if (inView(i) && !cellAtIndex(i)) placeCell(i);
  }
  refreshing_ = false;
}

void TableView::onContainerMoved() {
  refreshCells();
}

void TableView::onTouchReleased(Touch* touch, bool dragged) {
  if (dragged || !delegate_) return;
  const Vec2 point = getInnerContainer()->convertToNodeSpace(touch->getLocation());
  for (TableViewCell* cell : used_) {
    if (cellRect(cell->getIdx()).containsPoint(point)) {
      delegate_->tableCellTouched(this, cell);
      // Returns at once, since the delegate may have reloaded the table and changed used_.
      return;
    }
  }
}

}  // namespace ui
}  // namespace engine
