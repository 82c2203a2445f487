/*
 * Turns a count of seconds into date and time texts through the C library's local calendar,
 * filling only the texts the caller asks for.
 */
#include "model/LocalTime.h"

#include <ctime>

#include "engine/Log.h"

namespace localtime_text {

bool format(int64_t seconds, std::string* date, std::string* time) {
  const time_t moment = static_cast<time_t>(seconds);
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return false;
  // std::tm counts months from 0 and years from 1900, so March 2024 is held as 2 and 124.
  if (date)
    *date = engine::formatString("%02i/%02i/%04i", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  if (time) *time = engine::formatString("%02i:%02i:%02i", local.tm_hour, local.tm_min, local.tm_sec);
  return true;
}

}  // namespace localtime_text
