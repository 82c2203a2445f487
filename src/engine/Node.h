#pragma once
// The scene graph's element. A node has a transform relative to its parent (position,
// anchor, scale, rotation, skew), a content size, a look (visible, opacity, colour),
// children ordered by (local z, order of arrival), and a lifecycle driven by the director:
// onEnter / onEnterTransitionDidFinish when it joins a running scene, onExitTransitionDidStart
// / onExit when it leaves, and cleanup() when it is removed for good (stops its actions and
// timers). A node's timers and actions run only while it is running.
//
// Ownership: create() returns an autoreleased node; addChild retains, removal releases.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/NodeTransform.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"

namespace engine {

class Action;
class SnapshotWriter;
class Touch;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  ~Node() override;

  // Snapshot and debugging: the class name shown in scene trees.
  virtual const char* typeName() const { return "Node"; }
  // Text that a scene tree shows and that test lookups by text match ("" for plain nodes).
  virtual std::string getSnapshotText() const { return std::string(); }
  // Draws this node (not its children) into a snapshot picture. Plain nodes draw nothing.
  virtual void appendSnapshot(SnapshotWriter& writer) const;

  // ---- children
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  // First child with the tag (or name), in drawing order; null when none.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Children in drawing order: ascending local z, equal z in order of arrival.
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  void reorderChild(Node* child, int localZOrder);
  // Children are kept sorted at all times; this re-sorts after outside changes.
  void sortAllChildren();

  // ---- identity
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }
  // The user object is retained while set.
  Ref* getUserObject() const { return userObject_; }
  void setUserObject(Ref* object);

  // ---- z-order
  int getLocalZOrder() const { return localZOrder_; }
  // Changing z re-sorts the parent's children; the node goes last among its new equals.
  void setLocalZOrder(int z);
  uint64_t getOrderOfArrival() const { return orderOfArrival_; }

  // ---- transform
  const Vec2& getPosition() const { return position_; }
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  void setNormalizedPosition(const Vec2& fraction);

  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  virtual void setAnchorPoint(const Vec2& anchor);
  Vec2 getAnchorPointInPoints() const;
  // When set, the position places the node's lower-left corner instead of its anchor.
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

  // getScale() is meaningful when both scales are equal; it returns scaleX.
  float getScale() const { return scaleX_; }
  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);

  // Degrees, clockwise.
  float getRotation() const { return rotation_; }
  virtual void setRotation(float degrees);
  // Degrees.
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);

  const Size& getContentSize() const { return contentSize_; }
  virtual void setContentSize(const Size& size);

  // Node space -> parent space.
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
  // Node space -> world (the root's space: design coordinates for a scene at the origin).
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
  // The axis-aligned box of the transformed content rectangle, in the parent's space.
  Rect getBoundingBox() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, measured from the anchor point instead of the lower-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

  // ---- look
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  uint8_t getOpacity() const { return opacity_; }
  // The opacity that applies after cascading (equal to getOpacity() unless cascading is on).
  uint8_t getDisplayedOpacity() const;
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  // When on, children are drawn with their opacity multiplied by this node's.
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  // The colour of this node only: it never cascades to children.
  const Color3B& getColor() const { return color_; }
  virtual void setColor(const Color3B& color) { color_ = color; }

  // ---- lifecycle
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops the actions and timers of this node and its children.
  virtual void cleanup();
  bool isRunning() const { return running_; }
  // True once the entry of the scene this node joined has finished.
  bool isTransitionFinished() const { return transitionFinished_; }

  // ---- actions (through the director's action manager)
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // ---- timers (through the director's scheduler, this node as target)
  // Scheduling a key again replaces the timer. Timers are paused while the node is not running.
  void schedule(SchedulerFunc fn, float interval, const std::string& key);
  void schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key);
  void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // Pause and resume this node's timers and actions (the lifecycle calls these).
  virtual void pause();
  virtual void resume();

  // Prefer create(): a node made with new starts with one reference its maker owns.
  Node();

  // Creates, initialises and autoreleases a T (a node class with a public default
  // constructor); null when init fails. Subclasses write `return createNode<MyNode>();`.
  template <typename T>
  static T* createNode() {
    T* node = new T();
    if (!static_cast<Node*>(node)->init()) {
      delete node;
      return nullptr;
    }
    node->autorelease();
    return node;
  }

 protected:
  // Called once by createNode(); false makes create() return null.
  virtual bool init() { return true; }

 private:
  void insertChild(Node* child, int localZOrder);
  void detachChild(Node* child, size_t index, bool cleanup);
  static uint64_t nextOrderOfArrival();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // retained, sorted by (localZOrder_, orderOfArrival_)

  int tag_ = INVALID_TAG;
  std::string name_;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;

  int localZOrder_ = 0;
  uint64_t orderOfArrival_ = 0;

  Vec2 position_;
  Vec2 anchorPoint_;
  bool ignoreAnchorPointForPosition_ = false;
  float scaleX_ = 1.f;
  float scaleY_ = 1.f;
  float rotation_ = 0.f;
  float skewX_ = 0.f;
  float skewY_ = 0.f;
  Size contentSize_;

  bool visible_ = true;
  uint8_t opacity_ = 255;
  bool cascadeOpacity_ = false;
  Color3B color_ = Color3B::white();

  bool running_ = false;
  bool transitionFinished_ = false;
};

}  // namespace engine
