#include "engine/Snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TextMetrics.h"
#include "engine/Transition.h"

namespace engine {
namespace {

// The length of the well-formed UTF-8 character at s[pos], or 0 for a byte that starts none.
size_t wellFormedLength(const std::string& s, size_t pos) {
  const size_t length = text::codePointLength(s, pos);
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (length == 1) return lead < 0x80 ? 1 : 0;
  const auto second = static_cast<unsigned char>(s[pos + 1]);
  // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not characters.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
    return 0;
  return length;
}

// Text made safe for an SVG document: markup escaped, and the bytes XML cannot carry (control
// bytes, malformed UTF-8 from outside) shown as U+FFFD, so no text can spoil the picture.
std::string escapeXml(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) {
    const size_t length = wellFormedLength(s, pos);
    const char c = s[pos];
    if (length == 0 ||
        (length == 1 && static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
      out += "\xEF\xBF\xBD";
      ++pos;
      continue;
    }
    if (length > 1) {
      out.append(s, pos, length);
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
    pos += length;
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

std::string rgb(uint8_t r, uint8_t g, uint8_t b) {
  return formatString("rgb(%u,%u,%u)", r, g, b);
}

// A sans font about as wide as the engine's text measure (half the font size a character).
const char* const kSansFamily = "DejaVu Sans Condensed, Liberation Sans Narrow, Arial Narrow, sans-serif";
// Picture names and percentages: small and fixed on screen, whatever the node's scale.
constexpr float kSmallTextSize = 9.f;
constexpr float kSansAdvance = 0.55f;

// About how wide the sans font sets a line, in the font's em: a few widths by kind of
// letter are enough to bring the drawn text to the engine's measure within a few per cent.
float sansWidth(const std::string& line, float fontSize) {
  float em = 0.f;
  for (size_t i = 0; i < line.size();) {
    const size_t length = text::codePointLength(line, i);
    unsigned cp = static_cast<unsigned char>(line[i]);
    if (length == 2) cp = ((cp & 0x1Fu) << 6) | (line[i + 1] & 0x3Fu);
    if (length == 3) cp = ((cp & 0x0Fu) << 12) | ((line[i + 1] & 0x3Fu) << 6) | (line[i + 2] & 0x3Fu);
    if (length == 4) cp = 0x10000u;
    i += length;
    // Latin letters with marks: the capitals of Latin-1, and the even code points of the
    // Latin Extended and Vietnamese blocks, are capitals.
    const bool upperMarked = (cp >= 0xC0 && cp <= 0xDE) || (cp >= 0x100 && cp <= 0x17F && cp % 2 == 0) ||
                             (cp >= 0x1EA0 && cp <= 0x1EF9 && cp % 2 == 0) || cp == 0x1AF || cp == 0x1A0;
    if (cp >= 0x300 && cp <= 0x36F) continue;  // a combining mark sits on the letter before
    if (cp == ' ') {
      em += 0.29f;
    } else if (cp < 0x80 && cp != 0 && std::strchr("iljtfrI.,:;!|'", static_cast<int>(cp))) {
      em += 0.3f;
    } else if (cp == 'm' || cp == 'w' || cp == 'M' || cp == 'W') {
      em += 0.84f;
    } else if ((cp >= 'A' && cp <= 'Z') || upperMarked) {
      em += 0.66f;
    } else if (cp >= '0' && cp <= '9') {
      em += 0.57f;
    } else {
      em += 0.55f;
    }
  }
  return em * fontSize;
}

PictureLook& pictureLook() {
  static PictureLook look;
  return look;
}

// Whether a visible label under the node shows text (a button's title, a badge's count): a
// picture with text of its own does not need its name written on it.
bool showsText(const Node* node) {
  for (const Node* child : node->getChildren()) {
    if (!child->isVisible()) continue;
    if (dynamic_cast<const Label*>(child) && !child->getSnapshotText().empty()) return true;
    if (showsText(child)) return true;
  }
  return false;
}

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

void SnapshotWriter::setPictureLook(PictureLook look) {
  pictureLook() = std::move(look);
}

std::string SnapshotWriter::transformOf(const Node* node) const {
  // SVG's y axis points down: flip the design space.
  AffineTransform flip = AffineTransform::make(1.f, 0.f, 0.f, -1.f, 0.f, height_);
  AffineTransform t = flip * node->getNodeToWorldTransform();
  return formatString("matrix(%g %g %g %g %g %g)", t.a, t.b, t.c, t.d, t.tx, t.ty);
}

std::string SnapshotWriter::opacityOf(const Node* node) const {
  return formatString("%g", node->getDisplayedOpacity() / 255.0);
}

Vec2 SnapshotWriter::screenScale(const Node* node) const {
  const AffineTransform t = node->getNodeToWorldTransform();
  const float sx = std::sqrt(t.a * t.a + t.b * t.b), sy = std::sqrt(t.c * t.c + t.d * t.d);
  return Vec2(sx > 1e-4f ? sx : 1e-4f, sy > 1e-4f ? sy : 1e-4f);
}

std::string SnapshotWriter::smallText(const Node* node, float x, float y, const std::string& text,
                                      float maxScreenWidth, const char* fill) const {
  const int maxChars = static_cast<int>((maxScreenWidth - 4.f) / (kSmallTextSize * kSansAdvance));
  if (maxChars < 3 || text.empty()) return std::string();
  std::string shown = text;
  if (static_cast<int>(text::codePointCount(text)) > maxChars)
    shown = text::prefixCodePoints(text, maxChars - 1) + "…";
  const Vec2 scale = screenScale(node);
  return formatString(
      "<text transform=\"translate(%g %g) scale(%g %g)\" x=\"2\" y=\"%g\" font-family=\"%s\" "
      "font-size=\"%g\" "
      "fill=\"%s\">%s</text>",
      x, y, 1.f / scale.x, -1.f / scale.y, kSmallTextSize, kSansFamily, kSmallTextSize, fill,
      escapeXml(shown).c_str());
}

void SnapshotWriter::fillRect(const Node* node, const Color4B& color) {
  const Size& s = node->getContentSize();
  body_ += formatString(
      "<rect transform=\"%s\" width=\"%g\" height=\"%g\" fill=\"%s\" fill-opacity=\"%g\"/>\n",
      transformOf(node).c_str(), s.width, s.height, rgb(color.r, color.g, color.b).c_str(), color.a / 255.0);
}

void SnapshotWriter::picture(const Node* node, const std::string& name, PictureState state) {
  const Size& s = node->getContentSize();
  if (s.width <= 0.f || s.height <= 0.f) return;
  Color3B c = node->getColor();
  if (state == PictureState::PRESSED) c = Color3B(c.r * 55 / 100, c.g * 55 / 100, c.b * 55 / 100);
  if (state == PictureState::DISABLED) c = Color3B(110, 110, 110);
  const Vec2 scale = screenScale(node);
  std::string out = formatString(
      "<g transform=\"%s\" opacity=\"%s\">", transformOf(node).c_str(),
      formatString("%g", node->getDisplayedOpacity() / 255.0 * (state == PictureState::DISABLED ? 0.6 : 1.0))
          .c_str());
  PictureFace face;
  const PictureLook& look = pictureLook();
  if (look && look(name, face)) {
    // A card: rounded, the corner readable where the next card covers the rest.
    const float r = 0.07f * std::min(s.width, s.height);
    if (face.kind == PictureFace::Kind::BACK) {
      out += formatString(
          "<rect width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\" stroke=\"#f4f4f4\" stroke-width=\"1.5\" "
          "vector-effect=\"non-scaling-stroke\"/>"
          "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"none\" stroke=\"#9fc0ea\" "
          "stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>"
          "<path d=\"M%g %g L%g %g M%g %g L%g %g\" stroke=\"#9fc0ea\" stroke-width=\"1\" "
          "vector-effect=\"non-scaling-stroke\"/>",
          s.width, s.height, r, rgb(c.r * 29 / 255, c.g * 79 / 255, c.b * 145 / 255).c_str(), 0.1f * s.width,
          0.1f * s.width, 0.8f * s.width, s.height - 0.2f * s.width, r, 0.1f * s.width, 0.1f * s.width,
          0.9f * s.width, s.height - 0.1f * s.width, 0.9f * s.width, 0.1f * s.width, 0.1f * s.width,
          s.height - 0.1f * s.width);
    } else {
      // The tint greys a card the game marks so; the ink stays readable on it.
      auto paper = [](uint8_t v) { return static_cast<uint8_t>(100 + v * 155 / 255); };
      // Small enough that the corner stays inside the left half, which the next card leaves bare.
      const float corner = 0.23f * s.width;
      out += formatString(
          "<rect width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\" stroke=\"#222\" stroke-width=\"1\" "
          "vector-effect=\"non-scaling-stroke\"/>",
          s.width, s.height, r, rgb(paper(c.r), paper(c.g), paper(c.b)).c_str());
      out += formatString(
          "<g transform=\"translate(0 %g) scale(1 -1)\" font-family=\"%s\" font-size=\"%g\" "
          "font-weight=\"bold\" "
          "text-anchor=\"middle\" fill=\"%s\">",
          s.height, kSansFamily, corner, rgb(face.ink.r, face.ink.g, face.ink.b).c_str());
      for (size_t i = 0; i < face.corner.size(); ++i) {
        out += formatString("<text x=\"%g\" y=\"%g\">%s</text>", 0.2f * s.width,
                            0.04f * s.width + (0.85f + 0.95f * static_cast<float>(i)) * corner,
                            escapeXml(face.corner[i]).c_str());
      }
      out += "</g>";
    }
  } else {
    out += formatString(
        "<rect width=\"%g\" height=\"%g\" fill=\"%s\" fill-opacity=\"%s\" stroke=\"#444\" stroke-width=\"1\" "
        "vector-effect=\"non-scaling-stroke\"/>",
        s.width, s.height, rgb(c.r, c.g, c.b).c_str(), state == PictureState::PRESSED ? "0.6" : "0.25");
    // A backdrop covering the screen keeps its name to itself: its corner is every corner
    // button's corner.
    const bool backdrop = s.width * scale.x >= 0.95f * width_ && s.height * scale.y >= 0.95f * height_;
    if (!backdrop && !showsText(node) && s.height * scale.y >= kSmallTextSize + 2.f) {
      // Pictures stacked on one corner (a frame and the avatar in it) write their names on
      // lines of their own, as long as the picture is tall enough.
      const Vec2 corner = node->convertToWorldSpace(Vec2(0.f, s.height));
      float drop = 0.f;
      while (drop + 2.f * kSmallTextSize + 2.f <= s.height * scale.y &&
             std::any_of(nameCorners_.begin(), nameCorners_.end(), [&](const Vec2& used) {
               return std::fabs(used.x - corner.x) < 40.f &&
                      std::fabs(used.y - (corner.y - drop)) < kSmallTextSize;
             }))
        drop += kSmallTextSize + 1.f;
      nameCorners_.push_back(Vec2(corner.x, corner.y - drop));
      out += smallText(node, 0.f, s.height - drop / scale.y, name, s.width * scale.x, "#1a1a1a");
    }
  }
  body_ += out + "</g>\n";
}

void SnapshotWriter::frameBox(const Node* node, const std::string& label) {
  const Size& s = node->getContentSize();
  body_ += formatString(
      "<g transform=\"%s\" opacity=\"%s\"><rect width=\"%g\" height=\"%g\" fill=\"#ddd\" "
      "fill-opacity=\"0.25\" "
      "stroke=\"#444\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>%s</g>\n",
      transformOf(node).c_str(), opacityOf(node).c_str(), s.width, s.height,
      smallText(node, 0.f, s.height, label, s.width * screenScale(node).x, "#1a1a1a").c_str());
}

void SnapshotWriter::textBlock(const Node* node, const TextBlock& block) {
  if (block.lines.empty()) return;
  const Size& s = node->getContentSize();
  const float lineHeight = text::lineHeight(block.fontSize);
  const float blockHeight = lineHeight * static_cast<float>(block.lines.size());
  // The top of the first line, measured down from the top of the content rectangle.
  float top = 0.f;
  if (block.vAlignment == TextVAlignment::CENTER) top = (s.height - blockHeight) / 2.f;
  if (block.vAlignment == TextVAlignment::BOTTOM) top = s.height - blockHeight;
  float x = 0.f;
  const char* anchor = "start";
  if (block.hAlignment == TextHAlignment::CENTER) {
    x = s.width / 2.f;
    anchor = "middle";
  } else if (block.hAlignment == TextHAlignment::RIGHT) {
    x = s.width;
    anchor = "end";
  }
  std::string out = formatString(
      "<g transform=\"%s translate(0 %g) scale(1 -1)\" font-family=\"%s\" font-size=\"%g\" "
      "text-anchor=\"%s\" "
      "fill=\"%s\" opacity=\"%s\">",
      transformOf(node).c_str(), s.height, kSansFamily, block.fontSize, anchor,
      rgb(block.color.r, block.color.g, block.color.b).c_str(), opacityOf(node).c_str());
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const std::string& line = block.lines[i];
    if (line.empty()) continue;
    // The baseline sits where a sans font's capitals are centred on the line.
    const float baseline = top + (static_cast<float>(i) + 0.5f) * lineHeight + 0.36f * block.fontSize;
    // The line is squeezed or stretched to the width the engine measured: by textLength where
    // the viewer honours it, and by a scale from the font's estimated width where it does not.
    // Spaces are kept as written: a trailing one is part of the measured width (the next label
    // starts after it).
    const float measured = text::lineWidth(line, block.fontSize);
    const float natural = sansWidth(line, block.fontSize);
    const float squeeze = natural > 0.f ? std::min(1.5f, std::max(0.4f, measured / natural)) : 1.f;
    out += formatString(
        "<text transform=\"translate(%g %g) scale(%.3g 1)\" textLength=\"%g\" "
        "lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\">%s</text>",
        x, baseline, squeeze, measured / squeeze, escapeXml(line).c_str());
  }
  body_ += out + "</g>\n";
}

void SnapshotWriter::text(const Node* node, const std::string& text, float fontSize, const Color3B& color) {
  TextBlock block;
  block.lines.push_back(text);
  block.fontSize = fontSize;
  block.color = color;
  textBlock(node, block);
}

void SnapshotWriter::polygon(const Node* node, const std::vector<Vec2>& points, const Color4F& fill) {
  std::string pts;
  for (const Vec2& p : points) pts += formatString("%g,%g ", p.x, p.y);
  auto channel = [](float v) { return static_cast<uint8_t>(std::min(1.f, std::max(0.f, v)) * 255.f); };
  body_ += formatString("<polygon transform=\"%s\" points=\"%s\" fill=\"%s\" fill-opacity=\"%g\"/>\n",
                        transformOf(node).c_str(), pts.c_str(),
                        rgb(channel(fill.r), channel(fill.g), channel(fill.b)).c_str(), fill.a);
}

void SnapshotWriter::progress(const Node* node, bool radial, const Rect& shownBar, float percent,
                              bool reverse, const Color3B& color) {
  const Size& s = node->getContentSize();
  if (s.width <= 0.f || s.height <= 0.f) return;
  const std::string ink = rgb(color.r, color.g, color.b);
  std::string out =
      formatString("<g transform=\"%s\" opacity=\"%s\">", transformOf(node).c_str(), opacityOf(node).c_str());
  const std::string label = formatString("%.0f%%", static_cast<double>(percent));
  if (radial) {
    const float cx = s.width / 2.f, cy = s.height / 2.f,
                r = std::max(1.f, std::min(s.width, s.height) / 2.f - 2.f);
    out += formatString(
        "<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"none\" stroke=\"#bbb\" stroke-opacity=\"0.6\" "
        "stroke-width=\"2\" vector-effect=\"non-scaling-stroke\"/>",
        cx, cy, r);
    if (percent >= 99.95f) {
      out += formatString(
          "<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"none\" stroke=\"%s\" stroke-width=\"5\" "
          "vector-effect=\"non-scaling-stroke\"/>",
          cx, cy, r, ink.c_str());
    } else if (percent > 0.f) {
      // From twelve o'clock, clockwise on screen (y is up in the node's space).
      const float sweep = percent / 100.f * 2.f * 3.14159265f;
      const float end = reverse ? sweep : -sweep;
      const float ex = cx + r * std::sin(-end), ey = cy + r * std::cos(end);
      out += formatString(
          "<path d=\"M%g %g A%g %g 0 %d %d %g %g\" fill=\"none\" stroke=\"%s\" stroke-width=\"5\" "
          "vector-effect=\"non-scaling-stroke\"/>",
          cx, cy + r, r, r, percent > 50.f ? 1 : 0, reverse ? 1 : 0, ex, ey, ink.c_str());
    }
    if (percent > 0.f) out += smallText(node, cx + r * 0.75f, cy - r * 0.75f, label, 60.f, "#fff");
  } else {
    out += formatString(
        "<rect width=\"%g\" height=\"%g\" fill=\"none\" stroke=\"#bbb\" stroke-width=\"1.5\" "
        "vector-effect=\"non-scaling-stroke\"/>",
        s.width, s.height);
    if (percent > 0.f && shownBar.size.width > 0.f && shownBar.size.height > 0.f) {
      out += formatString(
          "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"%s\" fill-opacity=\"0.8\"/>",
          shownBar.origin.x, shownBar.origin.y, shownBar.size.width, shownBar.size.height, ink.c_str());
    }
    // At the bar's right end, clear of the picture's name at its left.
    const Vec2 scale = screenScale(node);
    const float labelWidth =
        (static_cast<float>(label.size()) * kSansAdvance * kSmallTextSize + 6.f) / scale.x;
    if (s.height * scale.y >= kSmallTextSize + 2.f && labelWidth < s.width)
      out += smallText(node, s.width - labelWidth, s.height, label, labelWidth * scale.x + 4.f, "#fff");
  }
  body_ += out + "</g>\n";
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
