#include "account/PasswordChangeRules.h"

#include "core/Validation.h"

namespace passwordchange {

namespace {

constexpr size_t kMinimumLength = 6;
constexpr size_t kMaximumLength = 20;

// The rules every password box shares (lengths in bytes).
const char* passwordError(const std::string& text) {
  if (text.empty()) return "Bạn hãy nhập mật khẩu.";
  if (text.size() < kMinimumLength) return "Mật khẩu phải ít nhất 6 ký tự.";
  if (text.size() > kMaximumLength) return "Mật khẩu phải nhỏ hơn 20 ký tự.";
  // A NUL byte would hide the rest of the text from the character check.
  if (text.find('\0') != std::string::npos || !Validation::isValidPassword(text.c_str()))
    return "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%";
  return nullptr;
}

}  // namespace

const char* firstError(const std::string& current, const std::string& fresh, const std::string& repeat) {
  if (const char* error = passwordError(current)) return error;
  if (const char* error = passwordError(fresh)) return error;
  if (!Validation::checkPasswordRequireCharAndNumber(fresh.c_str()))
    return "Mật khẩu phải bao gồm cả chữ và số.";
  if (Validation::checkSimplePassword(fresh.c_str())) return "Mật khẩu quá đơn giản.";
  if (repeat.empty()) return "Bạn hãy nhập lại mật khẩu";
  if (repeat != fresh) return "Mật khẩu không khớp";
  return nullptr;
}

}  // namespace passwordchange
