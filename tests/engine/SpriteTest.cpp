/*
 * Checks where a sprite gets its picture and size from: a named frame, a texture, or a file found
 * through the search paths, and how a nine-slice sprite differs. The tests load no catalogue
 * themselves, so sizes they expect, such as 100 by 140 for card_0.png, rest on what WidgetFixture
 * sets up. Creation fails with null, so most tests assert the pointer before using it.
 */
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/FileUtils.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/EngineHarness.h"
#include "support/PictureFixtures.h"
#include "support/TempFolder.h"

namespace {

using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;
using engine::ui::Scale9Sprite;

class SpriteTest : public testsupport::WidgetFixture {};

// Creating by file name fails only after both the disk and the catalogue have been tried, as the
// tests below show. Callers have to check the pointer before adding the sprite to a node.
TEST_F(SpriteTest, AMissingFrameMakesCreateFailWithNull) {
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such.png"), nullptr);
  EXPECT_EQ(Sprite::create("no_such.png"), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no_such.png"), nullptr);
}

TEST_F(SpriteTest, TakesTheFramesOriginalSizeAndCentresItsAnchor) {
  Sprite* card = Sprite::createWithSpriteFrameName("card_0.png");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getContentSize(), Size(100.f, 140.f));
  EXPECT_EQ(card->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(card->getSpriteFrameName(), "card_0.png");
  // A sprite describes itself in snapshots by the name of its frame.
  EXPECT_EQ(card->getSnapshotText(), "card_0.png");
  // A file name that is not on disk falls back to the catalogue frame of that name.
  Sprite* avatar = Sprite::create("avatar_3.png");
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->getContentSize(), Size(120.f, 120.f));
}

// Setting a frame by name returns whether it was found. On failure the sprite keeps the frame it
// had, so a caller may try a name without saving the old one. Setting a frame object resizes the
// sprite just as a name does.
TEST_F(SpriteTest, ReplacingTheFrameFollowsTheNewSizeAndAMissingOneChangesNothing) {
  Sprite* square = Sprite::createWithSpriteFrameName("square.png");
  EXPECT_TRUE(square->setSpriteFrame("square_win.png"));
  EXPECT_EQ(square->getSpriteFrameName(), "square_win.png");
  EXPECT_EQ(square->getContentSize(), Size(110.f, 110.f));
  EXPECT_FALSE(square->setSpriteFrame("no_such.png"));
  EXPECT_EQ(square->getSpriteFrameName(), "square_win.png");
  square->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("card_0.png"));
  EXPECT_EQ(square->getContentSize(), Size(100.f, 140.f));
}

TEST_F(SpriteTest, FromACachedTextureAndFlipping) {
  // Needs no file or catalogue entry; the sprite's size is taken from the 300 by 200 texture.
  engine::Texture2D* texture = engine::Texture2D::createPlaceholder("event_42", 300, 200);
  Sprite* picture = Sprite::createWithTexture(texture);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getContentSize(), Size(300.f, 200.f));
  EXPECT_EQ(picture->getTexture(), texture);
  picture->setFlippedX(true);
  EXPECT_TRUE(picture->isFlippedX());
  EXPECT_FALSE(picture->isFlippedY());
}

TEST_F(SpriteTest, FromAFileThroughTheSearchPathsTheFilesPictureWins) {
  testing_support::TempFolder root;
  // The file is 30 by 20 while the catalogue frame of the same name is 120 by 120, so the content
  // size shows which one was taken.
  const std::vector<uint8_t> png = testing_support::makeRgbaPng(30, 20);
  root.write("Common/avatar_3.png", std::string(png.begin(), png.end()));
  engine::FileUtils::getInstance()->setResourceRoot(root.path());
  // The first path has no such folder, so the search must go on to the second one.
  engine::FileUtils::getInstance()->setSearchPaths({"Missing", "Common"});

  // A picture on disk goes before a catalogue frame of the same name.
  Sprite* avatar = Sprite::create("avatar_3.png");
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->getContentSize(), Size(30.f, 20.f));
  ASSERT_NE(avatar->getTexture(), nullptr);
  EXPECT_EQ(avatar->getTexture()->getPixelsWide(), 30);
  EXPECT_EQ(avatar->getSpriteFrameName(), "avatar_3.png");
  // The texture is cached: a second sprite shares it.
  EXPECT_EQ(Sprite::create("avatar_3.png")->getTexture(), avatar->getTexture());
  // The root points into a folder that belongs to this test, so it must not stay set afterwards.
  engine::FileUtils::resetForTesting();
}

TEST_F(SpriteTest, NineSliceKeepsItsOriginalSizeAndASetSize) {
  Scale9Sprite* panel =
      Scale9Sprite::createWithSpriteFrameName("chat_message_area.png", engine::Rect(10, 10, 20, 20));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getContentSize(), Size(60.f, 40.f));
  // Changes the drawn size only; the original size goes on describing the frame's picture, and the
  // insets stay as given at creation.
  panel->setPreferredSize(Size(300.f, 90.f));
  EXPECT_EQ(panel->getContentSize(), Size(300.f, 90.f));
  EXPECT_EQ(panel->getOriginalSize(), Size(60.f, 40.f));
  EXPECT_EQ(panel->getCapInsets(), engine::Rect(10, 10, 20, 20));
  // Unlike a plain sprite, the panel does not follow the new frame's size once a size was set: it
  // stays 300 by 90, and only the original size changes to 100 by 100.
  panel->setSpriteFrame("square.png");
  EXPECT_EQ(panel->getContentSize(), Size(300.f, 90.f));
  EXPECT_EQ(panel->getOriginalSize(), Size(100.f, 100.f));
}

// With a placeholder size set, the name that would otherwise give null yields a sprite of that
// size.
TEST_F(SpriteTest, PlaceholderModeGivesUnknownFramesASize) {
  SpriteFrameCache::getInstance()->setPlaceholderSize(Size(64.f, 64.f));
  Sprite* unknown = Sprite::createWithSpriteFrameName("whatever.png");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->getContentSize(), Size(64.f, 64.f));
}

}  // namespace
