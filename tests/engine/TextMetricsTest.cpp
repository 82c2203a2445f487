/*
 * Checks the arithmetic that turns a string into lines and a size, first through the free text
 * functions and then through Label. Text is counted in code points: a character is half the font
 * size wide and a line is 1.2 font sizes tall, so the expected numbers follow from the font size
 * and not from the font's name. The Label tests repeat the same sums after changing the string,
 * the dimensions or the wrap width, which shows that the content size is worked out again after a
 * change.
 */
#include "engine/TextMetrics.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Ref.h"

namespace {

using engine::Label;
using engine::Size;
namespace text = engine::text;

// "Đăng nhập" is 13 bytes in UTF-8 but 9 code points: Đ and ă take two bytes each and ậ takes
// three.
TEST(TextMetricsTest, CountsCodePointsNotBytes) {
  // The last literal is split in two because a hex escape takes in the hex digits that follow it,
  // so an "a" written straight after \xFF would become part of the escape.
  struct Case {
    const char* text;
    size_t points;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"Đăng nhập", 9},
      {"Tiến Lên Miền Nam", 17},
      {"a\xCC\x86", 2},         // "a" + combining breve: two code points
      {"\xF0\x9F\x98\x80", 1},  // a four-byte emoji
      {"\xE1\xBA", 2},          // truncated sequence: each byte counts alone
      {"\xFF"
       "a",
       2},  // a byte that never starts a character
  };
  for (const Case& c : cases) EXPECT_EQ(text::codePointCount(c.text), c.points) << c.text;
}

// The count is in code points: three of them are "Đăn", which is five bytes, while a cut after
// three bytes would land inside ă. A count past the end gives the whole string.
TEST(TextMetricsTest, PrefixNeverCutsACharacter) {
  EXPECT_EQ(text::prefixCodePoints("Đăng nhập", 3), "Đăn");
  EXPECT_EQ(text::prefixCodePoints("Đăng nhập", 9), "Đăng nhập");
  EXPECT_EQ(text::prefixCodePoints("Đăng nhập", 50), "Đăng nhập");
  EXPECT_EQ(text::prefixCodePoints("Đăng", 0), "");
}

TEST(TextMetricsTest, WidthIsHalfTheFontSizePerCharacterAndLinesAreOnePointTwoTall) {
  text::TextLayout layout = text::layoutText("Đăng nhập", 24.f);
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_FLOAT_EQ(layout.size.width, 9 * 12.f);
  EXPECT_FLOAT_EQ(layout.size.height, 24.f * 1.2f);

  // The newline at the end opens a third, empty line that still counts in the height: 3 * 12 = 36.
  // The width is that of the longest line, 4 * 5 = 20.
  layout = text::layoutText("ab\nabcd\n", 10.f);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"ab", "abcd", ""}));
  EXPECT_FLOAT_EQ(layout.size.width, 20.f);
  EXPECT_FLOAT_EQ(layout.size.height, 36.f);

  // Empty text measures zero in both directions, unlike the empty line after a final newline.
  EXPECT_EQ(text::layoutText("", 10.f).size, Size(0, 0));
}

// The limit is inclusive: "aa bb" is 5 * 5 = 25 wide and fits in 25 but not in 24. The space at a
// word break is dropped, and a word too long for a line is cut into pieces that fit.
TEST(TextMetricsTest, WrapsBetweenWordsAndBreaksLongWords) {
  struct Case {
    const char* text;
    float width;  // at font size 10: 5 points a character
    // When true, lines break after any character and spaces are kept, so at width 20 "aa bb cc"
    // splits four by four into "aa b" and "b cc".
    bool withoutSpace;
    // A width below one character still puts one character on each line, as the "abc" case at
    // width 1 shows.
    std::vector<std::string> lines;
  } cases[] = {
      {"aa bb cc", 25.f, false, {"aa bb", "cc"}},           {"aa bb cc", 24.f, false, {"aa", "bb", "cc"}},
      {"abcdefgh ij", 20.f, false, {"abcd", "efgh", "ij"}}, {"ab abcdef", 20.f, false, {"ab", "abcd", "ef"}},
      {"xin chào bạn", 40.f, false, {"xin chào", "bạn"}},   {"aa bb cc", 20.f, true, {"aa b", "b cc"}},
      {"aa\nbb cc", 25.f, false, {"aa", "bb cc"}},          {"abc", 1.f, false, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::layoutText(c.text, 10.f, c.width, c.withoutSpace).lines, c.lines)
        << c.text << " @" << c.width;
  }
}

// Sizes are products of float factors: compare them with float tolerance.
#define EXPECT_SIZE(actual, w, h)       \
  do {                                  \
    const Size size_ = (actual);        \
    EXPECT_FLOAT_EQ(size_.width, (w));  \
    EXPECT_FLOAT_EQ(size_.height, (h)); \
  } while (0)

class LabelTest : public ::testing::Test {
 protected:
  // The tests never release their labels themselves; draining the pool here keeps them from piling
  // up across tests.
  void TearDown() override { engine::AutoreleasePool::drain(); }
};

TEST_F(LabelTest, ContentSizeIsTheTextBlockOrTheDimensions) {
  Label* label = Label::createWithTTF("Đăng nhập", "UTM FacebookR K&T.ttf", 24.f);
  EXPECT_SIZE(label->getContentSize(), 108.f, 28.8f);
  EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

  label->setString("ab");
  EXPECT_SIZE(label->getContentSize(), 24.f, 28.8f);

  label->setDimensions(300.f, 80.f);
  // Dimensions that were set come back unchanged, so this compares exactly; the sizes computed
  // from the font need the tolerant macro.
  EXPECT_EQ(label->getContentSize(), Size(300.f, 80.f));
  // A height of 0 follows the text.
  label->setDimensions(10.f, 0.f);
  EXPECT_EQ(label->getStringNumLines(), 2);  // a character is 12 wide: one a line
  // The space falls at a break and is dropped, giving four lines and not five. The width stays at
  // the 10 that was set, although a character is 12 wide.
  label->setString("ab cd");
  EXPECT_EQ(label->getLines(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_SIZE(label->getContentSize(), 10.f, 4 * 28.8f);
}

TEST_F(LabelTest, MaxLineWidthWrapsWithoutFixingTheWidth) {
  Label* label = Label::createWithSystemFont("aa bb cc", "Arial", 10.f);
  label->setMaxLineWidth(25.f);
  EXPECT_EQ(label->getLines(), (std::vector<std::string>{"aa bb", "cc"}));
  // "aa bb" is the widest line, 5 * 5 = 25, and two lines of 12 make 24.
  EXPECT_SIZE(label->getContentSize(), 25.f, 24.f);
  label->setMaxLineWidth(100.f);
  // With room for the whole text the width is that of its 8 characters, 40, and not the limit of
  // 100.
  EXPECT_SIZE(label->getContentSize(), 40.f, 12.f);
}

TEST_F(LabelTest, SystemFontWithDimensionsKeepsTheBox) {
  Label* label = Label::createWithSystemFont("xin chào", "Arial", 24.f, Size(300.f, 80.f),
                                             engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  EXPECT_EQ(label->getContentSize(), Size(300.f, 80.f));
  // The text's own size stays available beside the box: 8 characters of 12 make 96.
  EXPECT_SIZE(label->getTextSize(), 96.f, 28.8f);
  EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  EXPECT_EQ(label->getFontKind(), Label::FontKind::SYSTEM);
}

TEST_F(LabelTest, BitmapFontMeasuresAtThirtyUntilASizeIsSet) {
  Label* label = Label::createWithBMFont("win_money.fnt", "+1,000");
  EXPECT_SIZE(label->getContentSize(), 6 * 15.f, 36.f);
  label->setFontSize(20.f);
  EXPECT_SIZE(label->getContentSize(), 6 * 10.f, 24.f);
  EXPECT_EQ(label->getFontName(), "win_money.fnt");
}

// The two colours are stored separately, so setting the node colour afterwards must leave the text
// colour as it was.
TEST_F(LabelTest, KeepsTextColourApartFromTheNodeColourAndStoresEffects) {
  Label* label = Label::createWithTTF("x", "f.ttf", 20.f);
  label->setTextColor(engine::Color4B(252, 216, 62, 255));
  label->setColor(engine::Color3B(166, 166, 166));
  EXPECT_EQ(label->getTextColor(), engine::Color4B(252, 216, 62, 255));
  EXPECT_EQ(label->getColor(), engine::Color3B(166, 166, 166));
  label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  label->enableShadow();
  EXPECT_TRUE(label->isOutlineEnabled());
  EXPECT_TRUE(label->isShadowEnabled());
  EXPECT_EQ(label->getSnapshotText(), "x");
}

}  // namespace
