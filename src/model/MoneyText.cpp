/*
 * Writes an amount in decimal and puts a comma wherever a multiple of three digits is still to
 * come.
 */
#include "model/MoneyText.h"

namespace moneytext {

std::string groupDigits(uint64_t amount) {
  const std::string digits = std::to_string(amount);
  std::string text;
  text.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 1234567 this holds at i = 1 and i = 4, with 6 and 3 digits left; i > 0 keeps 123456 from
    // starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace moneytext
