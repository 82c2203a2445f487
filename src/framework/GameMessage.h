#pragma once
// The second custom event channel, "GLOBAL_GAME_MESSAGE". Screens listen to it; nothing in
// the client sends it.
#include <string>

enum GAME_MESSAGE_TYPE {
  GAME_MESSAGE_NONE = 0,
};

struct GameMessageData {
  GAME_MESSAGE_TYPE type = GAME_MESSAGE_NONE;
  std::string text;
  bool flag = false;
};

constexpr const char* GLOBAL_GAME_MESSAGE = "GLOBAL_GAME_MESSAGE";
