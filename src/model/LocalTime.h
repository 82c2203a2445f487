#pragma once
// Dates and times of server timestamps as the screens show them, in the device's zone.
#include <cstdint>
#include <string>

namespace localtime_text {

// "dd/mm/yyyy" and "hh:mm:ss" of seconds since 1970-01-01 UTC in the local time zone.
// False (texts untouched) when the moment lies beyond the calendar.
bool format(int64_t seconds, std::string* date, std::string* time);

}  // namespace localtime_text
