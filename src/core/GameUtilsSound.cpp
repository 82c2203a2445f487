/*
 * Plays an effect once by its table file name, unless sound is off or no file exists.
 */
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/AudioEngine.h"

void GameUtils::playSoundEffect(SOUND_EFFECT effect) {
  if (!GlobalConstant::isSoundOn) return;
  const char* file = getSoundEffectFileName(effect);
  if (file[0] == '\0') return;
  engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
