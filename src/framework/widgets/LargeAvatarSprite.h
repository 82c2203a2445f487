#pragma once
// A large round avatar in a frame, whose picture can be changed.
#include "engine/Sprite.h"

namespace engine {
class ClippingNode;
}

class LargeAvatarSprite : public engine::Sprite {
 public:
  // A negative id shows the anonymous avatar. Null when the frame or the stencil is missing;
  // an id without a picture shows none.
  static LargeAvatarSprite* create(int avatarId);
  const char* typeName() const override { return "LargeAvatarSprite"; }

  // Shows the picture of another id; the same id changes nothing.
  void updateAvatar(int avatarId);

  int getAvatarId() const { return avatarId_; }
  engine::ClippingNode* getClip() const { return clip_; }
  // Null when the id has no picture.
  engine::Sprite* getAvatarPicture() const { return avatar_; }

  LargeAvatarSprite() = default;

 private:
  bool initWith(int avatarId);
  void showPicture(int avatarId);

  int avatarId_ = -1;
  engine::ClippingNode* clip_ = nullptr;
  engine::Sprite* avatar_ = nullptr;
};
