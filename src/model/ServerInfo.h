#pragma once
// One game server of the bootstrap reply.
#include <string>

#include "core/IJsonSerializable.h"

class ServerInfo : public IJsonSerializable {
 public:
  // Status codes in the order servers are tried.
  enum Status { GOOD = 0, CROWDED = 1, FULL = 2, MAINTAIN = 3, UNKNOWN = 4 };

  ServerInfo() = default;
  void Deserialize(Json::Value& in) override;

  const std::string& getAddress() const { return ip; }
  std::string getPort() const;  // decimal text
  int getStatus() const { return status; }
  const std::string& getAvailableTime() const { return availableTime; }

 private:
  std::string ip;
  int port = 0;
  std::string availableTime;
  int status = UNKNOWN;
};
