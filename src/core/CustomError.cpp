/*
 * Turns the JSON of a server error into a record, all or nothing, and looks up the player's text
 * only when it is asked for.
 */
#include "core/CustomError.h"

#include "core/GlobalConstant.h"
#include "core/JsonFields.h"

std::string CustomErrorData::getMessage() const { return GlobalConstant::getDisplayErrorMessage(msg.c_str()); }

bool CustomErrorData::read(const Json::Value& object) {
  if (!object.isObject()) return false;
  using namespace jsonfields;
  CustomErrorData next;
  // Reading stops at the first bad value, and the half-filled copy is dropped.
  if (!readText(object, "cmd", next.cmd) || !readText(object, "msg", next.msg) ||
      !readInt(object, "action", next.action, ERROR_ACTION_LOGOUT)) {
    return false;
  }
  *this = std::move(next);
  return true;
}

bool CustomErrorData::parse(const std::string& text) {
  Json::Value root;
  return jsonfields::parseDocument(text, root) && read(root);
}
