/*
 * Checks a settings store that keeps plain and protected values in two JSON files inside a data
 * folder. Plain changes stay in memory until flush, while protected ones are written at once. The
 * fixture gives each test its own temporary folder and captures the log, and reopen drops the
 * single instance so that the next read comes from disk. Other tests plant damaged or leftover
 * files, take away write permission or count writes to check how the store loads, saves and
 * reports errors.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/SettingsStore.h"
#include "platform/AndroidLog.h"
#include "support/TempFolder.h"

namespace {

using engine::SettingsStore;
namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // The folder is set before the old instance is dropped, so the instance made by the next
  // getInstance call loads from this test's folder.
  void SetUp() override {
    SettingsStore::setDataFolder(folder_.path());
    SettingsStore::resetForTesting();
    platform::setLogSink([this](platform::LogPriority, const std::string& tag, const std::string& text) {
      log_ << tag << ": " << text << "\n";
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to go before the fixture is destroyed.
    platform::resetLogSink();
    SettingsStore::resetForTesting();
    SettingsStore::setDataFolder("");
  }

  // Fetch the pointer again after reopen; one taken earlier belongs to the dropped instance.
  SettingsStore* store() { return SettingsStore::getInstance(); }
  // Drops the instance, as a restart of the app would.
  SettingsStore* reopen() {
    SettingsStore::resetForTesting();
    return SettingsStore::getInstance();
  }
  // Reads the raw bytes past the store. A file that cannot be opened gives an empty string.
  std::string readFile(const std::string& name) {
    std::ifstream in(folder_.file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Directory order is unspecified, so sort the names before comparing more than one.
  std::vector<std::string> folderEntries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_.path()))
      names.push_back(e.path().filename().string());
    return names;
  }

  testing_support::TempFolder folder_;
  std::stringstream log_;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefaults) {
  EXPECT_FALSE(store()->getBoolForKey("soundOn"));
  EXPECT_TRUE(store()->getBoolForKey("soundOn", true));
  EXPECT_EQ(store()->getIntegerForKey("successType"), 0);
  EXPECT_EQ(store()->getIntegerForKey("successType", -1), -1);
  EXPECT_EQ(store()->getStringForKey("userId"), "");
  EXPECT_EQ(store()->getStringForKey("userId", "x"), "x");
  EXPECT_EQ(store()->getProtectedString("password", "d"), "d");
  // Reading with a default must not create the key.
  EXPECT_FALSE(store()->hasKey("userId"));
  EXPECT_FALSE(store()->hasProtectedKey("password"));
}

TEST_F(SettingsStoreTest, ValuesRoundTripAndPersistAfterFlush) {
  // Quotes, control characters, a NUL and bytes that are not UTF-8 all survive.
  std::string awkward = "Tiến Lên \"quoted\" \\ \n\t end\x01 \xff\xfe";
  // Appended as a single character because a string built from a literal would end at the first
  // NUL.
  awkward.push_back('\0');
  awkward += "after";
  store()->setBoolForKey("musicOn", true);
  store()->setIntegerForKey("successType", -1);
  store()->setIntegerForKey("big", 2147483647);
  store()->setStringForKey("userId", awkward);
  store()->setStringForKey("empty", "");
  EXPECT_TRUE(store()->getBoolForKey("musicOn"));
  EXPECT_EQ(store()->getIntegerForKey("successType"), -1);
  EXPECT_EQ(store()->getStringForKey("userId"), awkward);
  store()->flush();

  SettingsStore* again = reopen();
  EXPECT_TRUE(again->getBoolForKey("musicOn"));
  EXPECT_EQ(again->getIntegerForKey("successType"), -1);
  EXPECT_EQ(again->getIntegerForKey("big"), 2147483647);
  EXPECT_EQ(again->getStringForKey("userId"), awkward);
  EXPECT_TRUE(again->hasKey("empty"));
  // A key that is present wins over the default even when its value is empty.
  EXPECT_EQ(again->getStringForKey("empty", "default"), "");
}

TEST_F(SettingsStoreTest, UnflushedChangesAreLostWithTheInstance) {
  store()->setIntegerForKey("successType", 1);
  // There was no flush, so the value 1 existed only in the dropped instance and the default 7
  // comes back.
  EXPECT_EQ(reopen()->getIntegerForKey("successType", 7), 7);
}

TEST_F(SettingsStoreTest, DeleteRemovesTheKey) {
  store()->setStringForKey("userId", "abc");
  // Puts the key on disk first, so the last check shows that the deletion itself was saved.
  store()->flush();
  store()->deleteValueForKey("userId");
  EXPECT_FALSE(store()->hasKey("userId"));
  store()->flush();
  EXPECT_FALSE(reopen()->hasKey("userId"));
}

TEST_F(SettingsStoreTest, ValuesReadUnderAnotherTypeConvertOnlyWhenExact) {
  store()->setBoolForKey("b", true);
  store()->setIntegerForKey("i", 0);
  store()->setStringForKey("n", "42");
  store()->setStringForKey("t", "false");
  store()->setStringForKey("word", "abc");
  store()->setStringForKey("partly", "12abc");
  EXPECT_EQ(store()->getIntegerForKey("b"), 1);
  EXPECT_EQ(store()->getStringForKey("b"), "true");
  // The defaults here are the opposite of the expected results, so a failed conversion cannot pass
  // by luck.
  EXPECT_FALSE(store()->getBoolForKey("i", true));
  EXPECT_EQ(store()->getStringForKey("i"), "0");
  EXPECT_EQ(store()->getIntegerForKey("n"), 42);
  EXPECT_FALSE(store()->getBoolForKey("t", true));
  EXPECT_EQ(store()->getIntegerForKey("word", 5), 5);
  // The whole text has to be a number: "12abc" gives the default 5 and not 12.
  EXPECT_EQ(store()->getIntegerForKey("partly", 5), 5);
  EXPECT_TRUE(store()->getBoolForKey("word", true));
}

TEST_F(SettingsStoreTest, FlushLeavesNoTemporaryFileAndReplacesTheOldFile) {
  store()->setStringForKey("userId", "first");
  store()->flush();
  store()->setStringForKey("userId", "second");
  store()->flush();
  std::vector<std::string> names = folderEntries();
  // One entry shows that the temporary file is gone and that no protected file is made while no
  // protected value has been set.
  ASSERT_EQ(names.size(), 1u) << names[0];
  EXPECT_EQ(names[0], "settings.json");
  EXPECT_NE(readFile("settings.json").find("second"), std::string::npos);
}

TEST_F(SettingsStoreTest, TemporaryFilesOfAnInterruptedWriteAreRemovedOnLoad) {
  store()->setStringForKey("userId", "kept");
  store()->flush();
  // Leftovers of both files are planted, each cut off in the middle of a value, so their content
  // must not be taken over either.
  folder_.write("settings.json.tmp-a1b2c3", "{\"userId\": \"half");
  folder_.write("settings.protected.json.tmp-d4e5f6", "{\"password\": \"secret");
  folder_.write("other.tmp-x", "not ours");
  EXPECT_EQ(reopen()->getStringForKey("userId"), "kept");
  std::vector<std::string> names = folderEntries();
  std::sort(names.begin(), names.end());
  // Only names that begin with one of the store's own file names are removed; the other temporary
  // file stays.
  EXPECT_EQ(names, (std::vector<std::string>{"other.tmp-x", "settings.json"}));
}

TEST_F(SettingsStoreTest, CorruptFileReadsEmptyAndIsKeptUntilTheNextChange) {
  const std::string garbage = "{\"userId\": \"abc\", trailing garbage";
  folder_.write("settings.json", garbage);
  // Valid JSON, but an array and not an object, so it has to be treated as unreadable too.
  folder_.write("settings.protected.json", "[1, 2]");
  SettingsStore* s = reopen();
  EXPECT_FALSE(s->hasKey("userId"));
  EXPECT_FALSE(s->hasProtectedKey("password"));
  EXPECT_NE(log_.str().find("settings.json"), std::string::npos);

  s->flush();  // nothing changed: the file is left for someone to rescue
  EXPECT_EQ(readFile("settings.json"), garbage);
  EXPECT_EQ(readFile("settings.protected.json"), "[1, 2]");

  // The first real change allows the next flush to replace the damaged file.
  s->setIntegerForKey("successType", 2);
  s->flush();
  EXPECT_EQ(reopen()->getIntegerForKey("successType"), 2);
}

TEST_F(SettingsStoreTest, ProtectedValuesPersistAtOnceInAnOwnerOnlyFile) {
  // The umask belongs to the whole process, so the old one is put back right after the write.
  mode_t old = ::umask(0);  // the widest umask must not widen the file
  store()->setProtectedString("password", "s3cret");
  ::umask(old);

  struct stat info {};
  // No flush has been called, so the file exists only because setProtectedString writes by itself.
  ASSERT_EQ(::stat(folder_.file("settings.protected.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(reopen()->getProtectedString("password"), "s3cret");
  // The secret is never in the plain file.
  store()->setStringForKey("userId", "u");
  store()->flush();
  EXPECT_EQ(readFile("settings.json").find("s3cret"), std::string::npos);
  // Plain and protected keys are separate sets; a protected key is not visible through hasKey.
  EXPECT_FALSE(store()->hasKey("password"));

  store()->deleteProtectedKey("password");
  // Deleting a protected key is saved at once as well, since reopen follows without a flush.
  EXPECT_FALSE(reopen()->hasProtectedKey("password"));
}

TEST_F(SettingsStoreTest, ValuesNeverReachTheLog) {
  // Loading fails on this text, and the message about it must not quote what it could not read.
  folder_.write("settings.json", "not json s3cretPlain");
  SettingsStore* s = reopen();
  s->setStringForKey("userId", "userValue42");
  s->setProtectedString("fbToken", "tokenValue42");
  s->flush();
  // Make the next writes fail so that the error paths log too.
  fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  s->setStringForKey("userId", "userValue43");
  s->flush();
  s->setProtectedString("fbToken", "tokenValue43");
  // Write permission is given back so that the folder can be changed and removed again.
  fs::permissions(folder_.path(), fs::perms::owner_all);

  const std::string logged = log_.str();
  for (const char* value : {"s3cretPlain", "userValue42", "tokenValue42", "userValue43", "tokenValue43"}) {
    EXPECT_EQ(logged.find(value), std::string::npos) << value;
  }
}

TEST_F(SettingsStoreTest, WriteCountSeesOnlyRealChanges) {
  SettingsStore* s = store();
  size_t start = s->writeCount();
  s->flush();
  s->deleteValueForKey("absent");
  s->deleteProtectedKey("absent");
  EXPECT_EQ(s->writeCount(), start);

  s->setStringForKey("userId", "a");
  EXPECT_EQ(s->writeCount(), start + 1);
  s->flush();
  // Changing a plain value counts once and saving it counts once more, which makes start + 2.
  EXPECT_EQ(s->writeCount(), start + 2);

  s->setStringForKey("userId", "a");
  s->flush();
  s->setProtectedString("password", "p");
  // Setting and flushing the same value added nothing, and a new protected value counts once
  // although it is also saved: start + 3.
  EXPECT_EQ(s->writeCount(), start + 3);
  s->setProtectedString("password", "p");
  EXPECT_EQ(s->writeCount(), start + 3);
  // Same text under another type is a change.
  s->setStringForKey("n", "1");
  s->setIntegerForKey("n", 1);
  // The text "1" and the number 1 each count, and neither has been flushed: 3 + 2 = 5.
  EXPECT_EQ(s->writeCount(), start + 5);
}

TEST_F(SettingsStoreTest, AMissingDataFolderIsMadeForTheOwner) {
  const std::string nested = folder_.file("app/data");
  // Two folder levels are missing and the path ends in a slash; the store has to cope with both.
  SettingsStore::setDataFolder(nested + "/");
  SettingsStore* s = reopen();
  s->setProtectedString("password", "p");
  // Exactly read, write and search for the owner, with nothing for group or others.
  EXPECT_EQ(fs::status(nested).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(nested + "/settings.protected.json"));
  EXPECT_EQ(reopen()->getProtectedString("password"), "p");
}

TEST_F(SettingsStoreTest, WithoutAFolderTheStoreLivesInMemory) {
  SettingsStore::setDataFolder("");
  SettingsStore* s = reopen();
  s->setStringForKey("userId", "u");
  s->setProtectedString("password", "p");
  // With no folder to write to, flush must leave the values in memory readable.
  s->flush();
  EXPECT_EQ(s->getStringForKey("userId"), "u");
  EXPECT_EQ(s->getProtectedString("password"), "p");
  // The fixture's folder stays empty, so nothing was written to the folder used before.
  EXPECT_TRUE(folderEntries().empty());
}

}  // namespace
