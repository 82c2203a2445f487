/*
 * Reads one game server from JSON and turns its status word into a number by which servers can be
 * ordered.
 */
#include "model/ServerInfo.h"

#include "core/JsonRead.h"
#include "engine/Log.h"

namespace {

// The match is exact, including case: "good" gives UNKNOWN, the highest code, and so does a
// missing status.
int statusCode(const std::string& text) {
  if (text == "Good") return ServerInfo::GOOD;
  if (text == "Crowded") return ServerInfo::CROWDED;
  if (text == "Full") return ServerInfo::FULL;
  if (text == "Maintain") return ServerInfo::MAINTAIN;
  return ServerInfo::UNKNOWN;
}

}  // namespace

void ServerInfo::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("ip", ip, "");
  reader.read("port", port, 0);
  reader.read("available_time", availableTime, "");
  // The word itself is not kept, only its code.
  std::string statusText;
  reader.read("status", statusText, "");
  status = statusCode(statusText);
}

std::string ServerInfo::getPort() const {
  return engine::formatString("%i", port);
}
