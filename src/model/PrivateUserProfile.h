#pragma once
// The local player's account data that only he sees.
#include <string>

#include "core/IJsonSerializable.h"

class PrivateUserProfile : public IJsonSerializable {
 public:
  PrivateUserProfile() = default;

  void Deserialize(Json::Value& in) override;

  const std::string& getUserName() const { return userName; }
  int getLogInType() const { return logInType; }  // 1: user name and password
  const std::string& getTel() const { return tel; }
  const std::string& getLastLoginDate() const { return lastLoginDate; }  // "dd/mm/yyyy", local
  const std::string& getLastLoginTime() const { return lastLoginTime; }  // "hh:mm:ss", local

  void setTel(const char* value) { tel = value ? value : ""; }
  bool isActivateTel() const { return !tel.empty(); }

 private:
  void deriveLastLoginTexts();

  std::string userName;
  int logInType = 0;
  std::string tel;
  std::string lastLogin;  // milliseconds since 1970-01-01 UTC, decimal text
  std::string lastLoginDate;
  std::string lastLoginTime;
};
