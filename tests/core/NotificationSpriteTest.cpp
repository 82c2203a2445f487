/*
 * Builds the notification bubble and takes it apart again: outer size, the single rich text child,
 * then the text runs and the chip picture as they were laid out. The bubble depends on the shared
 * sprite frame cache, so the fixture loads the two frames it uses before each test and removes
 * them afterwards.
 */
#include <gtest/gtest.h>

#include "core/GameUtils.h"
#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/RichText.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

using namespace engine::ui;

class NotificationSpriteTest : public ::testing::Test {
 protected:
  // A failed load is fatal here, so the test body is skipped and does not go on to fail for a
  // misleading reason.
  void SetUp() override {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(
        R"({"frames": {"chat_message_area.png": [60, 40], "small_icon_chip.png": [20, 20]}})"));
  }
  void TearDown() override {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AutoreleasePool::drain();
  }
};

TEST_F(NotificationSpriteTest, BubbleHoldsTheHintAndTheAmount) {
  Scale9Sprite* bubble = GameUtils::createNotificationSprite("Chia sẻ với bạn bè", "5,000");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->getContentSize(), engine::Size(200, 80));
  ASSERT_EQ(bubble->getChildren().size(), 1u);
  auto* text = dynamic_cast<RichText*>(bubble->getChildren()[0]);
  ASSERT_NE(text, nullptr);
  // The text keeps the fixed size given to it and does not shrink to its content; the centring
  // below depends on that: (200 - 180) / 2 = 10 and (80 - 60) / 2 = 10.
  EXPECT_FALSE(text->isIgnoreContentAdaptWithSize());
  EXPECT_EQ(text->getContentSize(), engine::Size(180, 60));
  EXPECT_EQ(text->getBoundingBox(), engine::Rect(10, 10, 180, 60));  // centred

  // The runs as laid out: the message on the first line, the offer on the second.
  struct Run {
    size_t line;
    const char* text;
    engine::Color4B colour;
  };
  const engine::Color4B white(255, 255, 255, 255), orange(255, 127, 0, 255);
  const Run runs[] = {
      {0, "Chia sẻ với bạn bè", white},
      {1, "Nhận ngay  ", white},
      {1, "5,000", orange},
      {1, "  ", white},
  };
  const auto& lines = text->getLines();
  ASSERT_EQ(lines.size(), 2u);
  std::vector<engine::Label*> labels;
  // Flattening the lines keeps reading order, and the cast drops nodes that are not labels, so
  // labels[i] pairs with runs[i].
  for (const auto& line : lines) {
    for (engine::Node* node : line) {
      if (auto* label = dynamic_cast<engine::Label*>(node)) labels.push_back(label);
    }
  }
  ASSERT_EQ(labels.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(labels[i]->getString(), runs[i].text) << i;
    EXPECT_EQ(labels[i]->getTextColor(), runs[i].colour) << i;
    EXPECT_EQ(labels[i]->getFontName(), "UTM FacebookR K&T.ttf") << i;
    EXPECT_EQ(labels[i]->getFontSize(), 16.0f) << i;
  }
  // Three labels come first, which puts the chip at index 3.
  ASSERT_EQ(lines[1].size(), 4u);
  auto* chip = dynamic_cast<engine::Sprite*>(lines[1][3]);
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->getSpriteFrameName(), "small_icon_chip.png");
}

TEST_F(NotificationSpriteTest, MissingBubblePictureGivesNull) {
  // With the frames gone the whole bubble is refused; no bubble without a background is returned.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  EXPECT_EQ(GameUtils::createNotificationSprite("a", "1"), nullptr);
}

}  // namespace
