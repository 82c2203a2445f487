#pragma once
// The large result effect in the middle of the screen, with the win or lose sound. The
// rooms add and remove it.
#include "core/Effects.h"
#include "engine/Layer.h"

class EffectSprite;

class ResultLayer : public engine::Layer {
 public:
  // Plays "sfx_win.mp3" for a win effect, else "sfx_lose.mp3". An effect without a large
  // picture gives a layer without an effect sprite; an id outside 0 to 28 gives an empty,
  // silent layer.
  static ResultLayer* create(EFFECT_TYPE effect);
  const char* typeName() const override { return "ResultLayer"; }

  // Null when the effect has no large picture.
  EffectSprite* getEffectSprite() const { return effectSprite_; }

  ResultLayer() = default;

 private:
  bool initWith(EFFECT_TYPE effect);

  EffectSprite* effectSprite_ = nullptr;
};
