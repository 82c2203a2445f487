#pragma once
// The device description the Java part pushes once at start-up.
#include <string>

#include "core/IJsonSerializable.h"

class DeviceInfo : public IJsonSerializable {
 public:
  // Reads every key; a read that fails on a value of the wrong type keeps the record as it was.
  void Deserialize(Json::Value& in) override;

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
};
