#pragma once
// Pictures and text trees of a scene, for tests and the host. Each node class draws itself
// through Node::appendSnapshot (colour layers fill, sprites draw a labelled box, labels
// write their text); the walk below visits the visible nodes in drawing order.
#include <string>
#include <vector>

#include "engine/NodeTransform.h"
#include "engine/Types.h"

namespace engine {

class Node;

class SnapshotWriter {
 public:
  // The picture covers the design area (width x height, y up).
  SnapshotWriter(float width, float height);

  // Fills the node's content rectangle.
  void fillRect(const Node* node, const Color4B& color);
  // Outlines the node's content rectangle and writes `label` in it (a sprite's frame name).
  void frameBox(const Node* node, const std::string& label);
  // Text centred in the node's content rectangle.
  void text(const Node* node, const std::string& text, float fontSize, const Color3B& color);
  // A filled polygon in the node's space.
  void polygon(const Node* node, const std::vector<Vec2>& points, const Color4F& fill);

  // The whole SVG document.
  std::string finish() const;

 private:
  std::string transformOf(const Node* node) const;
  std::string opacityOf(const Node* node) const;

  float width_;
  float height_;
  std::string body_;
};

// The visible scene as an SVG document at the design resolution.
std::string renderSvg(Node* root);
// Writes renderSvg(root) to `path`; false when the file cannot be written.
bool writeSvg(Node* root, const std::string& path);
// The tree under root, one node a line, indented by depth:
//   Type "name" tag=1 z=2 pos=(x,y) size=(w,h) hidden text="..."
// (name, tag, z, hidden and text only when set).
std::string describeTree(const Node* root);

}  // namespace engine
