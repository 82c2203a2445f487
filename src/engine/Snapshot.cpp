#include "engine/Snapshot.h"

#include <cstdio>
#include <fstream>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Transition.h"

namespace engine {
namespace {

std::string escapeXml(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string escapeQuoted(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out;
}

std::string rgb(uint8_t r, uint8_t g, uint8_t b) { return formatString("rgb(%u,%u,%u)", r, g, b); }

void drawTree(const Node* node, SnapshotWriter& writer) {
  if (!node->isVisible()) return;
  const auto& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) drawTree(children[i], writer);
  node->appendSnapshot(writer);
  for (; i < children.size(); ++i) drawTree(children[i], writer);
}

void describe(const Node* node, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += node->typeName();
  if (!node->getName().empty()) out += " \"" + escapeQuoted(node->getName()) + "\"";
  if (node->getTag() != Node::INVALID_TAG) out += formatString(" tag=%d", node->getTag());
  if (node->getLocalZOrder() != 0) out += formatString(" z=%d", node->getLocalZOrder());
  out += formatString(" pos=(%g,%g) size=(%g,%g)", node->getPositionX(), node->getPositionY(),
                      node->getContentSize().width, node->getContentSize().height);
  if (!node->isVisible()) out += " hidden";
  std::string text = node->getSnapshotText();
  if (!text.empty()) out += " text=\"" + escapeQuoted(text) + "\"";
  out += '\n';
  if (auto* t = dynamic_cast<const TransitionScene*>(node)) {
    if (Scene* shown = t->getShownScene()) describe(shown, depth + 1, out);
    return;
  }
  for (const Node* child : node->getChildren()) describe(child, depth + 1, out);
}

}  // namespace

SnapshotWriter::SnapshotWriter(float width, float height) : width_(width), height_(height) {}

std::string SnapshotWriter::transformOf(const Node* node) const {
  // SVG's y axis points down: flip the design space.
  AffineTransform flip = AffineTransform::make(1.f, 0.f, 0.f, -1.f, 0.f, height_);
  AffineTransform t = flip * node->getNodeToWorldTransform();
  return formatString("matrix(%g %g %g %g %g %g)", t.a, t.b, t.c, t.d, t.tx, t.ty);
}

std::string SnapshotWriter::opacityOf(const Node* node) const {
  return formatString("%g", node->getDisplayedOpacity() / 255.0);
}

void SnapshotWriter::fillRect(const Node* node, const Color4B& color) {
  const Size& s = node->getContentSize();
  body_ += formatString("<rect transform=\"%s\" width=\"%g\" height=\"%g\" fill=\"%s\" fill-opacity=\"%g\"/>\n",
                        transformOf(node).c_str(), s.width, s.height, rgb(color.r, color.g, color.b).c_str(),
                        color.a / 255.0);
}

void SnapshotWriter::frameBox(const Node* node, const std::string& label) {
  const Size& s = node->getContentSize();
  const Color3B& c = node->getColor();
  std::string t = transformOf(node);
  body_ += formatString(
      "<g transform=\"%s\" opacity=\"%s\"><rect width=\"%g\" height=\"%g\" fill=\"%s\" fill-opacity=\"0.25\" "
      "stroke=\"#444\" stroke-width=\"1\"/>",
      t.c_str(), opacityOf(node).c_str(), s.width, s.height, rgb(c.r, c.g, c.b).c_str());
  body_ += formatString(
      "<text transform=\"translate(%g %g) scale(1 -1)\" font-size=\"12\" text-anchor=\"middle\" "
      "dominant-baseline=\"middle\" fill=\"#222\">%s</text></g>\n",
      s.width / 2.f, s.height / 2.f, escapeXml(label).c_str());
}

void SnapshotWriter::text(const Node* node, const std::string& text, float fontSize, const Color3B& color) {
  const Size& s = node->getContentSize();
  body_ += formatString(
      "<text transform=\"%s translate(%g %g) scale(1 -1)\" font-size=\"%g\" text-anchor=\"middle\" "
      "dominant-baseline=\"middle\" fill=\"%s\" opacity=\"%s\">%s</text>\n",
      transformOf(node).c_str(), s.width / 2.f, s.height / 2.f, fontSize, rgb(color.r, color.g, color.b).c_str(),
      opacityOf(node).c_str(), escapeXml(text).c_str());
}

void SnapshotWriter::polygon(const Node* node, const std::vector<Vec2>& points, const Color4F& fill) {
  std::string pts;
  for (const Vec2& p : points) pts += formatString("%g,%g ", p.x, p.y);
  auto channel = [](float v) { return static_cast<uint8_t>(std::min(1.f, std::max(0.f, v)) * 255.f); };
  body_ += formatString("<polygon transform=\"%s\" points=\"%s\" fill=\"%s\" fill-opacity=\"%g\"/>\n",
                        transformOf(node).c_str(), pts.c_str(),
                        rgb(channel(fill.r), channel(fill.g), channel(fill.b)).c_str(), fill.a);
}

std::string SnapshotWriter::finish() const {
  std::string out = formatString(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">\n"
      "<rect width=\"%g\" height=\"%g\" fill=\"#303030\"/>\n",
      width_, height_, width_, height_, width_, height_);
  out += body_;
  out += "</svg>\n";
  return out;
}

std::string renderSvg(Node* root) {
  Size win = Director::getInstance()->getWinSize();
  if (root && (win.width <= 0.f || win.height <= 0.f)) win = root->getContentSize();
  SnapshotWriter writer(win.width, win.height);
  if (auto* t = dynamic_cast<TransitionScene*>(root)) {
    if (Scene* shown = t->getShownScene()) drawTree(shown, writer);
    t->appendSnapshot(writer);
  } else if (root) {
    drawTree(root, writer);
  }
  return writer.finish();
}

bool writeSvg(Node* root, const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    logv(LogLevel::Error, "engine", "writeSvg - cannot write %s", path.c_str());
    return false;
  }
  file << renderSvg(root);
  return static_cast<bool>(file);
}

std::string describeTree(const Node* root) {
  std::string out;
  if (root) describe(root, 0, out);
  return out;
}

}  // namespace engine
