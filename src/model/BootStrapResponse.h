#pragma once
// The "data" of the bootstrap reply: the game servers in the order to try them, the SMS
// syntaxes of one-time passwords, the hotline and the review mode.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/Lifetime.h"
#include "model/SMSSyntax.h"
#include "model/ServerInfo.h"

class BootStrapResponse : public IJsonSerializable {
 public:
  BootStrapResponse() = default;
  ~BootStrapResponse() override;
  // Reads the servers and sorts them by status (stable: equal statuses keep their order).
  void Deserialize(Json::Value& in) override;

  // The servers that are good, crowded or full, in sorted order; the response keeps them.
  std::vector<ServerInfo*> getListAvailableServer() const;
  const std::vector<ServerInfo*>& getListServers() const { return servers; }
  bool isOutOfDate() const { return lifetime.isOutOfDate(scheduleTime); }
  bool isReviewMode() const { return runningStatus.empty() || runningStatus == "Rmode"; }
  const std::string& getHotLine() const { return hotline; }
  const std::vector<SMSSyntax*>& getOtpListSyntaxs() const { return otpSyntaxs; }
  bool isGameServerMaintain() const { return gameServerMaintain; }
  const std::string& getGameServerMaintainMessage() const { return gameServerMaintainMessage; }

 private:
  std::vector<ServerInfo*> servers;
  bool gameServerMaintain = false;
  std::string gameServerMaintainMessage;
  uint64_t scheduleTime = 300;
  Lifetime lifetime;
  std::vector<SMSSyntax*> otpSyntaxs;
  std::string hotline;
  std::string runningStatus;
};
