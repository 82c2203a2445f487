#pragma once
// Values the whole client shares: the player's switches, the launch scales, popup
// margins, the screen in charge, the server error texts and the game-type names.
#include <string>

#include "core/GameTypes.h"
#include "engine/Types.h"

class GameBaseLayer;  // the screens' base; only its address is kept here

class GlobalConstant {
 public:
  static bool isSoundOn;
  static bool isMusicOn;
  static bool isVibrationOn;

  static float CONTENT_SCALE;
  static float ABSOLUTE_CONTENT_SCALE;

  // Inner margins of the popup frames, in design units.
  static float MESSAGE_BOX_LEFT_ALIGN;
  static float MESSAGE_BOX_RIGHT_ALIGN;
  static float MESSAGE_BOX_TOP_ALIGN;
  static float MESSAGE_BOX_BOTTOM_ALIGN;

  static const engine::Size RESOLUTION_720P;

  // The lobby or room on screen; whoever sets it clears it when that screen exits.
  static GameBaseLayer* curGameLayer;

  // The text shown for a server error key; an unknown key comes back unchanged.
  static std::string getDisplayErrorMessage(const char* key);
  static std::string getGameTypeName(GAME_TYPE type);
};
