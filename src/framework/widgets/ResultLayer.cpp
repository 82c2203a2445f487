/*
 * Builds a layer that plays one result sound and centres one effect picture in the visible area.
 * The sound starts during creation, before the layer is in any scene.
 */
#include "framework/widgets/ResultLayer.h"

#include "core/GameUtils.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "framework/widgets/EffectSprite.h"

ResultLayer* ResultLayer::create(EFFECT_TYPE effect) {
  auto* layer = new ResultLayer();
  if (!layer->initWith(effect)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool ResultLayer::initWith(EFFECT_TYPE effect) {
  if (!engine::Layer::init()) return false;
  if (effect < EFFECT_HOA || effect > EFFECT_XINLANG) {
    engine::log("ResultLayer: unknown effect %i", static_cast<int>(effect));
    return true;
  }
  GameUtils::playSoundEffect(GameUtils::isWinEffect(effect) ? SFX_WIN : SFX_LOSE);
  effectSprite_ = EffectSprite::create(effect, false);
  // A missing sprite is no failure: the layer is still returned and has played its sound, so null
  // from create means that the engine layer's own init failed.
  if (effectSprite_) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    effectSprite_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(effectSprite_);
  }
  return true;
}
