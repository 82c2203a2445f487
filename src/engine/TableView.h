#pragma once
// A vertical table of cells made on demand by a data source. Only the cells that overlap
// the view exist; a cell that scrolls out (or every cell, on reloadData) goes to a pool
// that dequeueCell() hands out again, so the data source reuses cells instead of making new
// ones. The top-down fill order (the default) puts cell 0 at the top; bottom-up at the
// bottom. A tap (a touch that is not a drag) on a cell calls the delegate's tableCellTouched.
#include <cstddef>
#include <vector>

#include "engine/ScrollView.h"

namespace engine {
namespace ui {

class TableView;

class TableViewCell : public Node {
 public:
  static TableViewCell* create();
  const char* typeName() const override { return "TableViewCell"; }
  // The index the cell shows; -1 while it is in the pool.
  ssize_t getIdx() const { return idx_; }
  void setIdx(ssize_t idx) { idx_ = idx; }
  void reset() { idx_ = -1; }

  TableViewCell() = default;

 private:
  ssize_t idx_ = -1;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  // The size of every cell, unless tableCellSizeForIndex says otherwise.
  virtual Size cellSizeForTable(TableView*) { return Size(); }
  virtual Size tableCellSizeForIndex(TableView* table, ssize_t) { return cellSizeForTable(table); }
  virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
  virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public ScrollView {
 public:
  enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

  static TableView* create(TableViewDataSource* dataSource, const Size& size);
  ~TableView() override;
  const char* typeName() const override { return "TableView"; }

  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  TableViewDataSource* getDataSource() const { return dataSource_; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  TableViewDelegate* getDelegate() const { return delegate_; }
  void setVerticalFillOrder(VerticalFillOrder order);
  VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

  // Asks the data source again for everything and shows the start of the table.
  void reloadData();
  // A cell from the pool, or null when it is empty. The caller gets it autoreleased.
  TableViewCell* dequeueCell();
  // The live cell showing idx; null when that cell is not in view.
  TableViewCell* cellAtIndex(ssize_t idx) const;
  // Asks the data source for the cell of idx again, when it is in view.
  void updateCellAtIndex(ssize_t idx);
  // Live cells, in no particular order.
  const std::vector<TableViewCell*>& getCellsUsed() const { return used_; }
  size_t getPoolSize() const { return pool_.size(); }

  TableView() = default;

 protected:
  void onContainerMoved() override;
  void onTouchReleased(Touch* touch, bool dragged) override;

 private:
  // The rectangle of cell idx in the container's space.
  Rect cellRect(ssize_t idx) const;
  void recycle(TableViewCell* cell);
  void placeCell(ssize_t idx);
  void refreshCells();

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
  std::vector<float> offsets_;        // offsets_[i] = distance from the start to cell i; size n + 1
  std::vector<TableViewCell*> used_;  // children of the container
  std::vector<TableViewCell*> pool_;  // retained, not in the scene
  bool refreshing_ = false;
};

}  // namespace ui
}  // namespace engine
