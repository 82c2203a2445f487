/*
 * Assembles the result picture from a frame chosen by effect, two fading stars, and optional
 * particles and light. Only an unknown effect or a missing main picture makes creation fail; a
 * star, the particles or the light is simply left out when it can't be made.
 */
#include "framework/widgets/EffectSprite.h"

#include "core/GameUtils.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsTransform.h"
#include "engine/Log.h"
#include "framework/widgets/BeatleStarParticle.h"

namespace {

// Takes an int so that an id cast from outside the enum's range can be tested before it picks a
// picture.
bool isKnownEffect(int effect) {
  return effect >= EFFECT_HOA && effect <= EFFECT_XINLANG;
}

}  // namespace

EffectSprite* EffectSprite::create(EFFECT_TYPE effect, bool noLight) {
  auto* sprite = new EffectSprite();
  if (!sprite->initWith(effect, noLight)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

const char* EffectSprite::getStarImageName(EFFECT_TYPE effect) {
  switch (effect) {
    case EFFECT_BET:
    case EFFECT_MOM:
    case EFFECT_CONG:
    case EFFECT_THUA:
      return "gray_tram.png";
    case EFFECT_DEN:
    case EFFECT_DENLANG:
    case EFFECT_THOIHAI:
    case EFFECT_SAMTHATBAI:
      return "red_tram.png";
    default:
      return "yellow_tram.png";
  }
}

bool EffectSprite::initWith(EFFECT_TYPE effect, bool noLight) {
  if (!isKnownEffect(effect)) {
    engine::log("EffectSprite: unknown effect %i", static_cast<int>(effect));
    return false;
  }
  const char* picture = GameUtils::getEffectImageName(effect);
  if (picture[0] == '\0' || !initWithFrameName(picture)) return false;
  // Must be set before addStar, which chooses the star picture from effect_. The size below is
  // likewise known only once the frame is loaded.
  effect_ = effect;
  const float w = getContentSize().width;
  const float h = getContentSize().height;

  // The two stars cross in opposite directions: on a picture 500 wide the upper one goes from x
  // 164 to 348, and the lower, smaller one from 348 to 164.
  addStar(engine::Vec2(0.328f * w, 0.4896f * h), engine::Vec2(0.696f * w, 0.4896f * h), 1.0f);
  addStar(engine::Vec2(0.696f * w, 0.2033f * h), engine::Vec2(0.328f * w, 0.2033f * h), 0.7f);

  const bool win = GameUtils::isWinEffect(effect);
  if (win) {
    particles_ = BeatleStarParticle::create("yellow_star.png", 100, engine::Size(0.4f * w, 0.1f * h));
    if (particles_) {
      particles_->setPosition(0.5f * w, 0.2f * h);
      addChild(particles_);
    }
  }
  // Play effects get no light even when noLight is false. The light turns behind the picture at z
  // -1, centred for EFFECT_NHAT and lower, at 0.3 of the height, for the others.
  if (!noLight && !GameUtils::isPlayEffect(effect)) {
    light_ =
        engine::Sprite::createWithSpriteFrameName(win ? "rotate_light_yellow.png" : "rotate_light_gray.png");
    if (light_) {
      light_->setScale(1.5f);
      light_->setPosition(0.5f * w, (effect == EFFECT_NHAT ? 0.5f : 0.3f) * h);
      light_->runAction(engine::RepeatForever::create(engine::RotateBy::create(LIGHT_TURN_SECONDS, 360.f)));
      addChild(light_, -1);
    }
  }
  return true;
}

void EffectSprite::addStar(const engine::Vec2& from, const engine::Vec2& to, float scale) {
  engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(getStarImageName(effect_));
  if (!star) return;
  star->setScale(scale);
  star->setPosition(from);
  // Faded out, the star has nothing more to show and leaves.
  star->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveTo::create(STAR_SECONDS, to), engine::FadeOut::create(STAR_SECONDS)),
      engine::RemoveSelf::create()));
  addChild(star);
}
