#pragma once
// The touchable nodes of a screen, popup or room in the order they were added, and the one
// under the finger. A pressed node turns grey and back to white when the finger leaves it,
// when the touch is cancelled and when it is lifted, unless it was added without tint
// (labels used as buttons, tabs); a node acts only when the finger is lifted over it.
// Hidden nodes, or nodes under a hidden parent, do not react. Each node is hit by its
// bounding box in its parent's space, so one list can hold nodes of different parents. The
// list keeps its nodes alive, so a node removed from the scene elsewhere is never a
// dangling entry.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace widgets {

class TouchList {
 public:
  void add(engine::Node* node, bool tintOnPress = true);
  void remove(engine::Node* node);
  void clear();
  // The nodes in the order they were added.
  std::vector<engine::Node*> nodes() const;
  bool contains(const engine::Node* node) const;

  // Began: releases a node still pressed, then presses the first node under the point
  // (world space). Returns it, or null when the touch hits none.
  engine::Node* press(const engine::Vec2& world);
  engine::Node* press(const engine::Touch* touch);
  // Moved: the pressed node is released once the finger leaves it.
  void move(const engine::Vec2& world);
  void move(const engine::Touch* touch);
  // Ended: releases the pressed node and returns it when the finger is still over it (the
  // node to act on), else null.
  engine::Node* lift(const engine::Vec2& world);
  engine::Node* lift(const engine::Touch* touch);
  // Cancelled: releases the pressed node.
  void cancel();
  engine::Node* pressed() const { return pressed_.get(); }

  // The first node under the point, or null.
  engine::Node* nodeAt(const engine::Vec2& world) const;
  // A screen whose touchable nodes depend on its state picks the node under the finger
  // itself (null: none); the list still tints, releases and holds the node it picked.
  void setPicker(std::function<engine::Node*(const engine::Vec2& world)> picker) {
    picker_ = std::move(picker);
  }
  static bool hits(const engine::Node* node, const engine::Vec2& world);

  // Gives the owner a swallowing touch listener that claims every touch, drives this list
  // and calls onClick with the node lifted over. While `accepting` says no, touches press
  // and run nothing. The list must live as long as the owner (a member of it).
  engine::EventListenerTouchOneByOne* listenOn(engine::Node* owner,
                                               std::function<void(engine::Node*)> onClick,
                                               std::function<bool()> accepting = nullptr);

 private:
  struct Entry {
    engine::RefPtr<engine::Node> node;
    bool tint = true;
  };
  const Entry* find(const engine::Node* node) const;
  void tint(engine::Node* node, const engine::Color3B& color) const;

  std::vector<Entry> entries_;
  engine::RefPtr<engine::Node> pressed_;
  std::function<engine::Node*(const engine::Vec2&)> picker_;
};

}  // namespace widgets
