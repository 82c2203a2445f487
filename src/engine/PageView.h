#pragma once
// Horizontal pages of the view's size side by side in the container; one shows at a time.
// A horizontal drag of more than kPageTurnThreshold points turns one page (left to the next,
// right to the previous); a shorter drag, or one past the first or last page, springs back.
// The page-turning call-back runs when a swipe or scrollToPage changes the page;
// setCurrentPageIndex jumps silently. Headless: turns happen at once.
#include <functional>
#include <vector>

#include "engine/ScrollView.h"

namespace engine {
namespace ui {

class PageView : public ScrollView {
 public:
  enum class EventType { TURNING };
  using PageCallback = std::function<void(Ref*, EventType)>;
  static constexpr float kPageTurnThreshold = 30.f;

  static PageView* create();
  const char* typeName() const override { return "PageView"; }

  void addPage(Node* page);
  // An index past the end appends.
  void insertPage(Node* page, int index);
  void removePage(Node* page);
  void removePageAtIndex(int index);
  void removeAllPages();
  const std::vector<Node*>& getItems() const { return pages_; }
  // Null when out of range.
  Node* getItem(int index) const;
  size_t getPageCount() const { return pages_.size(); }

  // Clamped into the pages; -1 while there are none.
  int getCurrentPageIndex() const { return currentPage_; }
  void setCurrentPageIndex(int index);
  void scrollToPage(int index);
  void scrollToPage(int index, float) { scrollToPage(index); }
  void scrollToItem(int index) { scrollToPage(index); }

  void addEventListener(PageCallback callback) { pageCallback_ = std::move(callback); }

  void setContentSize(const Size& size) override;

  PageView() = default;

 protected:
  bool init() override;
  void onTouchReleased(Touch* touch, bool dragged) override;

 private:
  void layoutPages();
  void showPage(int index, bool notify);

  std::vector<Node*> pages_;  // children of the container, in page order
  int currentPage_ = -1;
  PageCallback pageCallback_;
};

}  // namespace ui
}  // namespace engine
