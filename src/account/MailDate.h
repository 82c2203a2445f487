#pragma once
// The date a mail shows: its creation time (milliseconds since 1970-01-01 UTC) as the local
// day, month and year "dd/mm/yyyy".
#include <cstdint>
#include <string>

namespace mail {

// "" when local time cannot represent the moment.
std::string dateText(uint64_t createTimeMs);

}  // namespace mail
