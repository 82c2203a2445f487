#pragma once
// The device description the Java part pushes once at start-up, as read from its JSON.
#include <json/json.h>

#include <string>

struct DeviceInfoData {
  std::string platform;
  std::string UID;
  std::string appVer;
  std::string buildVer;
  std::string os;
  std::string deviceName;
  bool jailBroken = false;
  std::string connectType;
  std::string operatorName;  // the "operator" key
  std::string wifi;
  std::string appId;
  std::string fbId;

  // Reads the keys of one JSON object; false, with this record unchanged, when the
  // value is no object or a key holds a value of the wrong kind.
  bool read(const Json::Value& object);
  // The same from JSON text; false, record unchanged, when the text does not parse.
  bool parse(const std::string& text);
};
