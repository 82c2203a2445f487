/*
 * Reads the device description into a plain record, reporting success as a bool and replacing the
 * record only when all keys were read.
 */
#include "core/DeviceInfoData.h"

#include "core/JsonFields.h"

bool DeviceInfoData::read(const Json::Value& object) {
  if (!object.isObject()) return false;
  using namespace jsonfields;
  DeviceInfoData next;
  // The chain stops at the first value of the wrong kind; earlier keys have then reached only the
  // local copy, which is discarded.
  const bool ok = readText(object, "platform", next.platform) && readText(object, "UID", next.UID) &&
                  readText(object, "appVer", next.appVer) && readText(object, "buildVer", next.buildVer) &&
                  readText(object, "os", next.os) && readText(object, "deviceName", next.deviceName) &&
                  readBool(object, "jailBroken", next.jailBroken) &&
                  readText(object, "connectType", next.connectType) &&
                  readText(object, "operator", next.operatorName) && readText(object, "wifi", next.wifi) &&
                  readText(object, "appId", next.appId) && readText(object, "fbId", next.fbId);
  if (!ok) return false;
  *this = std::move(next);
  return true;
}

bool DeviceInfoData::parse(const std::string& text) {
  Json::Value root;
  // The root is read only once the text has parsed.
  return jsonfields::parseDocument(text, root) && read(root);
}
