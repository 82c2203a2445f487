#pragma once
// The rules a display name must pass, in the order they are tested. Lengths count bytes.

namespace PlayerNameRules {

// The notice of the first rule the name fails, or null when it passes them all.
const char* firstFailure(const char* name);

}  // namespace PlayerNameRules
