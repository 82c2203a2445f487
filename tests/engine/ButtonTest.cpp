/*
 * Sends simulated touches to buttons, a switch and menu items and checks what they report and how
 * they look. The fixture's placeButton puts a button in the scene and hooks up two listeners that
 * fill events_ and clicks_, so a test touches the screen through harness_ and then compares the
 * recorded sequence. Touch points are world coordinates, so the tests place their widgets where
 * the arithmetic stays simple. The menu tests follow the same pattern with a counter of their own.
 */
#include "engine/Button.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/ControlSwitch.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::TextureResType;
using engine::ui::TouchEventType;

class ButtonTest : public testsupport::WidgetFixture {
 protected:
  // The button "btn_ok.png" (200 x 80) centred at (300, 300).
  Button* placeButton(engine::Node* parent = nullptr) {
    // The empty third name means that no picture is given for the disabled state.
    Button* button = Button::create("btn_ok.png", "btn_ok_press.png", "", TextureResType::PLIST);
    button->setPosition(Vec2(300.f, 300.f));
    (parent ? parent : scene_)->addChild(button);
    // Both listeners capture this and write to the fixture, so events and clicks from several
    // buttons in one test would end up in the same two members.
    button->addTouchEventListener([this](engine::Ref*, TouchEventType type) { events_.push_back(type); });
    button->addClickEventListener([this](engine::Ref*) { ++clicks_; });
    return button;
  }
  std::vector<TouchEventType> events_;
  int clicks_ = 0;
};

TEST_F(ButtonTest, TakesTheNormalPictureAndFailsWithoutIt) {
  Button* button = Button::create("btn_ok.png", "", "", TextureResType::PLIST);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getContentSize(), Size(200.f, 80.f));
  // A missing normal picture makes create return null instead of an empty button, while the empty
  // pressed and disabled names above are accepted.
  EXPECT_EQ(Button::create("no_such.png", "", "", TextureResType::PLIST), nullptr);
  EXPECT_TRUE(button->isSwallowTouches());
}

TEST_F(ButtonTest, ATapEndsOverTheButtonAndZoomsWhilePressed) {
  Button* button = placeButton();
  button->setPressedActionEnabled(true);
  // The zoom is added to the resting scale while the button is pressed: 1 + 0.2 = 1.2. Lifting
  // brings it back to 1.
  button->setZoomScale(0.2f);
  harness_.touchDown(Vec2(300.f, 300.f));
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_FLOAT_EQ(button->getScale(), 1.2f);
  EXPECT_EQ(button->getShownPictureName(), "btn_ok_press.png");
  // The button spans x 200 to 400 and y 260 to 340, so (310, 290) is still over it and the touch
  // ends as a click although the finger moved a little.
  harness_.touchUp(Vec2(310.f, 290.f));
  EXPECT_FLOAT_EQ(button->getScale(), 1.f);
  EXPECT_EQ(events_, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, LiftingAwayFromTheButtonCancels) {
  Button* button = placeButton();
  harness_.touchDown(Vec2(300.f, 300.f));
  // x 600 is beyond the right edge at 400. The highlight goes as soon as the finger leaves, before
  // it is lifted, and the lift then gives CANCELED instead of ENDED and no click.
  harness_.touchMove(Vec2(600.f, 300.f));
  EXPECT_FALSE(button->isHighlighted());
  harness_.touchUp(Vec2(600.f, 300.f));
  EXPECT_EQ(events_, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::MOVED,
                                                  TouchEventType::CANCELED}));
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, DisabledOrHiddenButtonsDoNotReact) {
  Button* button = placeButton();
  button->setEnabled(false);
  harness_.tap(Vec2(300.f, 300.f));
  // Enabling the button again before hiding it means that the second tap is stopped by visibility
  // alone.
  button->setEnabled(true);
  button->setVisible(false);
  harness_.tap(Vec2(300.f, 300.f));
  EXPECT_TRUE(events_.empty());
  // Proves that the silence above came from the two flags: with both restored, the same tap counts
  // as the first click.
  button->setVisible(true);
  harness_.tap(Vec2(300.f, 300.f));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, ADragInsideAScrollViewCancelsThePressAndScrolls) {
  auto* view = engine::ui::ScrollView::create();
  view->setContentSize(Size(600.f, 600.f));
  // The container is 600 taller than the view and starts at y -600, which shows its top part. The
  // button at y 900 inside it is therefore at 900 - 600 = 300 in the view.
  view->setInnerContainerSize(Size(600.f, 1200.f));
  scene_->addChild(view);
  Button* button = placeButton(view);
  button->setPosition(Vec2(300.f, 900.f));  // the container starts at y -600: in view
  const Vec2 before = view->getInnerContainerPosition();
  // Both end points are worked out before the drag starts, so the finger travels exactly 100 up
  // even though the button moves along with the container.
  harness_.drag(harness_.worldCentre(button), harness_.worldCentre(button) + Vec2(0.f, 100.f));
  // The view takes the touch over once it counts as a drag, so the button hears CANCELED and no
  // MOVED.
  EXPECT_EQ(events_, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::CANCELED}));
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(view->getInnerContainerPosition(), before + Vec2(0.f, 100.f));
  // A tap still reaches the button.
  harness_.tapNode(button);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, ACallBackMayRemoveTheButtonAndItsPanel) {
  engine::Node* panel = engine::Node::create();
  scene_->addChild(panel);
  Button* close = placeButton(panel);
  close->addTouchEventListener([&](engine::Ref*, TouchEventType type) {
    // The panel leaves the scene while its own button is still reporting the touch, so the button
    // has to stay alive until the handler returns.
    if (type == TouchEventType::ENDED) panel->removeFromParent();
  });
  harness_.tap(Vec2(300.f, 300.f));
  harness_.step();  // the pool lets go of the panel
  EXPECT_TRUE(scene_->getChildren().empty());
}

TEST_F(ButtonTest, TheTitleIsACentredLabel) {
  Button* button = placeButton();
  button->setTitleText("Đóng");
  button->setTitleFontSize(30.f);
  ASSERT_NE(button->getTitleRenderer(), nullptr);
  EXPECT_EQ(button->getTitleText(), "Đóng");
  // The title sits at half the button's size: 200 / 2 = 100 and 80 / 2 = 40.
  EXPECT_EQ(button->getTitleRenderer()->getPosition(), Vec2(100.f, 40.f));
}

engine::ControlSwitch* makeSwitch() {
  using engine::Sprite;
  return engine::ControlSwitch::create(
      Sprite::createWithSpriteFrameName("switch_mask.png"),
      Sprite::createWithSpriteFrameName("switch_on.png"), Sprite::createWithSpriteFrameName("switch_off.png"),
      Sprite::createWithSpriteFrameName("switch_thumb.png"),
      engine::Label::createWithTTF("Bật", "f.ttf", 30.f), engine::Label::createWithTTF("Tắt", "f.ttf", 30.f));
}

TEST_F(ButtonTest, SwitchTogglesOnTapButNotWhenSet) {
  engine::ControlSwitch* control = makeSwitch();
  ASSERT_NE(control, nullptr);
  control->setPosition(Vec2(300.f, 300.f));
  scene_->addChild(control);
  std::vector<bool> changes;
  control->addValueChangedCallback([&](engine::ControlSwitch* s) { changes.push_back(s->isOn()); });
  // Setting the value from code moves the thumb to its off place at x 25 without a frame being
  // stepped, and does not call the value callback.
  control->setOn(false, false);
  EXPECT_FALSE(control->isOn());
  EXPECT_EQ(control->getThumbSprite()->getPosition(), Vec2(25.f, 25.f));
  EXPECT_TRUE(changes.empty());
  harness_.tap(Vec2(300.f, 300.f));
  EXPECT_TRUE(control->isOn());
  // The on place is 70 to the right of the off place, 95 against 25.
  EXPECT_EQ(control->getThumbSprite()->getPosition(), Vec2(95.f, 25.f));
  harness_.tap(Vec2(300.f, 300.f));
  harness_.tap(Vec2(500.f, 500.f));  // elsewhere
  // Two entries for three taps and one setOn: the first tap turns the switch on, the second turns
  // it off, and the tap at (500, 500) misses.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_EQ(engine::ControlSwitch::create(nullptr, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace

namespace {

class MenuTest : public testsupport::WidgetFixture {};

TEST_F(MenuTest, ALabelItemActsWhenLiftedOverIt) {
  int clicks = 0;
  auto* link = engine::MenuItemLabel::create(engine::Label::createWithTTF("Quên mật khẩu?", "f.ttf", 30.f),
                                             [&](engine::Ref*) { ++clicks; });
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->getContentSize(), link->getLabel()->getContentSize());
  link->setPosition(Vec2(300.f, 200.f));
  auto* menu = engine::Menu::create(link);
  // A menu starts at the window centre, so it is moved to the origin to make the link's own
  // position equal to its world position.
  menu->setPosition(Vec2(0.f, 0.f));
  scene_->addChild(menu);

  harness_.tap(Vec2(300.f, 200.f));
  EXPECT_EQ(clicks, 1);
  // The press starts on the item but the lift is away from it, so the count stays at 1.
  harness_.drag(Vec2(300.f, 200.f), Vec2(700.f, 600.f));
  EXPECT_EQ(clicks, 1);
  link->setEnabled(false);
  harness_.tap(Vec2(300.f, 200.f));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine::MenuItemLabel::create(nullptr), nullptr);
}

TEST_F(MenuTest, AMenuStartsWithItsCornerAtTheWindowCentre) {
  auto* menu = engine::Menu::create();
  scene_->addChild(menu);
  // Half of the 1280 x 720 window. Items placed in a menu that has not been moved are thus
  // measured from the centre of the screen.
  EXPECT_EQ(menu->convertToWorldSpace(Vec2(0.f, 0.f)), Vec2(640.f, 360.f));
}

}  // namespace
