/*
 * Checks a picture button with a text label and a sign above it that marks it as active. The
 * enabled state drives the tint of both picture and label, and disabling also hides the sign. The
 * sign has its own switch, so a caller has to show it again after enabling.
 */
#include "framework/widgets/ButtonSprite.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

class ButtonSpriteTest : public SharedWidgetTest {};

TEST_F(ButtonSpriteTest, BuildsLabelAndHiddenSignAtTheirPlaces) {
  ButtonSprite* button = ButtonSprite::create("button_sample.png", "Sẵn sàng");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getContentSize(), engine::Size(200, 80));
  engine::Label* label = button->getLabel();
  EXPECT_EQ(label->getString(), "Sẵn sàng");
  EXPECT_EQ(label->getFontName(), "UTM FacebookR K&T.ttf");
  EXPECT_EQ(label->getFontSize(), 32);
  // The label is centred across the width of 200 but sits 4 above the middle of the height of 80.
  EXPECT_EQ(label->getPosition(), engine::Vec2(100, 44));
  ASSERT_NE(button->getActiveSign(), nullptr);
  EXPECT_EQ(button->getActiveSign()->getSpriteFrameName(), "img_sign.png");
  // The sign stands 40 above the button's top edge, outside its content size.
  EXPECT_EQ(button->getActiveSign()->getPosition(), engine::Vec2(100, 80 + 40));
  EXPECT_FALSE(button->getActiveSign()->isVisible());
}

// The flag starts false while the colour stays white, so the grey tint comes from a call to
// setIsEnable(false) and not from the initial state.
TEST_F(ButtonSpriteTest, StartsNotEnabledButWhite) {
  ButtonSprite* button = ButtonSprite::create("button_sample.png", "A");
  EXPECT_FALSE(button->isEnable());
  EXPECT_EQ(button->getColor(), engine::Color3B::white());
}

TEST_F(ButtonSpriteTest, EnableTintsAndDisableHidesTheSign) {
  ButtonSprite* button = ButtonSprite::create("button_sample.png", "A");
  button->setIsEnable(true);
  EXPECT_TRUE(button->isEnable());
  EXPECT_EQ(button->getColor(), engine::Color3B::white());
  button->setShowActiveSign(true);
  EXPECT_TRUE(button->getActiveSign()->isVisible());

  button->setIsEnable(false);
  EXPECT_FALSE(button->isEnable());
  EXPECT_EQ(button->getColor(), engine::Color3B(166, 166, 166));
  // The label must turn grey together with the picture.
  EXPECT_EQ(button->getLabel()->getColor(), engine::Color3B(166, 166, 166));
  EXPECT_FALSE(button->getActiveSign()->isVisible());

  button->setIsEnable(true);  // enabling again does not bring the sign back
  EXPECT_EQ(button->getColor(), engine::Color3B::white());
  EXPECT_FALSE(button->getActiveSign()->isVisible());
}

TEST_F(ButtonSpriteTest, RenamesItsLabel) {
  ButtonSprite* button = ButtonSprite::create("button_sample.png", "A");
  button->setButtonName("Bỏ lượt");
  EXPECT_EQ(button->getLabel()->getString(), "Bỏ lượt");
}

TEST_F(ButtonSpriteTest, MissingPictureGivesNull) {
  EXPECT_EQ(ButtonSprite::create("no_such_button.png", "A"), nullptr);
  EXPECT_EQ(ButtonSprite::create(nullptr, "A"), nullptr);
}

}  // namespace
}  // namespace widgettest
