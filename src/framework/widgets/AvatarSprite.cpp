/*
 * Builds the player's header widget once from a profile: the frame is the node itself, with the
 * clipped avatar behind it and the text lines and VIP progress to its right. Nothing follows the
 * profile later, so a changed one needs a new widget. Without an avatar picture the frame stays
 * empty, while a missing frame, stencil or progress sprite makes create return null.
 */
#include "framework/widgets/AvatarSprite.h"

#include "core/StringUtils.h"
#include "engine/ClippingNode.h"
#include "engine/SpriteFrameCache.h"
#include "framework/widgets/AvatarPicture.h"
#include "framework/widgets/LevelProgressSprite.h"
#include "framework/widgets/WidgetStyle.h"
#include "model/PublicUserProfile.h"

AvatarSprite* AvatarSprite::create(const PublicUserProfile* profile) {
  auto* sprite = new AvatarSprite();
  if (!sprite->initWith(profile)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool AvatarSprite::initWith(const PublicUserProfile* profile) {
  if (profile == nullptr || !initWithFrameName("image_avatar_circle.png")) return false;
  const engine::Size size = getContentSize();

  clip_ = widgets::createAvatarClip();
  if (!clip_) return false;
  clip_->setPosition(size.width / 2, size.height / 2);
  clip_->setScale(0.55f);
  addChild(clip_, -1);
  avatar_ = widgets::createAvatarPicture(profile->getAvatarId());
  if (avatar_) clip_->addChild(avatar_);

  // The lines are spread over the banner's height, not the frame's: a banner 100 high puts them at
  // 80, 50 and 20. Without that picture the frame's height is used.
  const auto banner = engine::SpriteFrameCache::getInstance()->getOriginalSize("lobby_banner.png");
  const float bannerHeight = banner ? banner->height : size.height;
  const float x = size.width + 20;
  auto addLine = [this, x, bannerHeight](const std::string& text, float fraction) {
    engine::Label* label = engine::Label::createWithTTF(text, widgets::kTtfFont, 19);
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(x, fraction * bannerHeight);
    addChild(label);
    return label;
  };
  nameLabel_ = addLine(profile->getPlayerName(), 0.8f);
  levelLabel_ = addLine(format("Level: %i", profile->getLevel()), 0.5f);
  vipLabel_ = addLine("VIP: ", 0.2f);
  vipLabel_->setTextColor(widgets::opaque(engine::Color3B(252, 216, 62)));

  vipProgress_ = LevelProgressSprite::create(profile->getVipLevel(), profile->getVipLevelProgress());
  if (!vipProgress_) return false;
  // Half the progress width is added because its position is its centre: x 120, a label 40 wide
  // and a progress 60 wide give 190.
  vipProgress_->setPosition(x + vipLabel_->getContentSize().width + vipProgress_->getContentSize().width / 2,
                            vipLabel_->getPositionY());
  addChild(vipProgress_);
  return true;
}
