/*
 * Cuts a mail's millisecond timestamp to whole seconds and formats them as local text.
 */
#include "account/MailDate.h"

#include "model/LocalTime.h"

namespace mail {

std::string dateText(uint64_t createTimeMs) {
  std::string date;
  if (!localtime_text::format(static_cast<int64_t>(createTimeMs / 1000), &date, nullptr)) return "";
  return date;
}

}  // namespace mail
