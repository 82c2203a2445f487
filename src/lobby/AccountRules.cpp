/*
 * Checks the account forms rule by rule and stops at the first failure, whose message becomes the
 * result. Log-in and registration share the name and password checks, while registration and
 * password recovery share the stricter checks of a new password.
 */
#include "lobby/AccountRules.h"

#include "core/Validation.h"

namespace accountrules {
namespace {

// Both limits are inclusive and serve names and passwords alike: 6 and 20 pass, 5 and 21 fail.
constexpr size_t kMinLength = 6;
constexpr size_t kMaxLength = 20;

std::string checkPassword(const std::string& password) {
  if (password.empty()) return "Bạn hãy nhập mật khẩu.";
  if (password.size() < kMinLength) return "Mật khẩu phải ít nhất 6 ký tự.";
  if (password.size() > kMaxLength) return "Mật khẩu phải nhỏ hơn 20 ký tự.";
  if (!Validation::isValidPassword(password.c_str())) return "Mật khẩu chỉ chứa chữ, số và !,@,#,$,%";
  return "";
}

// Strength and confirmation, shared by the new account and the new password.
std::string checkNewPassword(const std::string& password, const std::string& confirm) {
  // Strength is asked only of a new password; log-in skips it, so a password of letters alone can
  // still be entered there.
  if (!Validation::checkPasswordRequireCharAndNumber(password.c_str()))
    return "Mật khẩu phải bao gồm cả chữ và số.";
  if (Validation::checkSimplePassword(password.c_str())) return "Mật khẩu quá đơn giản.";
  // Tested before the comparison, or an unfilled field would be reported as a mismatch.
  if (confirm.empty()) return "Bạn hãy nhập lại mật khẩu";
  if (confirm != password) return "Mật khẩu không khớp";
  return "";
}

}  // namespace

std::string checkLogin(const std::string& userName, const std::string& password) {
  if (userName.empty()) return "Bạn hãy nhập tên tài khoản.";
  if (userName.size() < kMinLength) return "Tên đăng nhập phải ít nhất 6 ký tự";
  if (userName.size() > kMaxLength) return "Tên đăng nhập phải nhỏ hơn 20 ký tự";
  if (!Validation::isValidUserName(userName.c_str())) return "Tên đăng nhập chỉ chứa chữ cái và số.";
  return checkPassword(password);
}

std::string checkRegister(const std::string& userName, const std::string& password,
                          const std::string& confirm) {
  std::string error = checkLogin(userName, password);
  if (!error.empty()) return error;
  return checkNewPassword(password, confirm);
}

std::string checkResetPassword(const std::string& otp, const std::string& password,
                               const std::string& confirm) {
  // Only presence is checked here, not the form of the code.
  if (otp.empty()) return "Bạn hãy nhập mã OTP";
  std::string error = checkPassword(password);
  if (!error.empty()) return error;
  return checkNewPassword(password, confirm);
}

}  // namespace accountrules
