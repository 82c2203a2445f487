/*
 * Answers touch questions for widgets by following parent links; nothing is stored between calls.
 */
#include "engine/UiTouch.h"

namespace engine {
namespace ui {

TouchInterceptor* findTouchInterceptor(const Node* node) {
  // The search starts at the parent, so a node that is itself an interceptor never finds itself.
  for (Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
    if (auto* interceptor = dynamic_cast<TouchInterceptor*>(p)) return interceptor;
  }
  return nullptr;
}

bool hitTest(const Node* node, const Vec2& worldPoint) {
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  const Size& size = node->getContentSize();
  Vec2 local = node->convertToNodeSpace(worldPoint);
  return Rect(0.f, 0.f, size.width, size.height).containsPoint(local);
}

}  // namespace ui
}  // namespace engine
