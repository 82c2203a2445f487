#pragma once
// The log-in and registration request, and the saved log-in it leaves after a success.
#include <string>

#include "core/IJsonSerializable.h"
#include "engine/HttpClient.h"

class AuthenRequest : public IJsonSerializable {
 public:
  static constexpr const char* LOGIN_PATH = "/auth/login";
  static constexpr const char* REGISTER_PATH = "/auth/register";

  AuthenRequest() = default;  // to re-read a sent body
  AuthenRequest(const std::string& userId, const std::string& password, const std::string& fbToken,
                const std::string& deviceId, const std::string& nameNetwork, const std::string& cpId,
                const std::string& gameId);

  // "userId", "password", "fbToken", "deviceId", "nameNetwork", "cpId", "gameId", each only
  // when not empty.
  void Serialize(Json::Value& out) override;
  void Deserialize(Json::Value& in) override;

  engine::HttpRequest* createLoginHttpRequest();
  engine::HttpRequest* createRegisterHttpRequest();
  void sendLoginRequest(engine::Ref* target, engine::HttpResponseCallback callback);
  void sendRegisterRequest(engine::Ref* target, engine::HttpResponseCallback callback);

  // Remembers a successful log-in for the automatic log-in: a Facebook token (type 2) or
  // a user id and password (type 1). The token and the password go to the protected store.
  // Storage is left alone when the same log-in is saved already.
  void saveLoginInfo();

  const std::string& getUserId() const { return userId; }
  const std::string& getFbToken() const { return fbToken; }
  const std::string& getDeviceId() const { return deviceId; }

 private:
  std::string userId;
  std::string password;
  std::string fbToken;
  std::string deviceId;
  std::string nameNetwork;
  std::string cpId;
  std::string gameId;
};
