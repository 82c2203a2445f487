/*
 * Runs the bowl and glow animations as action sequences on the caller's sprites, keeping no state
 * of its own.
 */
#include "framework/widgets/DiceBowl.h"

#include <utility>

#include "core/GameUtils.h"
#include "engine/Actions.h"

namespace DiceBowl {

// A bowl 200 high rises 100 twice and stays there transparent, so the caller must restore its
// position and opacity before reusing it. An empty callback is accepted.
void lift(engine::Sprite* bowl, std::function<void()> onLifted) {
  const float half = bowl->getContentSize().height / 2;
  bowl->runAction(engine::Sequence::create(
      engine::DelayTime::create(1.f), engine::MoveBy::create(0.2f, engine::Vec2(0, half)),
      engine::CallFunc::create([done = std::move(onLifted)] {
        if (done) done();
      }),
      engine::Spawn::create(engine::MoveBy::create(0.2f, engine::Vec2(0, half)),
                            engine::FadeOut::create(0.2f))));
}

void spreadGlow(engine::Sprite* glow, std::function<void()> onSpread) {
  GameUtils::playSoundEffect(SFX_OPEN_BOWL);
  // Drops a spread still running, whose onSpread then never fires.
  glow->stopAllActions();
  glow->setVisible(true);
  glow->setOpacity(255);
  glow->setScale(0.f);
  glow->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::ScaleTo::create(0.7f, 2.f), engine::FadeOut::create(0.7f)),
      engine::CallFunc::create([done = std::move(onSpread)] {
        if (done) done();
      })));
}

void hideGlow(engine::Sprite* glow) {
  glow->setVisible(false);
  glow->setOpacity(0);
  glow->setScale(0.f);
}

}  // namespace DiceBowl
