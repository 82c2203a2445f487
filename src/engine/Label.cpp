/*
 * Holds a text with its font settings and keeps the broken lines and the content size in step with
 * them. The create functions fill a new label through initWith, and setters that affect the layout
 * store their value and call relayout at once, so there is no stale state to refresh later.
 * Colours and effects leave the layout alone. A snapshot reads the stored lines instead of laying
 * the text out again.
 */
#include "engine/Label.h"

#include "engine/Snapshot.h"

namespace engine {

Label::Label() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::create() {
  return createWithSystemFont("", "Arial", 12.f);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  Label* label = new Label();
  if (!label->initWith(FontKind::TTF, text, fontFile, fontSize, dimensions, h, v)) {
    delete label;
    return nullptr;
  }
  // Hands the creator's reference to the autorelease pool, so a caller that wants to keep the
  // label must retain it or add it to a parent.
  label->autorelease();
  return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                               int maxLineWidth) {
  Label* label = new Label();
  if (!label->initWith(FontKind::BMFONT, text, fntFile, text::kBitmapFontDefaultSize, Size(), h,
                       TextVAlignment::TOP)) {
    delete label;
    return nullptr;
  }
  // The limit is applied after initWith, so the text is laid out a second time with it.
  if (maxLineWidth > 0) label->setMaxLineWidth(static_cast<float>(maxLineWidth));
  label->autorelease();
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  Label* label = new Label();
  if (!label->initWith(FontKind::SYSTEM, text, fontName, fontSize, dimensions, h, v)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

bool Label::initWith(FontKind kind, const std::string& text, const std::string& font, float fontSize,
                     const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  kind_ = kind;
  text_ = text;
  font_ = font;
  // Zero and negative sizes both become 0, as in setFontSize.
  fontSize_ = fontSize > 0.f ? fontSize : 0.f;
  dimensions_ = dimensions;
  hAlignment_ = h;
  vAlignment_ = v;
  relayout();
  return true;
}

void Label::appendSnapshot(SnapshotWriter& writer) const {
  // The node's tint multiplies the glyph colour, as it would on screen.
  const Color3B& tint = getColor();
  // Multiplies as int, so 255 * 255 does not overflow, and rounds down: 128 with 128 gives 64,
  // while a white tint of 255 leaves the colour unchanged.
  auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
  TextBlock block;
  block.lines = lines_;
  block.fontSize = fontSize_;
  block.hAlignment = hAlignment_;
  block.vAlignment = vAlignment_;
  block.color = Color3B(mix(textColor_.r, tint.r), mix(textColor_.g, tint.g), mix(textColor_.b, tint.b));
  writer.textBlock(this, block);
}

void Label::setString(const std::string& text) {
  // Setting the same text again costs no layout.
  if (text == text_) return;
  text_ = text;
  relayout();
}

void Label::setFontSize(float size) {
  fontSize_ = size > 0.f ? size : 0.f;
  relayout();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width > 0.f ? width : 0.f, height > 0.f ? height : 0.f);
  relayout();
}

// Takes effect only while the dimensions have no width; relayout prefers that width when it is
// set.
void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = width > 0.f ? width : 0.f;
  relayout();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
  lineBreakWithoutSpace_ = breakWithoutSpace;
  relayout();
}

void Label::enableOutline(const Color4B& color, int size) {
  outlineColor_ = color;
  // A size of 0 means no outline, as disableEffect sets it, so enabling raises anything below 1 to
  // 1.
  outlineSize_ = size > 0 ? size : 1;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
  shadowEnabled_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
}

void Label::disableEffect() {
  outlineSize_ = 0;
  shadowEnabled_ = false;
}

// Every change to text, size, dimensions or wrapping ends here. The font name and kind are not
// passed to layoutText, so they do not affect the measured size.
void Label::relayout() {
  const float wrapWidth = dimensions_.width > 0.f ? dimensions_.width : maxLineWidth_;
  text::TextLayout layout = text::layoutText(text_, fontSize_, wrapWidth, lineBreakWithoutSpace_);
  lines_ = std::move(layout.lines);
  textSize_ = layout.size;
  Size content = textSize_;
  // A set dimension replaces the measured one on its own axis, even if the text is larger. Text of
  // 80 x 20 with dimensions 100 x 0 gives a content size of 100 x 20.
  if (dimensions_.width > 0.f) content.width = dimensions_.width;
  if (dimensions_.height > 0.f) content.height = dimensions_.height;
  setContentSize(content);
}

}  // namespace engine
