#include "model/PrivateUserProfile.h"

#include <cstdint>
#include <ctime>

#include "core/StringUtils.h"
#include "engine/Log.h"
#include "model/JsonRead.h"

void PrivateUserProfile::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("userName", userName, "");
  reader.read("type", logInType, 0);
  reader.read("tel", tel, "");
  reader.read("lastLogin", lastLogin, "");
  if (reader.ok() && !lastLogin.empty()) deriveLastLoginTexts();
}

void PrivateUserProfile::deriveLastLoginTexts() {
  const time_t seconds = static_cast<time_t>(convertStringToULL(lastLogin) / 1000u);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return;  // beyond the calendar: keep the old texts
  lastLoginDate = engine::formatString("%02i/%02i/%04i", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  lastLoginTime = engine::formatString("%02i:%02i:%02i", local.tm_hour, local.tm_min, local.tm_sec);
}
