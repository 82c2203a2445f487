/*
 * Builds a sprite whose own frame is the light picked for the effect, then lays the word picture
 * over its centre as a child.
 */
#include "framework/widgets/SmallBannerSprite.h"

#include "core/GameUtils.h"
#include "engine/Log.h"

SmallBannerSprite* SmallBannerSprite::create(EFFECT_TYPE effect) {
  auto* banner = new SmallBannerSprite();
  if (!banner->initWith(effect)) {
    delete banner;
    return nullptr;
  }
  banner->autorelease();
  return banner;
}

// The order decides: EFFECT_BAOSAM and EFFECT_TAILUOT take the win light whatever isWinEffect says
// of them, compensation effects get the red light, and the rest get grey.
const char* SmallBannerSprite::getLightImageName(EFFECT_TYPE effect) {
  if (GameUtils::isWinEffect(effect) || effect == EFFECT_BAOSAM || effect == EFFECT_TAILUOT)
    return "light_small.png";
  return GameUtils::isCompensation(effect) ? "light_red_small.png" : "lightgray_small.png";
}

bool SmallBannerSprite::initWith(EFFECT_TYPE effect) {
  if (effect < EFFECT_HOA || effect > EFFECT_XINLANG) {
    engine::log("SmallBannerSprite: unknown effect %i", static_cast<int>(effect));
    return false;
  }
  if (!initWithFrameName(getLightImageName(effect))) return false;
  resultType_ = effect;
  const char* wordPicture = GameUtils::getBannerImageName(effect);
  // An empty name means that the effect has no word. The first character is read directly, so the
  // name must not be null.
  if (wordPicture[0] != '\0') {
    word_ = engine::Sprite::createWithSpriteFrameName(wordPicture);
    if (word_) {
      word_->setScale(0.7f);
      word_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
      addChild(word_);
    }
  }
  return true;
}
