/*
 * Checks how a game logo sprite is put together from catalogue pictures: a background with a text
 * child, the background alone, or one whole picture. The fixture loads six small frames into the
 * shared frame cache before each test and empties it afterwards, so a test may remove frames
 * without harming the next one.
 */
#include <gtest/gtest.h>

#include "core/GameUtils.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

class GameLogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no logo is built from a
    // half-filled cache. The sizes matter too: the expected text position depends on the 400 by
    // 250 background.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(R"({"frames": {
        "img_game_logo.png": [300, 200], "img_logo_bg.png": [400, 250],
        "logo_text_phom.png": [200, 60], "logo_text_tlmn.png": [220, 60],
        "logo_text_xito.png": [180, 60], "logo_text_samloc.png": [210, 60]}})"));
  }
  void TearDown() override {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AutoreleasePool::drain();
  }
};

TEST_F(GameLogoTest, BackgroundWithTheLogoTextOfTheType) {
  struct Case {
    int type;
    const char* text;
  };
  const Case cases[] = {{0, "logo_text_phom.png"},
                        {1, "logo_text_tlmn.png"},
                        {4, "logo_text_xito.png"},
                        {5, "logo_text_samloc.png"},
                        {2, nullptr},
                        {3, nullptr},
                        {6, nullptr},
                        {7, nullptr},
                        {8, nullptr},
                        {42, nullptr}};
  for (const auto& c : cases) {
    engine::Sprite* logo = GameUtils::createGameLogo(static_cast<GAME_TYPE>(c.type));
    ASSERT_NE(logo, nullptr) << c.type;
    EXPECT_EQ(logo->getSpriteFrameName(), "img_logo_bg.png") << c.type;
    // A null text marks a type without a logo text; 42 shows that an unknown number is treated the
    // same way.
    if (c.text == nullptr) {
      EXPECT_TRUE(logo->getChildren().empty()) << c.type;
      continue;
    }
    ASSERT_EQ(logo->getChildren().size(), 1u) << c.type;
    auto* text = dynamic_cast<engine::Sprite*>(logo->getChildren()[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getSpriteFrameName(), c.text);
    EXPECT_EQ(text->getScale(), 0.8f);
    // 200 is half of the background's width of 400, and 50 is a fifth of its height of 250, so the
    // text sits centred and low.
    EXPECT_EQ(text->getPosition(), engine::Vec2(200.0f, 50.0f));
  }
}

TEST_F(GameLogoTest, NoneIsTheWholeGameLogo) {
  engine::Sprite* logo = GameUtils::createGameLogo(GAME_TYPE_NONE);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->getSpriteFrameName(), "img_game_logo.png");
  EXPECT_TRUE(logo->getChildren().empty());
}

TEST_F(GameLogoTest, MissingPicturesGiveNullOrTheBackgroundAlone) {
  // With only the text frame gone the background still comes back, without a child. Once the
  // background frame is gone as well, the result is null, so callers have to check it.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("logo_text_tlmn.png");
  engine::Sprite* logo = GameUtils::createGameLogo(GAME_TYPE_TIEN_LEN_MIEN_NAM);
  ASSERT_NE(logo, nullptr);
  EXPECT_TRUE(logo->getChildren().empty());
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  EXPECT_EQ(GameUtils::createGameLogo(GAME_TYPE_TIEN_LEN_MIEN_NAM), nullptr);
  EXPECT_EQ(GameUtils::createGameLogo(GAME_TYPE_NONE), nullptr);
}

}  // namespace
