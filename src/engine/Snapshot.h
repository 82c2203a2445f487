#pragma once
// Pictures and text trees of a scene, for tests and the host. Each node class draws itself
// through Node::appendSnapshot (colour layers fill, sprites draw a box of their picture's
// size, labels write their lines, progress timers their ring or bar); the walk below visits
// the visible nodes in drawing order. No picture file is read: pictures are drawn from
// their sizes.
#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/NodeTransform.h"
#include "engine/Types.h"

namespace engine {

class Node;

// How a picture whose name the engine cannot read (a card, a card back) is drawn: the host
// knows its game's picture names and installs a look that fills this in.
struct PictureFace {
  enum class Kind { FACE, BACK };
  Kind kind = Kind::FACE;
  // FACE: the lines of the picture's visible corner (the top left), in `ink`: a card's rank
  // over its suit.
  std::vector<std::string> corner;
  Color3B ink;
};
// True, with `face` filled in, for a picture it draws; false leaves the plain box.
using PictureLook = std::function<bool(const std::string& pictureName, PictureFace& face)>;

// A block of text laid out by the engine's text metrics (TextMetrics.h).
struct TextBlock {
  std::vector<std::string> lines;
  float fontSize = 12.f;
  TextHAlignment hAlignment = TextHAlignment::CENTER;
  TextVAlignment vAlignment = TextVAlignment::CENTER;
  Color3B color;
};

class SnapshotWriter {
 public:
  enum class PictureState { NORMAL, PRESSED, DISABLED };

  // The picture covers the design area (width x height, y up).
  SnapshotWriter(float width, float height);

  // The process-wide picture look (none by default); an empty function removes it.
  static void setPictureLook(PictureLook look);

  // Fills the node's content rectangle.
  void fillRect(const Node* node, const Color4B& color);
  // A picture of the node's content size: the look's card face or back, else a box in the
  // node's tint with the picture's name written small (at a fixed size on screen) in its
  // corner, unless the picture shows text of its own (a visible label under the node).
  // Pressed darkens the tint, disabled greys it.
  void picture(const Node* node, const std::string& name, PictureState state = PictureState::NORMAL);
  // An outlined box with `label` in it (a stand-in for content that is not drawn).
  void frameBox(const Node* node, const std::string& label);
  // Text lines in the node's content rectangle, aligned and spaced as the engine measures
  // them, in a sans font.
  void textBlock(const Node* node, const TextBlock& block);
  // One line centred in the node's content rectangle.
  void text(const Node* node, const std::string& text, float fontSize, const Color3B& color);
  // A filled polygon in the node's space.
  void polygon(const Node* node, const std::vector<Vec2>& points, const Color4F& fill);
  // A progress ring (radial) or bar outline in the node's content rectangle with `percent`
  // of it drawn in `color`, and the percentage written small beside it.
  void progress(const Node* node, bool radial, const Rect& shownBar, float percent, bool reverse,
                const Color3B& color);

  // The whole SVG document.
  std::string finish() const;

 private:
  std::string transformOf(const Node* node) const;
  std::string opacityOf(const Node* node) const;
  // The node's scale on screen along x and y.
  Vec2 screenScale(const Node* node) const;
  // Small text at a fixed size on screen, its top left at (x, y) of the node's space.
  std::string smallText(const Node* node, float x, float y, const std::string& text, float maxScreenWidth,
                        const char* fill) const;

  float width_;
  float height_;
  std::string body_;
  // Where picture names were written, in design space: the next name on a corner moves down.
  std::vector<Vec2> nameCorners_;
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
