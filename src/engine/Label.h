#pragma once
// Text nodes. Three kinds share one implementation: TTF labels (a font file and a size),
// bitmap-font labels (a .fnt file; measured at kBitmapFontDefaultSize until a size is set)
// and system-font labels (a font name and a size). Nothing is rasterised: the label keeps its
// text and style and lays the text out with the engine's text metrics (TextMetrics.h).
//
// Content size: with no dimensions it is the text block's size; a dimension width > 0 wraps
// the words at that width and fixes the width; a dimension height > 0 fixes the height (0 =
// as tall as the text). Without a dimension width, setMaxLineWidth wraps without fixing the
// width. The anchor point starts at the centre.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TextMetrics.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
 public:
  enum class FontKind { TTF, BMFONT, SYSTEM };

  static Label* create();
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size(),
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions = Size(),
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);

  const char* typeName() const override { return "Label"; }
  std::string getSnapshotText() const override { return text_; }
  void appendSnapshot(SnapshotWriter& writer) const override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }

  FontKind getFontKind() const { return kind_; }
  // The font file (TTF, bitmap font) or the font name (system font).
  const std::string& getFontName() const { return font_; }
  void setFontName(const std::string& font) { font_ = font; }
  float getFontSize() const { return fontSize_; }
  void setFontSize(float size);
  void setSystemFontSize(float size) { setFontSize(size); }
  void setSystemFontName(const std::string& name) { setFontName(name); }
  void setBMFontFilePath(const std::string& fntFile) { font_ = fntFile; }

  // The colour of the glyphs (TTF and system labels). setColor tints the node as a whole.
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }

  void setDimensions(float width, float height);
  void setDimensions(const Size& size) { setDimensions(size.width, size.height); }
  const Size& getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setHeight(float height) { setDimensions(dimensions_.width, height); }
  float getWidth() const { return dimensions_.width; }
  float getHeight() const { return dimensions_.height; }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setLineBreakWithoutSpace(bool breakWithoutSpace);
  bool isLineBreakWithoutSpace() const { return lineBreakWithoutSpace_; }

  void setAlignment(TextHAlignment h) { hAlignment_ = h; }
  void setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlignment_ = h;
    vAlignment_ = v;
  }
  void setHorizontalAlignment(TextHAlignment h) { hAlignment_ = h; }
  void setVerticalAlignment(TextVAlignment v) { vAlignment_ = v; }
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }

  // Effects are kept for the look only; they do not change the metrics.
  void enableOutline(const Color4B& color, int size = -1);
  void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2),
                    int blur = 0);
  void disableEffect();
  bool isOutlineEnabled() const { return outlineSize_ > 0; }
  int getOutlineSize() const { return outlineSize_; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  bool isShadowEnabled() const { return shadowEnabled_; }
  const Color4B& getShadowColor() const { return shadowColor_; }
  const Size& getShadowOffset() const { return shadowOffset_; }

  // The laid-out lines (after wrapping).
  const std::vector<std::string>& getLines() const { return lines_; }
  int getStringNumLines() const { return static_cast<int>(lines_.size()); }
  // Number of characters (code points), line breaks included.
  int getStringLength() const { return static_cast<int>(text::codePointCount(text_)); }
  // The measured size of the text alone, whatever the dimensions.
  const Size& getTextSize() const { return textSize_; }

  Label();

 protected:
  bool initWith(FontKind kind, const std::string& text, const std::string& font, float fontSize,
                const Size& dimensions, TextHAlignment h, TextVAlignment v);
  void relayout();

 private:
  FontKind kind_ = FontKind::SYSTEM;
  std::string text_;
  std::string font_ = "Arial";
  float fontSize_ = 12.f;
  Size dimensions_;
  float maxLineWidth_ = 0.f;
  bool lineBreakWithoutSpace_ = false;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  Color4B textColor_ = Color4B(255, 255, 255, 255);
  int outlineSize_ = 0;
  Color4B outlineColor_ = Color4B(0, 0, 0, 255);
  bool shadowEnabled_ = false;
  Color4B shadowColor_ = Color4B(0, 0, 0, 255);
  Size shadowOffset_;
  std::vector<std::string> lines_;
  Size textSize_;
};

}  // namespace engine
