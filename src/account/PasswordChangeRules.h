#pragma once
// The checks of the password change, in order: the current password, the new one, then
// the repeat. The first that fails gives the message the popup shows; nothing is sent then.
#include <string>

namespace passwordchange {

// The message of the first failing rule, or null when the change may be sent.
const char* firstError(const std::string& current, const std::string& fresh, const std::string& repeat);

}  // namespace passwordchange
