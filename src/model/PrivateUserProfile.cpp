#include "model/PrivateUserProfile.h"

#include <cstdint>

#include "core/JsonRead.h"
#include "core/StringUtils.h"
#include "model/LocalTime.h"

void PrivateUserProfile::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("userName", userName, "");
  reader.read("type", logInType, 0);
  reader.read("tel", tel, "");
  reader.read("lastLogin", lastLogin, "");
  if (reader.ok() && !lastLogin.empty()) deriveLastLoginTexts();
}

void PrivateUserProfile::deriveLastLoginTexts() {
  // A text that is not all digits gives 0, the epoch; beyond the calendar the old texts stay.
  const int64_t seconds = static_cast<int64_t>(convertStringToULL(lastLogin) / 1000u);
  localtime_text::format(seconds, &lastLoginDate, &lastLoginTime);
}
