#pragma once
// Small helpers of the Tài Xỉu overlay's widgets.
#include <string>

#include "engine/Sprite.h"
#include "games/taixiu/TaiXiuRecordEvents.h"

namespace taixiu {

// The picture of that name, or an empty sprite (zero size) when the catalogue lacks it, so
// a lost asset never leaves a null widget behind.
inline engine::Sprite* pictureOrEmpty(const std::string& frameName) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
  return sprite ? sprite : engine::Sprite::create();
}

// `record` while it is still the record GameBaseLayer holds for every screen, else null.
// The widgets keep the record they were given between events; the log-out deletes it, so
// a kept pointer must read as no record rather than as freed memory.
inline TaiXiuGamePlay* stillHeld(TaiXiuGamePlay* record) {
  return record != nullptr && record == getHeldGamePlay() ? record : nullptr;
}

}  // namespace taixiu
