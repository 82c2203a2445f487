/*
 * Shows an avatar picture through a clip node placed behind the frame, over a white background;
 * changing the id swaps only the picture.
 */
#include "framework/widgets/LargeAvatarSprite.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "framework/widgets/AvatarPicture.h"

LargeAvatarSprite* LargeAvatarSprite::create(int avatarId) {
  auto* sprite = new LargeAvatarSprite();
  if (!sprite->initWith(avatarId)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool LargeAvatarSprite::initWith(int avatarId) {
  if (!initWithFrameName("big_circle_avatar.png")) return false;
  const engine::Size size = getContentSize();
  clip_ = widgets::createAvatarClip();
  if (!clip_) return false;
  clip_->setPosition(size.width / 2, size.height / 2);
  addChild(clip_, -1);

  engine::DrawNode* background = engine::DrawNode::create();
  // Drawn around the origin because the clip sits at the frame's centre.
  background->drawSolidRect(engine::Vec2(-size.width / 2, -size.height / 2),
                            engine::Vec2(size.width / 2, size.height / 2), engine::Color4F(1, 1, 1, 1));
  clip_->addChild(background);
  // Called directly, since updateAvatar(-1) would return early: avatarId_ already starts at -1.
  showPicture(avatarId);
  return true;
}

void LargeAvatarSprite::updateAvatar(int avatarId) {
  if (avatarId == avatarId_) return;
  if (avatar_) {
    clip_->removeChild(avatar_, true);
    avatar_ = nullptr;
  }
  showPicture(avatarId);
}

// The id is recorded even when no picture is found, so asking for the same id again doesn't retry.
void LargeAvatarSprite::showPicture(int avatarId) {
  avatarId_ = avatarId;
  avatar_ = widgets::createAvatarPicture(avatarId);
  if (avatar_) clip_->addChild(avatar_);
}
