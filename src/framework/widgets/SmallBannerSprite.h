#pragma once
// The small result banner on a seat: a light with the effect's word picture on it.
#include "core/Effects.h"
#include "engine/Sprite.h"

class SmallBannerSprite : public engine::Sprite {
 public:
  // Null when the light picture is missing or the id is outside 0 to 28. An effect without
  // a word picture shows the light alone.
  static SmallBannerSprite* create(EFFECT_TYPE effect);
  const char* typeName() const override { return "SmallBannerSprite"; }

  EFFECT_TYPE getResultType() const { return resultType_; }
  // The light picture of an effect.
  static const char* getLightImageName(EFFECT_TYPE effect);
  // Null when the effect has no word picture.
  engine::Sprite* getWord() const { return word_; }

  SmallBannerSprite() = default;

 private:
  bool initWith(EFFECT_TYPE effect);

  EFFECT_TYPE resultType_ = EFFECT_HOA;
  engine::Sprite* word_ = nullptr;
};
