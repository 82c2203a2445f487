#pragma once
// What the touchable widgets (buttons, scroll views and their kin) share.
//
// Drag or tap: a widget inside a scrolling container hands each phase of its touch to the
// nearest scrolling ancestor (a TouchInterceptor). Once that ancestor sees the finger move
// more than kDragThreshold from where it went down, the touch is a drag: the container
// scrolls, and the widget cancels its press (its call-back gets CANCELED, never ENDED).
#include "engine/Node.h"

namespace engine {

class Touch;

namespace ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// Where a widget's pictures come from: files through the search paths, or sprite frames.
enum class TextureResType { LOCAL, PLIST };

// Points a finger must move before a touch counts as a drag.
constexpr float kDragThreshold = 10.f;

class TouchInterceptor {
 public:
  virtual ~TouchInterceptor() = default;
  // A phase of a touch that a descendant widget claimed. True once the touch is a drag that
  // the container has taken over.
  virtual bool interceptTouch(TouchEventType type, Touch* touch) = 0;
};

// The nearest ancestor of `node` that intercepts touches; null when none.
TouchInterceptor* findTouchInterceptor(const Node* node);

// True when the world point lies in the node's bounding box and the node and its ancestors
// are visible.
bool hitTest(const Node* node, const Vec2& worldPoint);

}  // namespace ui
}  // namespace engine
