#pragma once
// The "data" of the log-in and registration replies: the user id and token for the game
// server. Neither the token nor the password derived from it is ever logged.
#include <string>

#include "core/IJsonSerializable.h"

class AuthenResponse : public IJsonSerializable {
 public:
  AuthenResponse() = default;
  void Deserialize(Json::Value& in) override;

  const std::string& getId() const { return id; }
  const std::string& getAuthenToken() const { return token; }
  const std::string& getMessage() const { return message; }
  // The game-server password: MD5 of the token followed by the build's suffix, in hex.
  std::string getUserPassword() const;

 private:
  std::string token;
  std::string id;
  std::string message;
};
