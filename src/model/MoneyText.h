#pragma once
// Balances as the screens write them.
#include <cstdint>
#include <string>

namespace moneytext {

// The decimal digits grouped by "," in threes: 1234567 gives "1,234,567".
std::string groupDigits(uint64_t amount);

}  // namespace moneytext
