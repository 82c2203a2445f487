/*
 * Checks how a successful log-in is remembered across restarts of the settings store. Each test
 * sends a request through serialising and rereading, saves it, and usually drops the store
 * instance so that the expectations read what reached the files. A type marker tells the two kinds
 * apart: 1 for an account, 2 for Facebook, -1 after clearing. Passwords and tokens belong in the
 * protected store, while the user id goes to the plain one.
 */
#include "model/SavedLogin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ModelTestUtil.h"
#include "engine/SettingsStore.h"
#include "model/AuthenRequest.h"

namespace {

using engine::SettingsStore;

class SavedLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/gc_savedlogin_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    SettingsStore::setDataFolder(folder_);
    // Dropped after the folder is set, so that the next getInstance starts from the new, empty
    // folder.
    SettingsStore::resetForTesting();
  }
  void TearDown() override {
    // The instance goes before its folder is deleted, so nothing from this test is carried into
    // the next one.
    SettingsStore::resetForTesting();
    SettingsStore::setDataFolder("");
    std::filesystem::remove_all(folder_);
  }
  static SettingsStore* store() { return SettingsStore::getInstance(); }
  // Drops the instance so the next read comes from the files.
  static void reload() { SettingsStore::resetForTesting(); }

  // Saves through the body the request sent, re-read as the log-in flow does.
  static void saveAfterSuccess(AuthenRequest& sent) {
    std::string body;
    CJsonSerializer::Serialize(&sent, body);
    AuthenRequest reread;
    ASSERT_TRUE(CJsonSerializer::Deserialize(&reread, body));
    reread.saveLoginInfo();
  }

  std::string folder_;
};

TEST_F(SavedLoginTest, AccountLogInRoundTripsThroughBothStores) {
  AuthenRequest login("lan99", "s3cret", "", "dev", "", "1", "GAMEID");
  saveAfterSuccess(login);
  reload();
  EXPECT_EQ(store()->getIntegerForKey("successType", 0), 1);
  EXPECT_EQ(store()->getStringForKey("userId", ""), "lan99");
  EXPECT_EQ(store()->getProtectedString("password", ""), "s3cret");
  EXPECT_FALSE(store()->hasKey("password")) << "the password never enters the plain store";
  EXPECT_FALSE(store()->hasKey("fbToken"));
}

TEST_F(SavedLoginTest, SameAccountChangesNothing) {
  AuthenRequest login("lan99", "s3cret", "", "dev", "", "1", "GAMEID");
  saveAfterSuccess(login);
  // The counter shows whether a save touched the store at all, which comparing values could not.
  const size_t writes = store()->writeCount();
  saveAfterSuccess(login);
  EXPECT_EQ(store()->writeCount(), writes);
}

TEST_F(SavedLoginTest, OtherPasswordClearsThenStores) {
  AuthenRequest first("lan99", "old", "", "dev", "", "1", "GAMEID");
  saveAfterSuccess(first);
  AuthenRequest second("lan99", "new", "", "dev", "", "1", "GAMEID");
  saveAfterSuccess(second);
  reload();
  EXPECT_EQ(store()->getProtectedString("password", ""), "new");
  EXPECT_EQ(store()->getIntegerForKey("successType", 0), 1);
}

TEST_F(SavedLoginTest, FacebookLogInReplacesASavedAccount) {
  AuthenRequest account("lan99", "s3cret", "", "dev", "", "1", "GAMEID");
  saveAfterSuccess(account);
  AuthenRequest social("", "", "fb-token", "dev", "", "1", "GAMEID");
  saveAfterSuccess(social);
  reload();
  EXPECT_EQ(store()->getIntegerForKey("successType", 0), 2);
  EXPECT_EQ(store()->getProtectedString("fbToken", ""), "fb-token");
  // Switching to Facebook must remove the old password, so that credentials of both kinds are
  // never stored together.
  EXPECT_FALSE(store()->hasProtectedKey("password"));
  // The default "x" shows that the user id is really stored as empty and not just missing.
  EXPECT_EQ(store()->getStringForKey("userId", "x"), "");
  EXPECT_FALSE(store()->hasKey("fbToken"));
  const size_t writes = store()->writeCount();
  saveAfterSuccess(social);
  EXPECT_EQ(store()->writeCount(), writes) << "same token saved: nothing written";
}

TEST_F(SavedLoginTest, NothingToSave) {
  // A user id without a password or token is not a usable log-in, so not even the type marker is
  // written.
  AuthenRequest onlyId("lan99", "", "", "dev", "", "1", "GAMEID");
  saveAfterSuccess(onlyId);
  EXPECT_FALSE(store()->hasKey("successType"));
  EXPECT_EQ(store()->writeCount(), 0u);
}

TEST_F(SavedLoginTest, ClearFunctions) {
  AuthenRequest social("", "", "fb-token", "dev", "", "1", "GAMEID");
  saveAfterSuccess(social);
  savedlogin::clearFacebookLoginData();
  reload();
  // The default is 0, so -1 proves that clearing stores a marker instead of removing the key.
  EXPECT_EQ(store()->getIntegerForKey("successType", 0), -1);
  EXPECT_EQ(store()->getProtectedString("fbToken", ""), "");

  AuthenRequest account("lan99", "s3cret", "", "dev", "", "1", "GAMEID");
  saveAfterSuccess(account);
  savedlogin::clearAllLoginData();
  reload();
  EXPECT_EQ(store()->getIntegerForKey("successType", 0), -1);
  EXPECT_EQ(store()->getStringForKey("userId", "x"), "");
  EXPECT_EQ(store()->getProtectedString("password", ""), "");
  // The password key itself is gone, whereas the plain user id remains as an empty string.
  EXPECT_FALSE(store()->hasProtectedKey("password"));
}

}  // namespace
