#pragma once
// Text made of runs: coloured text in a font and size, line breaks and pictures, laid out
// left to right and top to bottom with the engine's text metrics (TextMetrics.h).
//
// With ignoreContentAdaptWithSize(false) the content size is fixed (as set) and lines wrap
// at its width: between words where a run's next word does not fit, between characters for
// a word wider than a whole line, and before a picture that does not fit (unless the line
// is empty). By default the content size adapts to the text and nothing wraps. Each line is
// as tall as its tallest element (text: its line height, picture: its height); an empty
// line takes the height of the last text before it. formatText() builds the runs as child
// labels and sprites; it runs on its own when the node enters a scene after a change.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {
namespace ui {

class RichElement : public Ref {
 public:
  enum class Type { TEXT, IMAGE, NEWLINE };
  Type getType() const { return type_; }
  int getTag() const { return tag_; }
  const Color3B& getColor() const { return color_; }
  uint8_t getOpacity() const { return opacity_; }

 protected:
  RichElement(Type type, int tag, const Color3B& color, uint8_t opacity)
      : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

 private:
  Type type_;
  int tag_;
  Color3B color_;
  uint8_t opacity_;
};

class RichElementText : public RichElement {
 public:
  static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                 const std::string& fontName, float fontSize);
  const std::string& getText() const { return text_; }
  const std::string& getFontName() const { return fontName_; }
  float getFontSize() const { return fontSize_; }

 private:
  RichElementText(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                  const std::string& fontName, float fontSize)
      : RichElement(Type::TEXT, tag, color, opacity), text_(text), fontName_(fontName), fontSize_(fontSize) {}
  std::string text_;
  std::string fontName_;
  float fontSize_;
};

class RichElementImage : public RichElement {
 public:
  // A file through the search paths, or a sprite-frame name (see Sprite::create).
  static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity,
                                  const std::string& filePath);
  const std::string& getFilePath() const { return filePath_; }

 private:
  RichElementImage(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath)
      : RichElement(Type::IMAGE, tag, color, opacity), filePath_(filePath) {}
  std::string filePath_;
};

class RichElementNewLine : public RichElement {
 public:
  static RichElementNewLine* create(int tag, const Color3B& color, uint8_t opacity);

 private:
  RichElementNewLine(int tag, const Color3B& color, uint8_t opacity)
      : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

class RichText : public Node {
 public:
  static RichText* create();
  const char* typeName() const override { return "RichText"; }
  // The text of every text run, in order.
  std::string getSnapshotText() const override;
  void onEnter() override;

  void pushBackElement(RichElement* element);
  // An index past the end appends.
  void insertElement(RichElement* element, int index);
  void removeElement(int index);
  void removeElement(RichElement* element);
  size_t getElementCount() const { return elements_.size(); }

  // false: the content size is fixed and lines wrap at its width.
  void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return adaptToContent_; }
  void setContentSize(const Size& size) override;

  // Lays the elements out again (children are rebuilt).
  void formatText();
  // The laid-out lines: the child nodes of each, left to right.
  const std::vector<std::vector<Node*>>& getLines() const { return lines_; }

  RichText() = default;

 private:
  std::vector<RefPtr<RichElement>> elements_;
  std::vector<std::vector<Node*>> lines_;
  bool adaptToContent_ = true;
  bool dirty_ = true;
};

}  // namespace ui
}  // namespace engine
