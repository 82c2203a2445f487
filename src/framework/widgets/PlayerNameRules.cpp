/*
 * Tests a name rule by rule and returns at the first failure, so later rules can rely on the
 * earlier ones having passed.
 */
#include "framework/widgets/PlayerNameRules.h"

#include <cstring>

#include "core/Validation.h"

namespace PlayerNameRules {

const char* firstFailure(const char* name) {
  // Null counts as length 0, so it gets the same notice as an empty name.
  const size_t length = name ? std::strlen(name) : 0;
  if (length == 0) return "Bạn hãy nhập tên hiển thị.";
  if (length <= 5) return "Tên hiển thị phải ít nhất 6 ký tự";
  if (length > 20) return "Tên hiển thị phải nhỏ hơn 20 ký tự";
  if (!Validation::isValidUserName(name)) return "Tên hiển thị chỉ được chứa chữ cái và chữ số.";
  return nullptr;
}

}  // namespace PlayerNameRules
