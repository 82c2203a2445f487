#pragma once
// The one text measure of the headless engine, used by every label, rich text and edit box,
// so that layout which depends on a text's size is the same on every machine:
// - a character is a UTF-8 code point (a combining mark is a code point of its own, so a
//   decomposed "ă" counts 2; a malformed byte counts as one character);
// - every character advances 0.5 x the font size, spaces included;
// - a line is 1.2 x the font size tall;
// - "\n" ends a line;
// - with a width limit > 0, lines wrap between words (at spaces, which are dropped at the
//   break); a word wider than the limit is broken between characters. With
//   breakWithoutSpace, lines break between any two characters.
// A text block is as wide as its widest line and as tall as its lines; empty text is 0 x 0.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

namespace text {

constexpr float kAdvancePerFontSize = 0.5f;
constexpr float kLineHeightPerFontSize = 1.2f;

// Font size that bitmap-font labels measure with until one is set.
constexpr float kBitmapFontDefaultSize = 30.f;

float advanceWidth(float fontSize);
float lineHeight(float fontSize);

// The byte length of the code point starting at text[pos] (1 for a malformed byte).
size_t codePointLength(const std::string& text, size_t pos);
// Number of code points.
size_t codePointCount(const std::string& text);
// The code points of the text, each as its own string.
std::vector<std::string> splitCodePoints(const std::string& text);
// The first maxCount code points (the whole text when it is shorter); never cuts one.
std::string prefixCodePoints(const std::string& text, size_t maxCount);

// Width of one line of text (no line breaks considered).
float lineWidth(const std::string& line, float fontSize);

struct TextLayout {
  std::vector<std::string> lines;
  Size size;
};

// Breaks the text into lines as described above. maxWidth <= 0 means no limit.
TextLayout layoutText(const std::string& text, float fontSize, float maxWidth = 0.f,
                      bool breakWithoutSpace = false);

}  // namespace text

}  // namespace engine
