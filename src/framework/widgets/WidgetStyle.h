#pragma once
// Looks and picture names the shared widgets have in common.
#include <string>

#include "engine/Types.h"
#include "model/ModelTypes.h"

namespace widgets {

constexpr const char* kTtfFont = "UTM FacebookR K&T.ttf";

// A pressed sprite button is grey; released it is white again.
constexpr engine::Color3B kPressedTint(166, 166, 166);
constexpr engine::Color3B kReleasedTint(255, 255, 255);

constexpr engine::Color3B kYellow(255, 255, 0);
constexpr engine::Color3B kRed(255, 0, 0);
constexpr engine::Color3B kOrange(255, 127, 0);
constexpr engine::Color3B kGrey(128, 128, 128);

// "zubo_%i.png" for the premium currency, "chip_%i.png" for any other money type.
std::string chipPictureName(int moneyType, int pictureNumber);
// "avatar_%i.png"; "anymous_avatar.png" for a negative id.
std::string avatarPictureName(int avatarId);

// The glyph colour of a TTF label from a plain colour.
engine::Color4B opaque(const engine::Color3B& colour);

}  // namespace widgets
