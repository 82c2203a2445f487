#pragma once
// A custom error of the game server (game event -1) and what the client does with it.
#include <json/json.h>

#include <string>

enum ERROR_ACTION {
  ERROR_ACTION_LOGOUT = 0,  // disconnect, forget the saved log-in, popup back to log-in
  ERROR_ACTION_TOAST = 1,
  ERROR_ACTION_INFO = 2,
};

struct CustomErrorData {
  std::string cmd;     // the command the error refers to
  std::string msg;     // an error key, or a ready text
  int action = ERROR_ACTION_LOGOUT;  // a missing "action" means log out

  const std::string& getCommand() const { return cmd; }
  // The text for the player: the key's text, or msg itself when it is no known key.
  std::string getMessage() const;
  ERROR_ACTION getAction() const { return static_cast<ERROR_ACTION>(action); }

  // Reads "cmd", "msg", "action"; false, record unchanged, on a value of the wrong kind.
  bool read(const Json::Value& object);
  bool parse(const std::string& text);
};
