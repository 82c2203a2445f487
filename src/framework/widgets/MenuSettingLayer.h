#pragma once
// The lobbies' settings menu: the sound, music and vibration switches and sign-out. The
// switches are saved to the settings store when the menu goes, if one of them changed.
#include "engine/ControlSwitch.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/widgets/TouchList.h"

class MenuSettingLayer : public engine::Layer {
 public:
  static constexpr int Z_ORDER = 9;
  static constexpr float SIGN_OUT_FADE_SECONDS = 0.2f;
  static constexpr const char* KEY_SOUND = "soundOn";
  static constexpr const char* KEY_MUSIC = "musicOn";
  static constexpr const char* KEY_VIBRATION = "vibration";
  static constexpr const char* BACKGROUND_MUSIC = "sound_bg.mp3";

  // Null when a picture is missing.
  static MenuSettingLayer* create();
  const char* typeName() const override { return "MenuSettingLayer"; }
  void onExitTransitionDidStart() override;

  engine::Sprite* getMenuButton() const { return menuButton_; }
  engine::ui::Scale9Sprite* getPanel() const { return panel_; }
  engine::ControlSwitch* getSoundSwitch() const { return soundSwitch_; }
  engine::ControlSwitch* getMusicSwitch() const { return musicSwitch_; }
  engine::ControlSwitch* getVibrationSwitch() const { return vibrationSwitch_; }
  engine::Sprite* getSignOutButton() const { return signOutButton_; }
  bool isChanged() const { return changed_; }

  MenuSettingLayer() = default;

 private:
  bool initWith();
  engine::ControlSwitch* addRow(const char* caption, float heightFraction, bool on);
  void onSwitchChanged(engine::ControlSwitch* control);
  void signOut();
  void saveSwitches();

  engine::Sprite* menuButton_ = nullptr;
  engine::ui::Scale9Sprite* panel_ = nullptr;
  engine::ControlSwitch* soundSwitch_ = nullptr;
  engine::ControlSwitch* musicSwitch_ = nullptr;
  engine::ControlSwitch* vibrationSwitch_ = nullptr;
  engine::Sprite* signOutButton_ = nullptr;
  widgets::TouchList buttons_;
  bool changed_ = false;
};
