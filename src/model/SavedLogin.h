#pragma once
// The saved log-in of the automatic log-in, in the engine's settings store. "userId" and
// "successType" live in the plain store, "password" and "fbToken" only in the protected one.
#include <string>

namespace savedlogin {

// Keys and the values of "successType".
constexpr const char* KEY_SUCCESS_TYPE = "successType";
constexpr const char* KEY_USER_ID = "userId";
constexpr const char* KEY_PASSWORD = "password";
constexpr const char* KEY_FB_TOKEN = "fbToken";
constexpr int TYPE_NONE = -1;
constexpr int TYPE_ACCOUNT = 1;
constexpr int TYPE_FACEBOOK = 2;

// Forgets the token, the user id and the password; the type becomes -1; then flushes.
void clearAllLoginData();
// Forgets the token; the type becomes -1; then flushes.
void clearFacebookLoginData();

}  // namespace savedlogin
