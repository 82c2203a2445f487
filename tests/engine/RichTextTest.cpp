/*
 * Checks how rich text lays out text, picture and line break elements as rows of child nodes. Each
 * test pushes elements, calls formatText() and then reads the lines, since the layout is inspected
 * only after that call. Widths are worked out at 10 points a character for text of size 20, the
 * default of the fixture's text() helper.
 */
#include "engine/RichText.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

using engine::Color3B;
using engine::Size;
using engine::Vec2;
using engine::ui::RichElementImage;
using engine::ui::RichElementNewLine;
using engine::ui::RichElementText;
using engine::ui::RichText;

class RichTextTest : public testsupport::WidgetFixture {
 protected:
  static RichElementText* text(const std::string& s, float size = 20.f) {
    return RichElementText::create(0, Color3B(255, 0, 0), 255, s, "UTM FacebookR K&T.ttf", size);
  }
  // The cast is unchecked, so this may be used only on runs that came from text elements.
  static std::string runText(engine::Node* node) { return static_cast<engine::Label*>(node)->getString(); }
};

TEST_F(RichTextTest, AdaptsToItsContentByDefault) {
  RichText* rich = RichText::create();
  rich->pushBackElement(text("ab"));
  rich->pushBackElement(RichElementImage::create(1, Color3B::white(), 255, "yellow_star.png"));
  rich->formatText();
  ASSERT_EQ(rich->getLines().size(), 1u);
  // Two characters take 20 points and the star the remaining 16, which makes 36. The star
  // therefore starts at x 20.
  EXPECT_EQ(rich->getContentSize(), Size(36.f, 24.f));
  EXPECT_EQ(rich->getLines()[0][1]->getPosition(), Vec2(20.f, 0.f));
  EXPECT_EQ(static_cast<engine::Sprite*>(rich->getLines()[0][1])->getSpriteFrameName(), "yellow_star.png");
}

TEST_F(RichTextTest, AFixedSizeWrapsWordsAtItsWidthAndKeepsItsSize) {
  RichText* rich = RichText::create();
  rich->ignoreContentAdaptWithSize(false);
  rich->setContentSize(Size(100.f, 200.f));
  rich->pushBackElement(text("aaaa bbbb cccc"));  // 10 points a character: 10 a line
  rich->pushBackElement(RichElementNewLine::create(2, Color3B::white(), 255));
  rich->pushBackElement(text("dd"));
  rich->pushBackElement(
      RichElementImage::create(3, Color3B::white(), 255, "square.png"));  // 100 wide: next line
  rich->formatText();
  const auto& lines = rich->getLines();
  ASSERT_EQ(lines.size(), 4u);
  // "aaaa bbbb" is 9 characters and a third word would make 14, over the limit of 10. The space at
  // the break is dropped from the run.
  EXPECT_EQ(runText(lines[0][0]), "aaaa bbbb");
  EXPECT_EQ(runText(lines[1][0]), "cccc");
  EXPECT_EQ(runText(lines[2][0]), "dd");
  EXPECT_EQ(lines[3].size(), 1u);
  EXPECT_EQ(rich->getContentSize(), Size(100.f, 200.f));
  EXPECT_FLOAT_EQ(lines[0][0]->getPositionY(), 176.f);
  EXPECT_FLOAT_EQ(lines[2][0]->getPositionY(), 128.f);
  EXPECT_FLOAT_EQ(lines[3][0]->getPositionY(), 28.f);
  // The snapshot keeps the space lost at the wrap and breaks only where a new line element stands;
  // the picture adds nothing.
  EXPECT_EQ(rich->getSnapshotText(), "aaaa bbbb cccc\ndd");
}

TEST_F(RichTextTest, RunsContinueOnTheLineAndLongWordsBreak) {
  RichText* rich = RichText::create();
  rich->ignoreContentAdaptWithSize(false);
  rich->setContentSize(Size(100.f, 100.f));
  rich->pushBackElement(text("Xin "));
  rich->pushBackElement(
      text("chàoooooooooo"));  // 13 letters: 6 fit after "Xin ", but a word moves down first
  rich->formatText();
  const auto& lines = rich->getLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(runText(lines[0][0]), "Xin ");
  // The 13-letter word first moves to a line of its own and is then split into 10 and 3 letters.
  // The accented letter takes two bytes in UTF-8 but counts as one, so the split goes by
  // characters.
  EXPECT_EQ(runText(lines[1][0]), "chàooooooo");
  EXPECT_EQ(runText(lines[2][0]), "ooo");
  // A missing picture is left out; laying out again replaces only the runs.
  engine::Node* extra = engine::Node::create();
  rich->addChild(extra);
  rich->pushBackElement(RichElementImage::create(3, Color3B::white(), 255, "no_such.png"));
  rich->formatText();
  EXPECT_EQ(rich->getLines().size(), 3u);
  // Three runs and the extra node make four children, so the second layout removed the old runs
  // but left the foreign child alone.
  EXPECT_EQ(rich->getChildrenCount(), 4u);
  EXPECT_EQ(extra->getParent(), rich);
}

}  // namespace
