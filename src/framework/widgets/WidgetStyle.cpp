/*
 * Turns ids into picture names and a plain colour into a fully opaque one, keeping no state.
 */
#include "framework/widgets/WidgetStyle.h"

#include "core/StringUtils.h"

namespace widgets {

std::string chipPictureName(int moneyType, int pictureNumber) {
  return format(moneyType == MONEY_TYPE_ZUBO ? "zubo_%i.png" : "chip_%i.png", pictureNumber);
}

// Id 0 still gives a numbered picture, "avatar_0.png".
std::string avatarPictureName(int avatarId) {
  return avatarId < 0 ? std::string("anymous_avatar.png") : format("avatar_%i.png", avatarId);
}

engine::Color4B opaque(const engine::Color3B& colour) {
  return engine::Color4B(colour.r, colour.g, colour.b, 255);
}

}  // namespace widgets
