/*
 * Carries the credentials of a log-in or registration, sends them as JSON and stores them on the
 * device. Both kinds of request share one body format and differ only in the path. saveLoginInfo()
 * keeps a single log-in, either a Facebook token or an account, and leaves the settings untouched
 * when they already match.
 */
#include "model/AuthenRequest.h"

#include "core/GameUtils.h"
#include "core/JsonRead.h"
#include "engine/SettingsStore.h"
#include "model/ApiRequest.h"
#include "model/SavedLogin.h"

AuthenRequest::AuthenRequest(const std::string& userIdValue, const std::string& passwordValue,
                             const std::string& fbTokenValue, const std::string& deviceIdValue,
                             const std::string& nameNetworkValue, const std::string& cpIdValue,
                             const std::string& gameIdValue)
    : userId(userIdValue),
      password(passwordValue),
      fbToken(fbTokenValue),
      deviceId(deviceIdValue),
      nameNetwork(nameNetworkValue),
      cpId(cpIdValue),
      gameId(gameIdValue) {}

void AuthenRequest::Serialize(Json::Value& out) {
  // Points at the members instead of copying the strings; the table lives only for this call.
  const std::pair<const char*, const std::string*> fields[] = {
      {"userId", &userId},           {"password", &password}, {"fbToken", &fbToken}, {"deviceId", &deviceId},
      {"nameNetwork", &nameNetwork}, {"cpId", &cpId},         {"gameId", &gameId},
  };
  for (const auto& field : fields) {
    // Empty fields are left out, so a Facebook log-in with no user name or password has neither
    // key in its body.
    if (!field.second->empty()) out[field.first] = *field.second;
  }
}

// Reads the same seven keys that Serialize() writes, so a new field has to be added in both
// places.
void AuthenRequest::Deserialize(Json::Value& in) {
  jsonread::Reader reader(in);
  reader.read("userId", userId, "");
  reader.read("password", password, "");
  reader.read("fbToken", fbToken, "");
  reader.read("deviceId", deviceId, "");
  reader.read("nameNetwork", nameNetwork, "");
  reader.read("cpId", cpId, "");
  reader.read("gameId", gameId, "");
}

engine::HttpRequest* AuthenRequest::createLoginHttpRequest() {
  return apirequest::create(engine::HttpRequest::Type::POST, GameUtils::getApiLink(LOGIN_PATH, nullptr),
                            LOGIN_PATH, this);
}

engine::HttpRequest* AuthenRequest::createRegisterHttpRequest() {
  return apirequest::create(engine::HttpRequest::Type::POST, GameUtils::getApiLink(REGISTER_PATH, nullptr),
                            REGISTER_PATH, this);
}

void AuthenRequest::sendLoginRequest(engine::Ref* target, engine::HttpResponseCallback callback) {
  // The new request's single reference goes straight to send(), which releases it, so nothing is
  // left to free here.
  apirequest::send(createLoginHttpRequest(), target, std::move(callback));
}

void AuthenRequest::sendRegisterRequest(engine::Ref* target, engine::HttpResponseCallback callback) {
  apirequest::send(createRegisterHttpRequest(), target, std::move(callback));
}

// A token takes precedence over an account. With no token and either the user name or the password
// empty, nothing is saved and the earlier log-in stays.
void AuthenRequest::saveLoginInfo() {
  using namespace savedlogin;
  engine::SettingsStore* store = engine::SettingsStore::getInstance();
  if (!fbToken.empty()) {
    const int savedType = store->getIntegerForKey(KEY_SUCCESS_TYPE, 0);
    if (savedType != TYPE_FACEBOOK || store->getProtectedString(KEY_FB_TOKEN, "") != fbToken) {
      // Clearing comes before the writes, so that values of the other kind of log-in do not stay
      // beside the new ones.
      clearAllLoginData();
      store->setProtectedString(KEY_FB_TOKEN, fbToken);
      store->setIntegerForKey(KEY_SUCCESS_TYPE, TYPE_FACEBOOK);
      store->flush();
    }
  } else if (!userId.empty() && !password.empty()) {
    const int savedType = store->getIntegerForKey(KEY_SUCCESS_TYPE, 0);
    // Any one difference rewrites the whole entry: the same user with a new password is saved
    // again, while a repeat of the same pair costs no write or flush.
    if (savedType != TYPE_ACCOUNT || store->getStringForKey(KEY_USER_ID, "") != userId ||
        store->getProtectedString(KEY_PASSWORD, "") != password) {
      clearAllLoginData();
      store->setStringForKey(KEY_USER_ID, userId);
      store->setProtectedString(KEY_PASSWORD, password);
      store->setIntegerForKey(KEY_SUCCESS_TYPE, TYPE_ACCOUNT);
      store->flush();
    }
  }
}
