/*
 * Measures and wraps text by counting code points, without any font data. codePointLength is the
 * base: counting, splitting and taking a prefix all step through a string with it, and since it
 * returns at least 1 those loops end. layoutText splits the text at newlines, turns the width
 * limit into a whole number of characters per line, wraps each paragraph by that number and
 * derives the block's size from the resulting lines.
 */
#include "engine/TextMetrics.h"

#include <cmath>

namespace engine {
namespace text {

float advanceWidth(float fontSize) {
  return kAdvancePerFontSize * fontSize;
}

float lineHeight(float fontSize) {
  return kLineHeightPerFontSize * fontSize;
}

size_t codePointLength(const std::string& text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else if (lead >= 0xE0) {
    // Bytes F5 to FF reach this branch too; they start no valid sequence and count as one byte.
    length = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC2) {
    length = 2;
  }
  // A sequence cut off by the end of the text is counted byte by byte: E2 82 at the end makes two
  // characters.
  if (pos + length > text.size()) return 1;
  for (size_t i = 1; i < length; ++i) {
    // Continuation bytes have the form 10xxxxxx. On a mismatch only the lead byte is consumed, so
    // the character after it is not swallowed.
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

size_t codePointCount(const std::string& text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); pos += codePointLength(text, pos)) ++count;
  return count;
}

std::vector<std::string> splitCodePoints(const std::string& text) {
  std::vector<std::string> points;
  for (size_t pos = 0; pos < text.size();) {
    size_t length = codePointLength(text, pos);
    points.push_back(text.substr(pos, length));
    pos += length;
  }
  return points;
}

std::string prefixCodePoints(const std::string& text, size_t maxCount) {
  size_t pos = 0;
  for (size_t count = 0; pos < text.size() && count < maxCount; ++count) pos += codePointLength(text, pos);
  return text.substr(0, pos);
}

float lineWidth(const std::string& line, float fontSize) {
  return static_cast<float>(codePointCount(line)) * advanceWidth(fontSize);
}

namespace {

// Keeps empty parts: "a  b" split at spaces gives "a", "", "b", so repeated spaces within a line
// and blank lines survive.
std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Appends `piece` to `line` character by character, emitting full lines of maxChars.
void appendByCharacters(const std::string& piece, size_t maxChars, std::string& line, size_t& lineChars,
                        std::vector<std::string>& out) {
  for (const std::string& point : splitCodePoints(piece)) {
    // A full line is emitted only when another character follows, so a piece that ends exactly at
    // the limit leaves no empty line behind.
    if (lineChars == maxChars) {
      out.push_back(line);
      line.clear();
      lineChars = 0;
    }
    line += point;
    ++lineChars;
  }
}

// Fills lines greedily. With maxChars 5, "ab cd efghijk" first joins "ab cd" (2 + 1 + 2 = 5); the
// long word does not fit, so that line is emitted and the word is cut into "efghi" and "jk".
void wrapParagraph(const std::string& paragraph, size_t maxChars, bool breakWithoutSpace,
                   std::vector<std::string>& out) {
  std::string line;
  size_t lineChars = 0;
  if (breakWithoutSpace) {
    appendByCharacters(paragraph, maxChars, line, lineChars, out);
    out.push_back(line);
    return;
  }
  bool lineStarted = false;
  for (const std::string& word : splitOn(paragraph, ' ')) {
    const size_t wordChars = codePointCount(word);
    if (lineStarted && lineChars + 1 + wordChars <= maxChars) {
      line += ' ';
      line += word;
      lineChars += 1 + wordChars;
      continue;
    }
    if (lineStarted) {
      out.push_back(line);
      line.clear();
      lineChars = 0;
    }
    // The word starts a line; one wider than the limit is broken between characters.
    appendByCharacters(word, maxChars, line, lineChars, out);
    // Kept apart from lineChars because an empty word, as from a leading space, also starts a line
    // of length 0.
    lineStarted = true;
  }
  // Pushed even when empty, so an empty paragraph still takes up one line.
  out.push_back(line);
}

}  // namespace

TextLayout layoutText(const std::string& text, float fontSize, float maxWidth, bool breakWithoutSpace) {
  TextLayout layout;
  // Without this, splitOn would give one empty line and the block would have a height.
  if (text.empty()) return layout;
  const float advance = advanceWidth(fontSize);
  const bool wraps = maxWidth > 0.f && advance > 0.f;
  // Counting whole characters keeps the comparison free of rounding; at least one per line.
  size_t maxChars = 1;
  // The small addition keeps a quotient that rounds to just under a whole number from losing a
  // character. At font size 20 the advance is 10, so a width of 55 allows 5.
  if (wraps) maxChars = std::max<size_t>(1, static_cast<size_t>(std::floor(maxWidth / advance + 1e-4f)));
  for (const std::string& paragraph : splitOn(text, '\n')) {
    if (wraps) {
      wrapParagraph(paragraph, maxChars, breakWithoutSpace, layout.lines);
    } else {
      layout.lines.push_back(paragraph);
    }
  }
  float width = 0.f;
  for (const std::string& line : layout.lines) width = std::max(width, lineWidth(line, fontSize));
  layout.size = Size(width, static_cast<float>(layout.lines.size()) * lineHeight(fontSize));
  return layout;
}

}  // namespace text
}  // namespace engine
