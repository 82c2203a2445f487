#pragma once
// The popup announcing a grant of money: a turning light with a money bag, the amount,
// the title and message of the grant, and an OK button. The box grows in over 1 s.
#include <functional>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/widgets/TouchList.h"

class AddMoneyInfo;
class GameBaseLayer;
class IJsonSerializable;

class AddMoneyBoxLayer : public engine::Layer {
 public:
  static constexpr float BOX_WIDTH = 870.4f;
  static constexpr float BOX_HEIGHT = 619.2f;
  static constexpr float GROW_SECONDS = 1.0f;
  static constexpr float LIGHT_TURN_SECONDS = 10.0f;
  static constexpr int Z_ORDER = 10;

  // Null for a null record or a missing picture. It copies what it shows.
  static AddMoneyBoxLayer* create(const AddMoneyInfo* info);
  const char* typeName() const override { return "AddMoneyBoxLayer"; }

  // What a screen does with game event 94: a readable grant shows the popup over the
  // screen (unreadable text shows nothing); the loading indicator closes either way.
  static void showFromGameEvent(GameBaseLayer* screen, const char* text);

  // The held mission list is a record of the account screens: they say how a cached,
  // fresh list is marked out of date, so that the mission screen fetches it again. The
  // hook gets GameBaseLayer::getMission() when one is held.
  static void setMissionOutOfDateMarker(std::function<void(IJsonSerializable* mission)> marker);

  engine::ui::Scale9Sprite* getBox() const { return box_; }
  engine::Sprite* getLight() const { return light_; }
  engine::Sprite* getMoneyBag() const { return moneyBag_; }
  engine::Label* getAmountLabel() const { return amount_; }
  engine::Label* getTitleLabel() const { return title_; }
  engine::Label* getMessageLabel() const { return message_; }
  engine::Sprite* getOkButton() const { return okButton_; }

  AddMoneyBoxLayer() = default;

 private:
  bool initWith(const AddMoneyInfo* info);

  engine::ui::Scale9Sprite* box_ = nullptr;
  engine::Sprite* light_ = nullptr;
  engine::Sprite* moneyBag_ = nullptr;
  engine::Label* amount_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* message_ = nullptr;
  engine::Sprite* okButton_ = nullptr;
  widgets::TouchList buttons_;
};
