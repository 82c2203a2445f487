#pragma once
// The modal card with another player's public profile: avatar, id and VIP level on the
// left, name, wins, losses, level and balances on the right, and a close button.
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/widgets/TouchList.h"

class PublicUserProfile;

class PlayerProfileLayer : public engine::Layer {
 public:
  static constexpr float CARD_WIDTH = 1022.f;
  static constexpr float CARD_HEIGHT = 648.f;

  // Null for a null profile or a missing picture. What it shows is copied from the
  // profile, which stays with the seat that opened the card.
  static PlayerProfileLayer* create(const PublicUserProfile* profile);
  const char* typeName() const override { return "PlayerProfileLayer"; }

  engine::ui::Scale9Sprite* getCard() const { return card_; }
  engine::Sprite* getCloseButton() const { return closeButton_; }

  PlayerProfileLayer() = default;

 private:
  bool initWith(const PublicUserProfile* profile);
  bool buildLeftColumn(engine::Node* panel, const PublicUserProfile& profile);
  bool buildRightColumn(engine::Node* panel, const PublicUserProfile& profile);

  engine::ui::Scale9Sprite* card_ = nullptr;
  engine::Sprite* closeButton_ = nullptr;
  widgets::TouchList buttons_;
};
