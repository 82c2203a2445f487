#include <string>
#include <vector>

#include "core/GameEventId.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/SettingsStore.h"
#include "engine/Transition.h"
#include "framework/widgets/MenuSettingLayer.h"

#include "SharedWidgetFixture.h"

namespace widgettest {
namespace {

// Looks only at the direct children of the row that holds the switch, so a label nested deeper,
// such as one inside the switch itself, is not taken for the caption. The control must already
// have a parent; the result is null when the row has no label.
engine::Label* captionOf(engine::ControlSwitch* control) {
  for (engine::Node* sibling : control->getParent()->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(sibling)) return label;
  }
  return nullptr;
}

class MenuSettingLayerTest : public WidgetScreenTest {
 protected:
  void SetUp() override {
    WidgetScreenTest::SetUp();
    screen = runScreen("lobby");
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, so a touch that the menu lets through is counted here.
    // Tests expect the count to stay 0 while the menu is open.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++screenTouches;
      return true;
    };
    harness.director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
  }
  MenuSettingLayer* open() {
    MenuSettingLayer* menu = MenuSettingLayer::create();
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // A caller may therefore get null and has to check before using the menu.
    EXPECT_NE(menu, nullptr);
    if (menu) screen->addChild(menu, MenuSettingLayer::Z_ORDER);
    harness.step();
    return menu;
  }
  // Closing goes through the same button tap a player uses, so the sound and the saving that
  // belong to closing run as well.
  void close(MenuSettingLayer* menu) { harness.tapNode(menu->getMenuButton()); }
  // What a fresh start of the app reads.
  static bool stored(const char* key, bool fallback) {
    engine::SettingsStore::resetForTesting();
    return engine::SettingsStore::getInstance()->getBoolForKey(key, fallback);
  }

  GameBaseLayer* screen = nullptr;
  int screenTouches = 0;
};

TEST_F(MenuSettingLayerTest, Layout) {
  MenuSettingLayer* menu = open();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getLocalZOrder(), 9);
  // visible 1280 x 720; menu button 90 x 90; banner 110 high
  engine::Sprite* button = menu->getMenuButton();
  EXPECT_EQ(button->getSpriteFrameName(), "btn_menu.png");
  // A 90 unit button centred at 1225, 665 ends at x 1270 and y 710, leaving 10 units to the right
  // and top edges of the 1280 x 720 view.
  EXPECT_EQ(button->getPosition(), engine::Vec2(1225, 665));
  ASSERT_EQ(button->getChildrenCount(), 1u);
  auto* selected = static_cast<engine::Sprite*>(button->getChildren()[0]);
  EXPECT_EQ(selected->getSpriteFrameName(), "button_menu_selected.png");
  EXPECT_EQ(selected->getPosition(), engine::Vec2(45, 45));

  engine::ui::Scale9Sprite* panel = menu->getPanel();
  EXPECT_EQ(panel->getSpriteFrameName(), "setting_background.png");
  EXPECT_EQ(panel->getContentSize(), engine::Size(569, 444));
  EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(1, 1));
  // With the anchor in its top right corner, the panel lines up with the button's right edge (1225
  // + 45 = 1270) and starts 20 units under its lower edge, at y 600. It reaches left to x 701 and
  // down to y 156.
  EXPECT_EQ(panel->getPosition(), engine::Vec2(1270, 665 - 45 - 20));

  struct Row {
    engine::ControlSwitch* control;
    const char* caption;
    // Share of the panel's height of 444, measured from the bottom: 0.82 puts the sound row at
    // about 364. The x of 284.5 is half the panel's width of 569.
    float fraction;
    bool on;
  };
  // The expected on states are those of the global flags as the fixture leaves them, since this
  // test sets none itself.
  const Row rows[] = {{menu->getSoundSwitch(), "Âm thanh", 0.82f, true},
                      {menu->getMusicSwitch(), "Nhạc nền", 0.58f, false},
                      {menu->getVibrationSwitch(), "Rung", 0.34f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    auto* rowSprite = dynamic_cast<engine::Sprite*>(row.control->getParent());
    ASSERT_NE(rowSprite, nullptr);
    EXPECT_EQ(rowSprite->getSpriteFrameName(), "setting_row.png");
    EXPECT_EQ(rowSprite->getPosition(), engine::Vec2(284.5f, row.fraction * 444));
    engine::Label* caption = captionOf(row.control);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), row.caption);
    EXPECT_EQ(caption->getFontSize(), 36);
    EXPECT_EQ(caption->getTextColor(), engine::Color4B(255, 255, 0, 255));
    EXPECT_EQ(caption->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(caption->getPosition(), engine::Vec2(10, 45));
    EXPECT_EQ(row.control->getAnchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(row.control->getPosition(), engine::Vec2(510, 45));
    EXPECT_EQ(row.control->isOn(), row.on);
    EXPECT_EQ(row.control->getOnSprite()->getSpriteFrameName(), "switch_background_on.png");
    EXPECT_EQ(row.control->getOffSprite()->getSpriteFrameName(), "switch_background_off.png");
    EXPECT_EQ(row.control->getThumbSprite()->getSpriteFrameName(), "switch_icon.png");
    EXPECT_EQ(row.control->getOnLabel()->getString(), "Bật");
    EXPECT_EQ(row.control->getOffLabel()->getString(), "Tắt");
    EXPECT_EQ(row.control->getOnLabel()->getFontSize(), 30);
  }
  EXPECT_EQ(menu->getSignOutButton()->getSpriteFrameName(), "button_signout.png");
  EXPECT_EQ(menu->getSignOutButton()->getPosition(), engine::Vec2(284.5f, 0.12f * 444));
  EXPECT_NE(harness.findByText("Đăng xuất"), nullptr);
  EXPECT_TRUE(harness.writeSnapshot(snapshotPath("settings_menu.svg")));
}

TEST_F(MenuSettingLayerTest, SwitchesStartAtTheGlobalSwitches) {
  // Each flag is the opposite of what the layout test expects, so a switch with a fixed starting
  // state would fail here. Taking over these values must not count as a change.
  GlobalConstant::isSoundOn = false;
  GlobalConstant::isMusicOn = true;
  GlobalConstant::isVibrationOn = false;
  MenuSettingLayer* menu = open();
  EXPECT_FALSE(menu->getSoundSwitch()->isOn());
  EXPECT_TRUE(menu->getMusicSwitch()->isOn());
  EXPECT_FALSE(menu->getVibrationSwitch()->isOn());
  EXPECT_FALSE(menu->isChanged());
}

TEST_F(MenuSettingLayerTest, SwitchesChangeTheGlobalsAndSurviveARestart) {
  MenuSettingLayer* menu = open();
  harness.tapNode(menu->getSoundSwitch());
  EXPECT_FALSE(GlobalConstant::isSoundOn);
  harness.tapNode(menu->getVibrationSwitch());
  EXPECT_FALSE(GlobalConstant::isVibrationOn);
  harness.tapNode(menu->getMusicSwitch());
  EXPECT_TRUE(GlobalConstant::isMusicOn);
  EXPECT_TRUE(menu->isChanged());
  EXPECT_EQ(screenTouches, 0);
  close(menu);  // sound is off now: the close plays nothing
  EXPECT_TRUE(sounds().empty());
  // Each fallback is the opposite of the expected value. A key that was never written would return
  // the fallback and fail the check.
  EXPECT_FALSE(stored("soundOn", true));
  EXPECT_TRUE(stored("musicOn", false));
  EXPECT_FALSE(stored("vibration", true));
}

TEST_F(MenuSettingLayerTest, MusicSwitchStartsAndStopsTheBackgroundMusic) {
  MenuSettingLayer* menu = open();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  // Music starts off, so the first tap turns it on and the second turns it off again.
  harness.tapNode(menu->getMusicSwitch());
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audio->getBackgroundMusic(), "sound_bg.mp3");
  // Stops the test before back() is called on an empty record.
  ASSERT_FALSE(audio->getRecord().empty());
  EXPECT_EQ(audio->getRecord().back().kind, engine::AudioRecord::Kind::PlayMusic);
  EXPECT_TRUE(audio->getRecord().back().loop);
  harness.tapNode(menu->getMusicSwitch());
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_FALSE(GlobalConstant::isMusicOn);
  EXPECT_EQ(audio->getRecord().back().kind, engine::AudioRecord::Kind::StopMusic);
}

TEST_F(MenuSettingLayerTest, OpeningAndClosingWithoutAChangeWritesNothing) {
  const size_t writes = engine::SettingsStore::getInstance()->writeCount();
  // Closing removes the menu from the screen. This reference keeps the object alive so that its
  // parent can still be read afterwards.
  engine::RefPtr<MenuSettingLayer> menu(open());
  close(menu.get());
  EXPECT_EQ(menu->getParent(), nullptr);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
  EXPECT_EQ(engine::SettingsStore::getInstance()->writeCount(), writes);
  // Not even the default values are written when nothing was changed.
  EXPECT_FALSE(engine::SettingsStore::getInstance()->hasKey("soundOn"));
}

TEST_F(MenuSettingLayerTest, ChangesAreSavedWhenTheSceneIsReplaced) {
  MenuSettingLayer* menu = open();
  harness.tapNode(menu->getVibrationSwitch());
  // The menu is still open when its scene goes away, so saving cannot depend on the close button.
  // The menu pointer is not used after this line.
  harness.runScene(frameworktest::StandInScreen::createScene("other"));
  harness.step();
  EXPECT_FALSE(stored("vibration", true));
  // One changed switch saves all three settings: sound and music were not touched, yet both are
  // found in the store with their current values.
  EXPECT_TRUE(stored("soundOn", false));
  EXPECT_FALSE(stored("musicOn", true));
}

TEST_F(MenuSettingLayerTest, SignOutFadesToTheLogInScreen) {
  // Puts a profile and a user id in place first. Without the profile, the later null check would
  // pass even if signing out cleared nothing; the user id has to survive the sign-out.
  send(GAME_EVENT_PUBLIC_PROFILE_CHANGED, R"({"playerId": 5, "playerName": "abc123"})");
  ASSERT_NE(GameBaseLayer::getPublicUserProfile(), nullptr);
  engine::SettingsStore::getInstance()->setStringForKey("userId", "abc123");
  MenuSettingLayer* menu = open();
  // Drops the calls recorded so far, so the counts below belong to the sign-out tap alone.
  bridge.clearCalls();
  harness.tapNode(menu->getSignOutButton());
  EXPECT_EQ(sounds(), std::vector<std::string>{"sfx_select.mp3"});
  EXPECT_EQ(bridge.countOf("disconnectGame"), 1u);
  EXPECT_EQ(GameBaseLayer::getPublicUserProfile(), nullptr);
  EXPECT_EQ(loginScenes, std::vector<bool>{false});
  // While the fade runs, the transition itself is the running scene. The log in screen is checked
  // only after the full 0.2 seconds and one more step.
  auto* fade = dynamic_cast<engine::TransitionFade*>(harness.runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
  EXPECT_EQ(fade->getFadeColor(), engine::Color3B::black());
  harness.advance(0.2f);
  harness.step();
  EXPECT_EQ(currentScreenName(), "login");
  EXPECT_EQ(bridge.countOf("sendGameLogin"), 0u);
  EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("userId"), "abc123");
}

TEST_F(MenuSettingLayerTest, SwallowsTouchesAndActsOnlyWhenLiftedOverTheSameButton) {
  MenuSettingLayer* menu = open();
  // This point lies outside both the panel and the menu button, and the menu still has to keep the
  // touch from the screen.
  harness.tap(engine::Vec2(100, 100));
  EXPECT_EQ(screenTouches, 0);
  const engine::Vec2 signOut = harness.worldCentre(menu->getSignOutButton());
  harness.touchDown(signOut);
  EXPECT_EQ(menu->getSignOutButton()->getColor(), engine::Color3B(166, 166, 166));
  harness.touchMove(harness.worldCentre(menu->getMenuButton()));
  EXPECT_EQ(menu->getSignOutButton()->getColor(), engine::Color3B::white());
  // The press began on sign out and ends on the menu button, so neither acts: the menu keeps its
  // parent, nothing disconnects and no sound plays.
  harness.touchUp(harness.worldCentre(menu->getMenuButton()));
  EXPECT_EQ(menu->getParent(), screen);
  EXPECT_EQ(bridge.countOf("disconnectGame"), 0u);
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace widgettest
