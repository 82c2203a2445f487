/*
 * Lays out a star, its level number and two overlaid bars that start at the star's centre and are
 * drawn behind it. The values are applied once, at creation.
 */
#include "framework/widgets/LevelProgressSprite.h"

#include "core/StringUtils.h"
#include "framework/widgets/WidgetStyle.h"

LevelProgressSprite* LevelProgressSprite::create(int level, int percent) {
  auto* sprite = new LevelProgressSprite();
  if (!sprite->initWith(level, percent)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool LevelProgressSprite::initWith(int level, int percent) {
  if (!initWithFrameName("img_star_icon.png")) return false;
  const engine::Size size = getContentSize();
  const engine::Vec2 centre(size.width / 2, size.height / 2);

  levelLabel_ = engine::Label::createWithTTF(format("%i", level), widgets::kTtfFont, 16);
  levelLabel_->setTextColor(widgets::opaque(engine::Color3B(96, 50, 9)));
  levelLabel_->setPosition(centre);
  addChild(levelLabel_);

  grayBar_ = engine::Sprite::createWithSpriteFrameName("bg_gray_progress.png");
  engine::Sprite* green = engine::Sprite::createWithSpriteFrameName("bg_green_progress.png");
  if (!grayBar_ || !green) return false;
  grayBar_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
  grayBar_->setPosition(centre);
  addChild(grayBar_, -1);

  // The midpoint at the left edge and a change rate along x only make the bar grow rightwards: 25
  // percent shows its left quarter.
  progressBar_ = engine::ProgressTimer::create(green);
  progressBar_->setType(engine::ProgressTimer::Type::BAR);
  progressBar_->setMidpoint(engine::Vec2(0.f, 0.5f));
  progressBar_->setBarChangeRate(engine::Vec2(1.f, 0.f));
  progressBar_->setAnchorPoint(engine::Vec2(0.f, 0.f));
  // The green bar is anchored at its bottom left, the grey one at its left middle, hence the half
  // height: with the centre at y 30 and a grey bar 20 high, both start at y 20. Added second at
  // the same z, the green one covers the grey.
  progressBar_->setPosition(centre.x, centre.y - grayBar_->getContentSize().height / 2);
  progressBar_->setPercentage(static_cast<float>(percent));
  addChild(progressBar_, -1);
  return true;
}
