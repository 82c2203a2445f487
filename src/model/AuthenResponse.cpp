/*
 * Fills the log-in reply from JSON; getUserPassword hashes the token as last read, so it needs a
 * Deserialize first.
 */
#include "model/AuthenResponse.h"

#include "core/JsonRead.h"
#include "model/BuildSettings.h"
#include "model/Md5.h"

void AuthenResponse::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("token", token, "");
  reader.read("id", id, "");
  reader.read("message", message, "");
}

std::string AuthenResponse::getUserPassword() const {
  return md5::hexDigest(token + buildsettings::gameServerPasswordSuffix());
}
