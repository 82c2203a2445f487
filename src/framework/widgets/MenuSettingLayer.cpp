/*
 * Builds the settings menu and applies each switch to the global flags as soon as it is flipped,
 * while writing to the settings store waits until the menu leaves the screen. Two sprite buttons,
 * close and sign out, share one touch list; the switches report through a common callback that
 * tells them apart by pointer. The changed_ flag links the two halves: onSwitchChanged sets it,
 * and the exit hook saves only if it is set.
 */
#include "framework/widgets/MenuSettingLayer.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "framework/widgets/PopupFrame.h"
#include "framework/widgets/WidgetStyle.h"

MenuSettingLayer* MenuSettingLayer::create() {
  auto* menu = new MenuSettingLayer();
  if (!menu->initWith()) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

// The parts are placed one from another, so the order matters: the menu button fixes the panel's
// corner, and the rows and the sign-out button are placed in fractions of the panel's size.
bool MenuSettingLayer::initWith() {
  if (!engine::Layer::init()) return false;
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float scale = GlobalConstant::ABSOLUTE_CONTENT_SCALE;
  addChild(widgets::createDim(200), -1);

  // A copy of the lobby's menu button, where the lobby's own one is: it closes the menu.
  menuButton_ = engine::Sprite::createWithSpriteFrameName("btn_menu.png");
  engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName("button_menu_selected.png");
  const auto banner = engine::SpriteFrameCache::getInstance()->getOriginalSize("lobby_banner.png");
  if (!menuButton_ || !selected || !banner) return false;
  selected->setPosition(menuButton_->getContentSize().width / 2, menuButton_->getContentSize().height / 2);
  menuButton_->addChild(selected);
  menuButton_->setScale(scale);
  // Taken after setScale because the bounding box includes the scale, while getContentSize would
  // not.
  const engine::Size menuSize = menuButton_->getBoundingBox().size;
  // Keeps the button 10 from the right edge and level with the middle of the banner: at origin 0,
  // with a visible height of 720, a banner 100 high and scale 1, its y is 670.
  menuButton_->setPosition(origin.x + visible.width - 10 - menuSize.width / 2,
                           origin.y + visible.height - banner->height * scale / 2);
  addChild(menuButton_);

  panel_ = engine::ui::Scale9Sprite::createWithSpriteFrameName("setting_background.png");
  if (!panel_) return false;
  panel_->setContentSize(engine::Size(569, 444));
  panel_->setScale(scale);
  // Anchored at its top right corner, the panel lines up with the button's right edge and hangs 20
  // below it, whatever its scaled size.
  panel_->setAnchorPoint(engine::Vec2(1.f, 1.f));
  panel_->setPosition(menuButton_->getPositionX() + menuSize.width / 2,
                      menuButton_->getPositionY() - menuSize.height / 2 - 20);
  addChild(panel_);

  // On the panel's height of 444 the three rows are centred at about 364, 258 and 151, and the
  // sign-out button at about 53.
  soundSwitch_ = addRow("Âm thanh", 0.82f, GlobalConstant::isSoundOn);
  musicSwitch_ = addRow("Nhạc nền", 0.58f, GlobalConstant::isMusicOn);
  vibrationSwitch_ = addRow("Rung", 0.34f, GlobalConstant::isVibrationOn);
  if (!soundSwitch_ || !musicSwitch_ || !vibrationSwitch_) return false;

  signOutButton_ = engine::Sprite::createWithSpriteFrameName("button_signout.png");
  if (!signOutButton_) return false;
  engine::Label* signOutLabel = widgets::createText("Đăng xuất", 36);
  signOutLabel->setPosition(signOutButton_->getContentSize().width / 2,
                            signOutButton_->getContentSize().height / 2);
  signOutButton_->addChild(signOutLabel);
  signOutButton_->setPosition(0.5f * panel_->getContentSize().width, 0.12f * panel_->getContentSize().height);
  panel_->addChild(signOutButton_);

  buttons_.add(menuButton_);
  buttons_.add(signOutButton_);
  buttons_.listenOn(this, [this](engine::Node* button) {
    if (button == menuButton_) {
      GameUtils::playSoundEffect(SFX_SELECT);
      // This may destroy the menu together with this callback's captures, so it must stay the last
      // statement of its branch.
      removeFromParentAndCleanup(true);
    } else if (button == signOutButton_) {
      signOut();
    }
  });
  return true;
}

// Needs panel_ to exist with its final size. Returns null when the row picture is missing or the
// switch can't be made, which makes initWith fail.
engine::ControlSwitch* MenuSettingLayer::addRow(const char* caption, float heightFraction, bool on) {
  engine::Sprite* row = engine::Sprite::createWithSpriteFrameName("setting_row.png");
  if (!row) return nullptr;
  const engine::Size panelSize = panel_->getContentSize();
  const engine::Size rowSize = row->getContentSize();
  row->setPosition(panelSize.width / 2, heightFraction * panelSize.height);
  panel_->addChild(row);

  engine::Label* label = widgets::createText(caption, 36);
  label->setTextColor(widgets::opaque(widgets::kYellow));
  label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  label->setPosition(10, rowSize.height / 2);
  row->addChild(label);

  engine::ControlSwitch* control =
      engine::ControlSwitch::create(engine::Sprite::createWithSpriteFrameName("switch-mask.png"),
                                    engine::Sprite::createWithSpriteFrameName("switch_background_on.png"),
                                    engine::Sprite::createWithSpriteFrameName("switch_background_off.png"),
                                    engine::Sprite::createWithSpriteFrameName("switch_icon.png"),
                                    widgets::createText("Bật", 30), widgets::createText("Tắt", 30));
  if (!control) return nullptr;
  // Set before the callback is attached, so showing the stored state can't mark the menu as
  // changed.
  control->setOn(on);
  control->setAnchorPoint(engine::Vec2(1.f, 0.5f));
  control->setPosition(rowSize.width - 10, rowSize.height / 2);
  control->addValueChangedCallback([this](engine::ControlSwitch* changed) { onSwitchChanged(changed); });
  row->addChild(control);
  return control;
}

// Music starts, looped, or stops at once; the sound and vibration switches only set their flags.
// Flipping a switch and back still counts as a change, so the same values are then written again.
void MenuSettingLayer::onSwitchChanged(engine::ControlSwitch* control) {
  const bool on = control->isOn();
  if (control == soundSwitch_) {
    GlobalConstant::isSoundOn = on;
  } else if (control == musicSwitch_) {
    GlobalConstant::isMusicOn = on;
    if (on) {
      engine::AudioEngine::getInstance()->playBackgroundMusic(BACKGROUND_MUSIC, true);
    } else {
      engine::AudioEngine::getInstance()->stopBackgroundMusic();
    }
  } else if (control == vibrationSwitch_) {
    GlobalConstant::isVibrationOn = on;
  }
  changed_ = true;
}

// Doesn't save the switches itself; a pending change is left to onExitTransitionDidStart.
void MenuSettingLayer::signOut() {
  GameUtils::playSoundEffect(SFX_SELECT);
  NativeHelper::disconnectGame();
  GameBaseLayer::clearUserInfo();
  GameBaseLayer::openLoginScreen(false, SIGN_OUT_FADE_SECONDS);
}

// Saving here covers every way the menu can leave a running scene, whether by its own button or
// along with the scene. The switches are still children of the menu at this point and can be read.
void MenuSettingLayer::onExitTransitionDidStart() {
  engine::Layer::onExitTransitionDidStart();
  if (changed_) saveSwitches();
}

// Writes all three values from the switches, not from the global flags, and flushes once after the
// last. Clearing changed_ keeps a later exit from writing again without a new change.
void MenuSettingLayer::saveSwitches() {
  engine::SettingsStore* store = engine::SettingsStore::getInstance();
  store->setBoolForKey(KEY_SOUND, soundSwitch_->isOn());
  store->setBoolForKey(KEY_MUSIC, musicSwitch_->isOn());
  store->setBoolForKey(KEY_VIBRATION, vibrationSwitch_->isOn());
  store->flush();
  changed_ = false;
}
