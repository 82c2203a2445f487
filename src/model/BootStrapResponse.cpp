/*
 * Reads the bootstrap reply, owns the server and syntax objects made from it, and picks out the
 * servers not past the full status.
 */
#include "model/BootStrapResponse.h"

#include <algorithm>

#include "core/JsonRead.h"

BootStrapResponse::~BootStrapResponse() {
  jsonread::deleteAll(servers);
  jsonread::deleteAll(otpSyntaxs);
}

void BootStrapResponse::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.readArray("servers", servers);
  // Lower statuses come first: 2, 1, 2 becomes 1, 2, 2, with both 2s in the order sent.
  std::stable_sort(servers.begin(), servers.end(),
                   [](const ServerInfo* a, const ServerInfo* b) { return a->getStatus() < b->getStatus(); });
  reader.read("isGameServerMaintain", gameServerMaintain, false);
  reader.read("gameServerMaintainMessage", gameServerMaintainMessage, "");
  reader.read("scheduleTime", scheduleTime, 300);
  lifetime.markRead();
  reader.readArray("listOTPSyntaxs", otpSyntaxs);
  reader.read("hotline", hotline, "");
  reader.read("runningStatus", runningStatus, "");
}

// Copies pointers, not servers, so callers must not delete them or use them after this response is
// gone.
std::vector<ServerInfo*> BootStrapResponse::getListAvailableServer() const {
  std::vector<ServerInfo*> available;
  for (ServerInfo* server : servers) {
    if (server->getStatus() <= ServerInfo::FULL) available.push_back(server);
  }
  return available;
}
