/*
 * Erases the saved log-in, either whole or only its Facebook part, and resets the type of the last
 * successful log-in.
 */
#include "model/SavedLogin.h"

#include "engine/SettingsStore.h"

namespace savedlogin {

void clearAllLoginData() {
  engine::SettingsStore* store = engine::SettingsStore::getInstance();
  store->deleteProtectedKey(KEY_FB_TOKEN);
  store->setStringForKey(KEY_USER_ID, "");
  store->deleteProtectedKey(KEY_PASSWORD);
  store->setIntegerForKey(KEY_SUCCESS_TYPE, TYPE_NONE);
  store->flush();
}

// Unlike clearAllLoginData, this leaves the user id and the password in the store.
void clearFacebookLoginData() {
  engine::SettingsStore* store = engine::SettingsStore::getInstance();
  store->deleteProtectedKey(KEY_FB_TOKEN);
  store->setIntegerForKey(KEY_SUCCESS_TYPE, TYPE_NONE);
  store->flush();
}

}  // namespace savedlogin
