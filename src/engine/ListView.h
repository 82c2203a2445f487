#pragma once
// A vertical list: items stacked from the top of the container down, separated by the
// item margin, each placed by its bounding box (left-aligned, centred or right-aligned by
// the gravity). The container grows to fit the items (at least the view's height). The
// layout is redone at once after every change.
#include <vector>

#include "engine/ScrollView.h"

namespace engine {
namespace ui {

class ListView : public ScrollView {
 public:
  enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL };

  static ListView* create();
  const char* typeName() const override { return "ListView"; }

  void pushBackCustomItem(Node* item);
  // An index past the end appends.
  void insertCustomItem(Node* item, int index);
  void removeItem(int index);
  void removeLastItem() { removeItem(static_cast<int>(items_.size()) - 1); }
  void removeAllItems();
  const std::vector<Node*>& getItems() const { return items_; }
  Node* getItem(int index) const;
  // -1 when the node is not an item.
  int getIndex(const Node* item) const;

  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setGravity(Gravity gravity);
  Gravity getGravity() const { return gravity_; }

  // Lays the items out again (after an item changed its size).
  void doLayout();
  void forceDoLayout() { doLayout(); }
  void refreshView() { doLayout(); }

  void setContentSize(const Size& size) override;

  ListView() = default;

 private:
  std::vector<Node*> items_;  // children of the container, top first
  float margin_ = 0.f;
  Gravity gravity_ = Gravity::LEFT;
};

}  // namespace ui
}  // namespace engine
