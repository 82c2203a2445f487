#pragma once
// The rules of the account forms, checked in order; each returns the text of the first
// rule that fails, or "" when the form may be sent. Lengths count bytes as typed.
#include <string>

namespace accountrules {

// User name and password of the log-in form.
std::string checkLogin(const std::string& userName, const std::string& password);
// The log-in rules, then the strength and confirmation rules of a new account.
std::string checkRegister(const std::string& userName, const std::string& password,
                          const std::string& confirm);
// One-time code, new password and confirmation of the password recovery.
std::string checkResetPassword(const std::string& otp, const std::string& password,
                               const std::string& confirm);

}  // namespace accountrules
