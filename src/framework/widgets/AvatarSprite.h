#pragma once
// The lobby header's own-player widget: the round avatar in its frame and, to its right,
// the player name, the level and the VIP level with its progress.
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {
class ClippingNode;
}
class LevelProgressSprite;
class PublicUserProfile;

class AvatarSprite : public engine::Sprite {
 public:
  // Null for a null profile or a missing frame. What it shows is copied from the profile.
  static AvatarSprite* create(const PublicUserProfile* profile);
  const char* typeName() const override { return "AvatarSprite"; }

  engine::ClippingNode* getClip() const { return clip_; }
  // Null when the avatar id has no picture.
  engine::Sprite* getAvatarPicture() const { return avatar_; }
  engine::Label* getNameLabel() const { return nameLabel_; }
  engine::Label* getLevelLabel() const { return levelLabel_; }
  engine::Label* getVipLabel() const { return vipLabel_; }
  LevelProgressSprite* getVipProgress() const { return vipProgress_; }

  AvatarSprite() = default;

 private:
  bool initWith(const PublicUserProfile* profile);

  engine::ClippingNode* clip_ = nullptr;
  engine::Sprite* avatar_ = nullptr;
  engine::Label* nameLabel_ = nullptr;
  engine::Label* levelLabel_ = nullptr;
  engine::Label* vipLabel_ = nullptr;
  LevelProgressSprite* vipProgress_ = nullptr;
};
