#pragma once
// A custom error of the game server (game event -1) and what the client does with it.
#include <string>

#include "core/IJsonSerializable.h"

enum ERROR_ACTION {
  ERROR_ACTION_LOGOUT = 0,  // disconnect, forget the saved log-in, popup back to log-in
  ERROR_ACTION_TOAST = 1,
  ERROR_ACTION_INFO = 2,
};

class SFSCustomError : public IJsonSerializable {
 public:
  // Reads "cmd", "msg" and "action"; a read that fails on a value of the wrong type keeps
  // the record as it was.
  void Deserialize(Json::Value& in) override;

  const std::string& getCommand() const { return cmd; }
  // The text for the player: the key's text, or msg itself when it is no known key.
  std::string getMessage() const;
  ERROR_ACTION getAction() const { return static_cast<ERROR_ACTION>(action); }

  std::string cmd;                       // the command the error refers to
  std::string msg;                       // an error key, or a ready text
  int32_t action = ERROR_ACTION_LOGOUT;  // a missing "action" means log out
};
