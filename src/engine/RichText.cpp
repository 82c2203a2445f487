/*
 * Turns a list of text, picture and line-break elements into child labels and sprites arranged in
 * lines. Edits to the list or the sizing mode only set dirty_; the layout itself is done by
 * formatText(), which onEnter() calls when something has changed. A node already in a running
 * scene therefore keeps its old layout after an edit until formatText() is called or it enters
 * again. Layout first fills lines from left to right, then settles the content size, and last
 * gives each line its height position.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextMetrics.h"

namespace engine {
namespace ui {

// The element comes back autoreleased, so it must be retained to last; a RichText does so through
// the RefPtr in elements_.
RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity,
                                         const std::string& text, const std::string& fontName,
                                         float fontSize) {
  auto* element = new RichElementText(tag, color, opacity, text, fontName, fontSize);
  element->autorelease();
  return element;
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity,
                                           const std::string& filePath) {
  auto* element = new RichElementImage(tag, color, opacity, filePath);
  element->autorelease();
  return element;
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, uint8_t opacity) {
  auto* element = new RichElementNewLine(tag, color, opacity);
  element->autorelease();
  return element;
}

RichText* RichText::create() {
  return createNode<RichText>();
}

void RichText::onEnter() {
  Node::onEnter();
  if (dirty_) formatText();
}

void RichText::pushBackElement(RichElement* element) {
  insertElement(element, static_cast<int>(elements_.size()));
}

// A null element is ignored and leaves the layout flag as it was.
void RichText::insertElement(RichElement* element, int index) {
  if (!element) return;
  // Clamps at both ends: with two elements, index -3 becomes 0 and index 9 becomes 2.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), elements_.size());
  elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(at), RefPtr<RichElement>(element));
  dirty_ = true;
}

void RichText::removeElement(int index) {
  if (index < 0 || static_cast<size_t>(index) >= elements_.size()) return;
  elements_.erase(elements_.begin() + index);
  dirty_ = true;
}

// Takes out the first match only, so an element inserted twice stays once.
void RichText::removeElement(RichElement* element) {
  auto it = std::find_if(elements_.begin(), elements_.end(),
                         [&](const RefPtr<RichElement>& e) { return e.get() == element; });
  if (it == elements_.end()) return;
  elements_.erase(it);
  dirty_ = true;
}

// True means the size follows the content and nothing wraps; false keeps the set size.
void RichText::ignoreContentAdaptWithSize(bool ignore) {
  adaptToContent_ = ignore;
  dirty_ = true;
}

// While adapting to content, the size given here lasts only until the next layout replaces it.
void RichText::setContentSize(const Size& size) {
  Node::setContentSize(size);
  dirty_ = true;
}

std::string RichText::getSnapshotText() const {
  std::string text;
  // Pictures add nothing, and line breaks inside a text run are kept as they are.
  for (const auto& element : elements_) {
    if (element->getType() == RichElement::Type::TEXT)
      text += static_cast<const RichElementText*>(element.get())->getText();
    if (element->getType() == RichElement::Type::NEWLINE) text += "\n";
  }
  return text;
}

namespace {

// A line being filled: width is the sum of what was placed and so the x of the next node, height
// is the tallest so far.
struct Line {
  std::vector<Node*> nodes;
  float width = 0.f;
  float height = 0.f;
};

}  // namespace

void RichText::formatText() {
  // Only the runs of the last layout go; children added by others stay.
  for (const auto& line : lines_) {
    for (Node* node : line) removeChild(node, true);
  }
  lines_.clear();
  // A fixed size with zero width does not wrap, since no text could fit.
  const bool wraps = !adaptToContent_ && getContentSize().width > 0.f;
  const float maxWidth = getContentSize().width;
  // Starting with one line keeps lines.back() valid from the first element on.
  std::vector<Line> lines(1);
  float lastTextHeight = 0.f;

  auto newLine = [&]() {
    // An empty line would otherwise have no height; it stays 0 if no text came before.
    if (lines.back().nodes.empty()) lines.back().height = lastTextHeight;
    lines.emplace_back();
  };
  auto place = [&](Node* node, float width, float height) {
    node->setAnchorPoint(Vec2(0.f, 0.f));
    node->setPosition(Vec2(lines.back().width, 0.f));  // y is set once the lines are known
    addChild(node);
    lines.back().nodes.push_back(node);
    lines.back().width += width;
    lines.back().height = std::max(lines.back().height, height);
  };
  auto placeText = [&](const RichElementText& element, const std::string& run) {
    // The length test comes first because size() - 4 would wrap around for shorter names. The
    // suffix match is case-sensitive.
    const bool ttf = element.getFontName().size() > 4 &&
                     element.getFontName().compare(element.getFontName().size() - 4, 4, ".ttf") == 0;
    Label* label = ttf ? Label::createWithTTF(run, element.getFontName(), element.getFontSize())
                       : Label::createWithSystemFont(run, element.getFontName(), element.getFontSize());
    label->setTextColor(
        Color4B(element.getColor().r, element.getColor().g, element.getColor().b, element.getOpacity()));
    label->setOpacity(element.getOpacity());
    // The line grows by the label's measured width, while the wrapping below counts code points
    // times one advance per font size.
    place(label, label->getContentSize().width, text::lineHeight(element.getFontSize()));
  };

  for (const auto& element : elements_) {
    switch (element->getType()) {
      case RichElement::Type::NEWLINE:
        newLine();
        break;
      case RichElement::Type::IMAGE: {
        const auto& image = static_cast<const RichElementImage&>(*element);
        Sprite* sprite = Sprite::create(image.getFilePath());
        // A picture that can't be created is skipped and takes no room.
        if (!sprite) break;
        sprite->setColor(image.getColor());
        sprite->setOpacity(image.getOpacity());
        const Size size = sprite->getContentSize();
        if (wraps && !lines.back().nodes.empty() && lines.back().width + size.width > maxWidth) newLine();
        place(sprite, size.width, size.height);
        break;
      }
      case RichElement::Type::TEXT: {
        const auto& run = static_cast<const RichElementText&>(*element);
        const float advance = text::advanceWidth(run.getFontSize());
        // Set before the text is split, so blank lines inside this run already get its height.
        lastTextHeight = text::lineHeight(run.getFontSize());
        bool firstParagraph = true;
        size_t start = 0;
        const std::string& all = run.getText();
        // The test is <= so that a trailing break counts: "a\n" has a second, empty paragraph at
        // start 2, which opens a new line.
        while (start <= all.size()) {
          size_t end = all.find('\n', start);
          if (end == std::string::npos) end = all.size();
          if (!firstParagraph) newLine();
          firstParagraph = false;
          std::vector<std::string> rest = text::splitCodePoints(all.substr(start, end - start));
          while (!rest.empty()) {
            size_t fits = rest.size();
            if (wraps && advance > 0.f) {
              // The small addition keeps a quotient just under a whole number from losing a
              // character. With 100 wide, 40 used and an advance of 10, fits is 6; a full line
              // gives 0.
              fits = static_cast<size_t>(
                  std::max(0.f, std::floor((maxWidth - lines.back().width) / advance + 1e-4f)));
            }
            if (fits >= rest.size()) {
              std::string piece;
              for (const auto& p : rest) piece += p;
              placeText(run, piece);
              break;
            }
            // Break at the last space that leaves the words before it on this line.
            size_t cut = std::string::npos;
            // The search starts at index fits itself, because a space there is dropped and needs
            // no room. With room for 10, "hello world foo" has a "d" at 10 and breaks at the space
            // at 5, leaving "world foo" for the next line.
            for (size_t i = std::min(fits, rest.size() - 1) + 1; i-- > 0;) {
              if (rest[i] == " ") {
                cut = i;
                break;
              }
            }
            size_t take = 0;
            size_t skip = 0;
            // A space at index 0 is no use as a break, since nothing stands before it.
            if (cut != std::string::npos && cut > 0) {
              take = cut;
              skip = 1;
            } else if (!lines.back().nodes.empty()) {
              newLine();  // try again on a line of its own
              continue;
            } else {
              // At least one character is taken, so the loop advances even when the line is
              // narrower than one character.
              take = std::max<size_t>(1, fits);  // a word wider than the line
            }
            std::string piece;
            for (size_t i = 0; i < take; ++i) piece += rest[i];
            placeText(run, piece);
            rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(take + skip));
            newLine();
          }
          start = end + 1;
        }
        break;
      }
    }
  }
  // The last line never passes through newLine(), so it gets its empty-line height here. A single
  // empty line stays at 0, which gives an empty text no height.
  if (lines.back().nodes.empty() && lines.size() > 1) lines.back().height = lastTextHeight;

  float total = 0.f;
  float widest = 0.f;
  for (const Line& line : lines) {
    total += line.height;
    widest = std::max(widest, line.width);
  }
  // Calls Node's version directly, as the override is meant for outside changes and marks the
  // layout dirty.
  if (adaptToContent_) Node::setContentSize(Size(widest, total));
  // y grows upwards, so lines are stacked down from the top edge: heights 20 and 30 in a height of
  // 50 put the nodes at y 30 and 0. In a fixed size that is too low, later lines go below 0.
  float top = getContentSize().height;
  for (const Line& line : lines) {
    top -= line.height;
    for (Node* node : line.nodes) node->setPositionY(top);
    lines_.push_back(line.nodes);
  }
  dirty_ = false;
}

}  // namespace ui
}  // namespace engine
