/*
 * Fills the device record from a JSON object through a reader that remembers failures, so the
 * outcome is checked once, after the last key.
 */
#include "core/DeviceInfo.h"

#include <utility>

#include "core/JsonRead.h"

void DeviceInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  DeviceInfo next;
  reader.read("platform", next.platform, "");
  reader.read("UID", next.UID, "");
  reader.read("appVer", next.appVer, "");
  reader.read("buildVer", next.buildVer, "");
  reader.read("os", next.os, "");
  reader.read("deviceName", next.deviceName, "");
  reader.read("jailBroken", next.jailBroken, false);
  reader.read("connectType", next.connectType, "");
  reader.read("operator", next.operatorName, "");
  reader.read("wifi", next.wifi, "");
  reader.read("appId", next.appId, "");
  reader.read("fbId", next.fbId, "");
  // Up to here only the local copy has changed, so leaving now keeps the old record whole. A new
  // field needs both a read above and a move below, or it never reaches the record.
  if (!reader.ok()) return;
  platform = std::move(next.platform);
  UID = std::move(next.UID);
  appVer = std::move(next.appVer);
  buildVer = std::move(next.buildVer);
  os = std::move(next.os);
  deviceName = std::move(next.deviceName);
  jailBroken = next.jailBroken;
  connectType = std::move(next.connectType);
  operatorName = std::move(next.operatorName);
  wifi = std::move(next.wifi);
  appId = std::move(next.appId);
  fbId = std::move(next.fbId);
}
