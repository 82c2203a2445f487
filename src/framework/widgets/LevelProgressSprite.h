#pragma once
// A level star with its number and, behind it, a grey bar that a green bar fills from the
// left by the progress percentage.
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

class LevelProgressSprite : public engine::Sprite {
 public:
  // Null when a picture is missing.
  static LevelProgressSprite* create(int level, int percent);
  const char* typeName() const override { return "LevelProgressSprite"; }

  engine::Label* getLevelLabel() const { return levelLabel_; }
  engine::Sprite* getGrayBar() const { return grayBar_; }
  engine::ProgressTimer* getProgressBar() const { return progressBar_; }

  LevelProgressSprite() = default;

 private:
  bool initWith(int level, int percent);

  engine::Label* levelLabel_ = nullptr;
  engine::Sprite* grayBar_ = nullptr;
  engine::ProgressTimer* progressBar_ = nullptr;
};
