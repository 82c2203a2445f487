/*
 * Loads a server error from JSON as a whole or not at all, and has GlobalConstant turn its msg
 * into the player's text.
 */
#include "core/SFSCustomError.h"

#include "core/GlobalConstant.h"
#include "core/JsonRead.h"

std::string SFSCustomError::getMessage() const {
  return GlobalConstant::getDisplayErrorMessage(msg.c_str());
}

void SFSCustomError::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  // Locals receive the values first, so a fault at "action" cannot leave a new cmd beside an old
  // action.
  std::string nextCmd;
  std::string nextMsg;
  int32_t nextAction = ERROR_ACTION_LOGOUT;
  reader.read("cmd", nextCmd, "");
  reader.read("msg", nextMsg, "");
  reader.read("action", nextAction, ERROR_ACTION_LOGOUT);
  if (!reader.ok()) return;
  cmd = std::move(nextCmd);
  msg = std::move(nextMsg);
  action = nextAction;
}
