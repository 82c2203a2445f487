#pragma once
// A scrolling viewport: children added to it go into its inner container, which is at
// least as large as the view and moves inside it. The view's lower-left corner is the
// container's origin when scrolled fully to the left and bottom; a new container shows its
// top-left part.
//
// Touches: a touch that goes down on the view is tracked; once it moves more than
// kDragThreshold it is a drag, which moves the container with the finger (clamped to its
// bounds, along the scroll direction) and is not a tap: widgets inside cancel their press
// (see UiTouch.h). The view does not swallow, so a screen's own listener behind it still
// gets the touch and can ask wasDragged() when it ends.
//
// Headless: the timed scrolls (scrollTo...) move at once; bouncing, inertia, scroll bars
// and clipping are kept as settings.
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/UiTouch.h"

namespace engine {

class EventListenerTouchOneByOne;

namespace ui {

class ScrollView : public Node, public TouchInterceptor {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
  enum class BackGroundColorType { NONE, SOLID };
  enum class EventType { SCROLLING };
  using EventCallback = std::function<void(Ref*, EventType)>;

  static ScrollView* create();
  const char* typeName() const override { return "ScrollView"; }
  void appendSnapshot(SnapshotWriter& writer) const override;

  // Children go into the inner container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren() override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  // Through a ScrollView pointer, the children are the container's (the scene graph itself,
  // through Node, still sees the container as the view's one child).
  const std::vector<Node*>& getChildren() const { return container_->getChildren(); }
  size_t getChildrenCount() const { return container_->getChildrenCount(); }
  Node* getChildByTag(int tag) const { return container_->getChildByTag(tag); }
  Node* getChildByName(const std::string& name) const { return container_->getChildByName(name); }
  void removeChildByTag(int tag, bool cleanup = true) { container_->removeChildByTag(tag, cleanup); }

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }

  Node* getInnerContainer() const { return container_; }
  // At least the view's size in each direction.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  // Clamped so the container always covers the view.
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;
  void setContentSize(const Size& size) override;

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // 0 = top (left), 100 = bottom (right).
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  void scrollToTop(float, bool) { jumpToTop(); }
  void scrollToBottom(float, bool) { jumpToBottom(); }
  void scrollToLeft(float, bool) { jumpToLeft(); }
  void scrollToRight(float, bool) { jumpToRight(); }
  void scrollToPercentVertical(float percent, float, bool) { jumpToPercentVertical(percent); }
  void scrollToPercentHorizontal(float percent, float, bool) { jumpToPercentHorizontal(percent); }

  void setBackGroundColorType(BackGroundColorType type) { backGroundColorType_ = type; }
  BackGroundColorType getBackGroundColorType() const { return backGroundColorType_; }
  void setBackGroundColor(const Color3B& color) { backGroundColor_ = color; }
  const Color3B& getBackGroundColor() const { return backGroundColor_; }
  void setBackGroundColorOpacity(uint8_t opacity) { backGroundColorOpacity_ = opacity; }
  uint8_t getBackGroundColorOpacity() const { return backGroundColorOpacity_; }

  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  void setInertiaScrollEnabled(bool enabled) { inertiaScrollEnabled_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertiaScrollEnabled_; }
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }

  // When off, the view ignores touches (it neither scrolls nor reports taps).
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }

  void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  // A touch on the view is being followed and has become a drag.
  bool isDragging() const { return activeTouch_ != nullptr && dragged_; }
  // The current (or last) touch became a drag; cleared when the next touch goes down.
  bool wasDragged() const { return dragged_; }

  bool interceptTouch(TouchEventType type, Touch* touch) override;

  ScrollView() = default;

 protected:
  bool init() override;
  // The container's range of positions: from (view - container) to 0 on each axis.
  Vec2 clampContainerPosition(const Vec2& position) const;
  // Hooks for the views built on this one.
  virtual void onContainerMoved() {}
  // The touch went up; `dragged` tells a drag from a tap.
  virtual void onTouchReleased(Touch* touch, bool dragged);
  // Moves the container by a drag step (default: along the direction, clamped).
  virtual void onDrag(const Vec2& delta);

 private:
  bool beginTouch(Touch* touch);
  void moveTouch(Touch* touch);
  void endTouch(Touch* touch, bool cancelled);

  Node* container_ = nullptr;  // a child of the view
  EventListenerTouchOneByOne* listener_ = nullptr;
  Direction direction_ = Direction::VERTICAL;
  BackGroundColorType backGroundColorType_ = BackGroundColorType::NONE;
  Color3B backGroundColor_ = Color3B::white();
  uint8_t backGroundColorOpacity_ = 255;
  bool scrollBarEnabled_ = true;
  bool bounceEnabled_ = false;
  bool inertiaScrollEnabled_ = true;
  bool clippingEnabled_ = true;
  bool touchEnabled_ = true;
  EventCallback eventCallback_;

  Touch* activeTouch_ = nullptr;  // the touch being followed (not owned)
  bool dragged_ = false;
};

}  // namespace ui
}  // namespace engine
