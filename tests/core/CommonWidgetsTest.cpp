#include <gtest/gtest.h>

#include "core/CommonWidgets.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineHarness.h"

namespace {

// Stand-ins with the getters of the network and card records.
struct FakeProvider {
  int provider;
  int getProvider() const { return provider; }
};
struct FakeCardItem {
  std::string displayMoney;
  uint64_t requireMoney;
  const std::string& getDisplayMoney() const { return displayMoney; }
  uint64_t getRequireMoney() const { return requireMoney; }
};

class CommonWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sizes matter as well as the names: the 300 x 200 background and the 50-high price strip
    // are what the tile layout is measured against.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->loadCatalogue(R"({"frames": {
        "img_sign.png": [40, 30], "viettel_card_background.png": [300, 200],
        "provider_viettel_text.png": [120, 40], "cashout_card_price.png": [100, 50],
        "icon_zubo.png": [40, 40]}})"));
  }
  // As a member it is constructed before SetUp runs, so it already exists when the catalogue is
  // loaded.
  testsupport::EngineHarness harness;
};

TEST(ProviderPictures, NamesByNetwork) {
  struct Case {
    int provider;
    const char* background;
    const char* selected;
    const char* logo;
  };
  const Case cases[] = {
      {0, "viettel_card_background.png", "viettel_card_background_selected.png", "provider_viettel_text.png"},
      {1, "vina_card_background.png", "vina_card_backgroudn_selected.png", "provider_vina_text.png"},
      {2, "mobi_card_background.png", "mobi_card_background_selected.png", "provider_mobi_text.png"},
      {3, "", "", ""},
      {-1, "", "", ""},
  };
  for (const auto& c : cases) {
    const auto provider = static_cast<CARD_PROVIDER>(c.provider);
    EXPECT_STREQ(CommonWidgets::getProviderCardBackground(provider, false), c.background) << c.provider;
    EXPECT_STREQ(CommonWidgets::getProviderCardBackground(provider, true), c.selected) << c.provider;
    EXPECT_STREQ(CommonWidgets::getProviderLogo(provider), c.logo) << c.provider;
  }
}

// The sign rises 15 units in 0.2 s and returns in the next 0.2 s. The third reading, up again at
// 0.6 s, shows that the movement repeats instead of stopping after one cycle.
TEST_F(CommonWidgetsTest, ActiveSignBobsForEver) {
  engine::Scene* scene = engine::Scene::create();
  harness.runScene(scene);
  engine::Sprite* sign = CommonWidgets::createActiveSignSprite();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->getSpriteFrameName(), "img_sign.png");
  // The position is set after the sign was created with its action, so the readings of 115 and 100
  // also show that the movement is relative to where the sign stands.
  sign->setPosition(100, 100);
  scene->addChild(sign);
  harness.step();  // the action's first frame is time zero
  harness.advance(0.2f);
  EXPECT_NEAR(sign->getPositionY(), 115.0f, 1e-3);
  harness.advance(0.2f);
  EXPECT_NEAR(sign->getPositionY(), 100.0f, 1e-3);
  harness.advance(0.2f);
  EXPECT_NEAR(sign->getPositionY(), 115.0f, 1e-3);
  EXPECT_EQ(sign->getPositionX(), 100.0f);
}

TEST_F(CommonWidgetsTest, ActiveSignNeedsItsPicture) {
  // Undoes the fixture's catalogue, so the frame lookup fails and the builder has to return null.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  EXPECT_EQ(CommonWidgets::createActiveSignSprite(), nullptr);
}

TEST_F(CommonWidgetsTest, PrepaidCardTile) {
  const FakeProvider viettel{0};
  const FakeCardItem card{"50.000 đ", 1234567};
  engine::ui::Button* tile = CommonWidgets::createPrepaidCard(&viettel, &card);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->getNormalPictureName(), "viettel_card_background.png");

  engine::Sprite* logo = nullptr;
  engine::Label* value = nullptr;
  engine::ui::Scale9Sprite* strip = nullptr;
  for (engine::Node* child : tile->getChildren()) {
    // The nine-patch type is tested before the plain sprite, so the strip is not taken for the
    // logo should one type derive from the other.
    if (auto* s9 = dynamic_cast<engine::ui::Scale9Sprite*>(child))
      strip = s9;
    else if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
      logo = sprite;
    else if (auto* label = dynamic_cast<engine::Label*>(child))
      value = label;
  }
  ASSERT_TRUE(logo && value && strip);
  EXPECT_EQ(logo->getSpriteFrameName(), "provider_viettel_text.png");
  // On the 300 x 200 tile this is half the width and three quarters of the height.
  EXPECT_EQ(logo->getPosition(), engine::Vec2(150, 150));
  EXPECT_EQ(value->getString(), "50.000 đ");
  EXPECT_EQ(value->getFontSize(), 54.0f);
  EXPECT_EQ(value->getPosition(), engine::Vec2(150, 90));
  // The strip takes the tile's full width and keeps its picture's height of 50, so its position
  // below is half of each, (150, 25).
  EXPECT_EQ(strip->getContentSize(), engine::Size(300, 50));
  EXPECT_EQ(strip->getPosition(), engine::Vec2(150, 25));

  // The children are read by index, so the price has to be added before the icon.
  ASSERT_EQ(strip->getChildren().size(), 2u);
  auto* price = dynamic_cast<engine::Label*>(strip->getChildren()[0]);
  auto* icon = dynamic_cast<engine::Sprite*>(strip->getChildren()[1]);
  ASSERT_TRUE(price && icon);
  EXPECT_EQ(price->getString(), "1,234,567");
  EXPECT_EQ(price->getFontSize(), 36.0f);
  EXPECT_EQ(price->getTextColor(), engine::Color4B(59, 160, 234, 255));
  // 15 units left of the strip's middle at 150, which leaves room for the icon on the right.
  EXPECT_EQ(price->getPosition(), engine::Vec2(135, 25));
  EXPECT_EQ(icon->getSpriteFrameName(), "icon_zubo.png");
  EXPECT_EQ(icon->getScale(), 0.5f);
  // The icon is placed relative to the measured text, with a gap of 5 units after its right edge,
  // so the check holds for any font metrics.
  EXPECT_NEAR(icon->getBoundingBox().getMinX(), price->getBoundingBox().getMaxX() + 5.0f, 1e-3);
  EXPECT_NEAR(icon->getBoundingBox().getMidY(), price->getPositionY(), 1e-3);
}

TEST_F(CommonWidgetsTest, PrepaidCardNeedsRecordsAndPicture) {
  const FakeProvider viettel{0}, unknown{7};
  const FakeCardItem card{"10.000 đ", 100};
  // Typed null variables are needed because a bare nullptr gives the template nothing to deduce
  // the record type from.
  const FakeProvider* noProvider = nullptr;
  const FakeCardItem* noCard = nullptr;
  EXPECT_EQ(CommonWidgets::createPrepaidCard(noProvider, &card), nullptr);
  EXPECT_EQ(CommonWidgets::createPrepaidCard(&viettel, noCard), nullptr);
  // Network 7 has no background picture, so there is nothing to build the button from.
  EXPECT_EQ(CommonWidgets::createPrepaidCard(&unknown, &card), nullptr);
}

}  // namespace
