// Scroll, page, list and table views driven by touches through the harness.
#include "engine/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/ListView.h"
#include "engine/PageView.h"
#include "engine/TableView.h"
#include "support/EngineHarness.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::ui::ListView;
using engine::ui::PageView;
using engine::ui::ScrollView;
using engine::ui::TableView;
using engine::ui::TableViewCell;

// Runs a scene in the harness so that touches given in scene coordinates reach the views placed in
// it. With views at (100, 100), a touch at (150, 200) is at (50, 100) inside the view.
class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = engine::Scene::create();
    harness_.runScene(scene_);
  }
  // A view of `size` at (100, 100) in the scene.
  template <typename T>
  T* place(T* view, const Size& size) {
    // The size is set before the view enters the scene, and the tests fill the view afterwards, so
    // the layout must also follow later changes.
    view->setContentSize(size);
    view->setPosition(Vec2(100.f, 100.f));
    scene_->addChild(view);
    return view;
  }
  testsupport::EngineHarness harness_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(ViewsTest, ScrollViewChildrenGoIntoTheContainerWhichStartsAtTheTop) {
  ScrollView* view = place(ScrollView::create(), Size(200.f, 300.f));
  view->setInnerContainerSize(Size(200.f, 900.f));
  Node* child = Node::create();
  // The last argument is the tag, which getChildByTag and removeChildByTag look up in the
  // container.
  view->addChild(child, 0, 7);
  EXPECT_EQ(child->getParent(), view->getInnerContainer());
  EXPECT_EQ(view->getChildren(), (std::vector<Node*>{child}));
  EXPECT_EQ(view->getChildByTag(7), child);
  // The cast reaches the getChildren of Node, which lists the container as the view's real child;
  // the view's own getChildren lists what is inside the container.
  EXPECT_EQ(static_cast<Node*>(view)->getChildren(), (std::vector<Node*>{view->getInnerContainer()}));
  // Showing the top means that the container's upper edge meets the view's: 300 - 900 = -600.
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0.f, -600.f));
  // The container is never smaller than the view.
  view->setInnerContainerSize(Size(50.f, 50.f));
  EXPECT_EQ(view->getInnerContainerSize(), Size(200.f, 300.f));
  view->removeChildByTag(7);
  EXPECT_EQ(view->getChildrenCount(), 0u);
}

TEST_F(ViewsTest, ScrollViewJumpsAndClamps) {
  ScrollView* view = place(ScrollView::create(), Size(200.f, 300.f));
  view->setInnerContainerSize(Size(200.f, 900.f));
  view->jumpToBottom();
  // For this view y runs from -600 at the top to 0 at the bottom, so 50 percent below is -300.
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0.f, 0.f));
  view->jumpToPercentVertical(50.f);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0.f, -300.f));
  // Both axes are out of range: x has no room because container and view are equally wide, and y
  // may not exceed 0.
  view->setInnerContainerPosition(Vec2(-50.f, 100.f));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0.f, 0.f));
}

TEST_F(ViewsTest, ADragScrollsAlongTheDirectionAndATapDoesNot) {
  ScrollView* view = place(ScrollView::create(), Size(200.f, 300.f));
  view->setInnerContainerSize(Size(200.f, 900.f));
  // The finger moves by (30, 100) and the container follows only in y, from -600 to -500.
  harness_.drag(Vec2(150.f, 200.f), Vec2(180.f, 300.f));
  EXPECT_TRUE(view->wasDragged());
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0.f, -500.f));  // vertical only: x stays

  harness_.drag(Vec2(150.f, 200.f), Vec2(150.f, 208.f));  // within the threshold
  // The flag describes the latest touch, so a movement of 8 that stays within the threshold clears
  // what the first drag set.
  EXPECT_FALSE(view->wasDragged());
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0.f, -500.f));

  // Turning touch off stops drags only from moving the view; the position reached before stays.
  view->setTouchEnabled(false);
  harness_.drag(Vec2(150.f, 200.f), Vec2(150.f, 300.f));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0.f, -500.f));
}

TEST_F(ViewsTest, AScreenListenerBehindTheViewStillSeesTheTouchAndCanTellADrag) {
  ScrollView* view = place(ScrollView::create(), Size(200.f, 300.f));
  view->setDirection(ScrollView::Direction::HORIZONTAL);
  view->setInnerContainerSize(Size(800.f, 300.f));
  std::vector<bool> endedAsDrag;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  // The listener swallows touches and sits on the scene behind the view, so both get the touch
  // only if the view, which comes first, passes it on.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  // Reads the flag during the end of the touch, so the view must have it set by then and must not
  // clear it until a new touch begins.
  listener->onTouchEnded = [&](engine::Touch*, engine::Event*) { endedAsDrag.push_back(view->wasDragged()); };
  harness_.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene_);

  harness_.tap(Vec2(150.f, 150.f));
  harness_.drag(Vec2(250.f, 150.f), Vec2(150.f, 150.f));
  EXPECT_EQ(endedAsDrag, (std::vector<bool>{false, true}));
  // The finger went 100 to the left, and so did the container, from 0 to -100.
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-100.f, 0.f));
}

// Gives a plain node with a size; the list tests use it for their items too.
Node* makePage(const Size& size) {
  Node* page = Node::create();
  page->setContentSize(size);
  return page;
}

TEST_F(ViewsTest, PageViewInsertsAtAnIndexAndKeepsThePageInView) {
  PageView* pages = place(PageView::create(), Size(400.f, 300.f));
  Node* a = makePage(Size(400.f, 300.f));
  Node* b = makePage(Size(400.f, 300.f));
  Node* c = makePage(Size(400.f, 300.f));
  pages->addPage(a);
  pages->addPage(c);
  // Inserting between the others moves c on: the pages then start at x 0, 400 and 800, 1200 in
  // all.
  pages->insertPage(b, 1);
  EXPECT_EQ(pages->getItems(), (std::vector<Node*>{a, b, c}));
  EXPECT_EQ(b->getPosition(), Vec2(400.f, 0.f));
  EXPECT_EQ(pages->getInnerContainerSize(), Size(1200.f, 300.f));
  EXPECT_EQ(pages->getCurrentPageIndex(), 0);

  pages->setCurrentPageIndex(2);
  // A page put in front of the current one raises the index from 2 to 3 and shifts the container
  // to 3 * -400 = -1200, so c stays in view.
  pages->insertPage(makePage(Size(400.f, 300.f)), 0);
  EXPECT_EQ(pages->getCurrentPageIndex(), 3);
  EXPECT_EQ(pages->getItem(3), c);
  EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-1200.f, 0.f));
  // c is both the current and the last page, so the index falls back to the new last page, 2.
  pages->removePage(c);
  EXPECT_EQ(pages->getCurrentPageIndex(), 2);
  EXPECT_EQ(pages->getPageCount(), 3u);
}

TEST_F(ViewsTest, PageViewTurnsOnePageBySwipeAndCallsBack) {
  PageView* pages = place(PageView::create(), Size(400.f, 300.f));
  for (int i = 0; i < 3; ++i) pages->addPage(makePage(Size(400.f, 300.f)));
  std::vector<int> turned;
  // The callback reads the index from the view, so the index must already be updated when the
  // event is sent.
  pages->addEventListener(
      [&](engine::Ref*, PageView::EventType) { turned.push_back(pages->getCurrentPageIndex()); });

  // The swipe covers 300 of the page width of 400, and the view then settles on a whole page at
  // -400.
  harness_.drag(Vec2(450.f, 200.f), Vec2(150.f, 200.f));  // a long swipe still turns one page
  EXPECT_EQ(pages->getCurrentPageIndex(), 1);
  EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-400.f, 0.f));
  harness_.drag(Vec2(300.f, 200.f), Vec2(280.f, 200.f));  // a drag, but short of a turn: springs back
  EXPECT_EQ(pages->getCurrentPageIndex(), 1);
  EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-400.f, 0.f));
  harness_.drag(Vec2(150.f, 200.f), Vec2(250.f, 200.f));
  EXPECT_EQ(pages->getCurrentPageIndex(), 0);
  // A swipe past the first page changes no index and must send no event, which the list of turns
  // below confirms.
  harness_.drag(Vec2(150.f, 200.f), Vec2(250.f, 200.f));  // nothing before the first page
  EXPECT_EQ(pages->getCurrentPageIndex(), 0);
  pages->scrollToPage(2);
  pages->setCurrentPageIndex(1);  // silent
  // One entry for each real turn: the springback, the swipe before page 0 and setCurrentPageIndex
  // add nothing, while scrollToPage does.
  EXPECT_EQ(turned, (std::vector<int>{1, 0, 2}));
}

TEST_F(ViewsTest, ListViewStacksItemsFromTheTopWithTheMargin) {
  ListView* list = place(ListView::create(), Size(200.f, 100.f));
  list->setItemsMargin(10.f);
  Node* a = makePage(Size(200.f, 40.f));
  Node* b = makePage(Size(100.f, 50.f));
  // A centred anchor makes the position differ from the lower left corner, so the list has to
  // allow for the anchor when it places the item.
  b->setAnchorPoint(Vec2(0.5f, 0.5f));
  Node* c = makePage(Size(200.f, 30.f));
  list->pushBackCustomItem(a);
  list->pushBackCustomItem(c);
  list->insertCustomItem(b, 1);
  EXPECT_EQ(list->getItems(), (std::vector<Node*>{a, b, c}));
  // Heights 40 + 50 + 30 plus two margins of 10 give 140; there is no margin before the first or
  // after the last item.
  EXPECT_EQ(list->getInnerContainerSize(), Size(200.f, 140.f));
  EXPECT_EQ(a->getPosition(), Vec2(0.f, 100.f));
  // b's box runs from 40 to 90, a margin below a's bottom at 100, so its centre is at y 65 and,
  // 100 wide, at x 50.
  EXPECT_EQ(b->getPosition(), Vec2(50.f, 65.f));  // the box's top under a's, left-aligned
  EXPECT_EQ(c->getPosition(), Vec2(0.f, 0.f));
  list->removeItem(0);
  EXPECT_EQ(list->getIndex(c), 1);
  // The two items left need only 50 + 10 + 30 = 90, so the container is raised to the view's
  // height of 100.
  EXPECT_EQ(list->getInnerContainerSize(), Size(200.f, 100.f));
}

// A data source that counts the cells it had to make.
class Rows : public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
 public:
  explicit Rows(ssize_t count) : count(count) {}
  Size cellSizeForTable(TableView*) override { return Size(200.f, 50.f); }
  TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
    // Asks the table for a used cell first and creates one only when there is none, so made stays
    // low as long as the table returns its cells.
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
      cell = TableViewCell::create();
      ++made;
    }
    // Records each request, also those met from the pool, in the order in which the table makes
    // them.
    asked.push_back(idx);
    return cell;
  }
  ssize_t numberOfCellsInTableView(TableView*) override { return count; }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

  // Public so that a test can change the number of rows before calling reloadData.
  ssize_t count;
  int made = 0;
  std::vector<ssize_t> asked;
  std::vector<ssize_t> touched;
};

TEST_F(ViewsTest, TableViewFillsTopDownMakingOnlyTheCellsInView) {
  Rows rows(10);
  TableView* table = place(TableView::create(&rows, Size(200.f, 120.f)), Size(200.f, 120.f));
  table->setDelegate(&rows);
  // The view is 120 high and cells 50, so the third is cut off but still needed. Setting the same
  // size again in place must not ask for the cells twice.
  EXPECT_EQ(rows.asked, (std::vector<ssize_t>{0, 1, 2}));
  EXPECT_EQ(table->getInnerContainerSize(), Size(200.f, 500.f));
  // The container is 10 * 50 = 500 high and filled from the top, so cell i is at y 450 - 50 * i.
  EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0.f, 450.f));
  EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Vec2(0.f, 350.f));
  EXPECT_EQ(table->cellAtIndex(3), nullptr);

  // Cell 0 at the top of the view is at y 100 + (120 - 50) .. 220.
  harness_.tap(Vec2(150.f, 200.f));
  // Cell 1 covers scene heights 120 to 170, just below cell 0.
  harness_.tap(Vec2(150.f, 150.f));
  EXPECT_EQ(rows.touched, (std::vector<ssize_t>{0, 1}));
}

TEST_F(ViewsTest, TableViewReusesCellsOnScrollAndReload) {
  Rows rows(10);
  TableView* table = place(TableView::create(&rows, Size(200.f, 120.f)), Size(200.f, 120.f));
  EXPECT_EQ(rows.made, 3);
  // The view now shows container heights 200 to 320; cell 4, for example, spans 250 to 300.
  table->setInnerContainerPosition(Vec2(0.f, -200.f));  // cells 4 to 6 in view
  EXPECT_EQ(table->getCellsUsed().size(), 3u);
  EXPECT_NE(table->cellAtIndex(4), nullptr);
  // The cells that left the view must be back in the pool before new ones are asked for, or made
  // would go above 3.
  EXPECT_EQ(rows.made, 3);  // all taken from the pool
  rows.count = 2;
  table->reloadData();
  EXPECT_EQ(table->getCellsUsed().size(), 2u);
  // Two of the three existing cells are used again and the third waits in the pool.
  EXPECT_EQ(table->getPoolSize(), 1u);
  EXPECT_EQ(rows.made, 3);
  EXPECT_EQ(table->getInnerContainerSize(), Size(200.f, 120.f));
  // Two rows need 100, the container is raised to the view's 120, and the cells still start at the
  // top: 120 - 50 = 70.
  EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0.f, 70.f));
}

TEST_F(ViewsTest, TableViewBottomUpPutsCellZeroAtTheBottom) {
  Rows rows(10);
  TableView* table = place(TableView::create(&rows, Size(200.f, 120.f)), Size(200.f, 120.f));
  // The change takes effect at once, with no reloadData, and moves the view to the end where cell
  // 0 now lies.
  table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
  EXPECT_EQ(table->getInnerContainerPosition(), Vec2(0.f, 0.f));
  ASSERT_NE(table->cellAtIndex(0), nullptr);
  EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0.f, 0.f));
  EXPECT_EQ(table->cellAtIndex(2)->getPosition(), Vec2(0.f, 100.f));
  EXPECT_EQ(table->cellAtIndex(9), nullptr);
}

TEST_F(ViewsTest, TableViewDragIsNotATouchAndDisabledTouchDoesNothing) {
  Rows rows(10);
  TableView* table = place(TableView::create(&rows, Size(200.f, 120.f)), Size(200.f, 120.f));
  table->setDelegate(&rows);
  harness_.drag(Vec2(150.f, 150.f), Vec2(150.f, 200.f));
  EXPECT_TRUE(rows.touched.empty());
  // The table starts at 120 - 500 = -380 and follows the finger up by 50.
  EXPECT_EQ(table->getInnerContainerPosition(), Vec2(0.f, -330.f));
  table->setTouchEnabled(false);
  harness_.drag(Vec2(150.f, 150.f), Vec2(150.f, 200.f));
  // With touch off neither the drag nor this tap may reach the delegate or move the table.
  harness_.tap(Vec2(150.f, 150.f));
  EXPECT_EQ(table->getInnerContainerPosition(), Vec2(0.f, -330.f));
  EXPECT_TRUE(rows.touched.empty());
}

}  // namespace
