#pragma once
// The app's key-value settings, kept in two files of the data folder:
// - the plain store (switches, the saved user id, log-in type ...), written by flush();
// - the protected store for secrets (saved password, social token), a separate file
//   readable by its owner only, written at once on every change.
// Both files are replaced atomically (temporary file in the same folder, fsync, rename),
// so a crash mid-write keeps the previous contents. A file that cannot be read or parsed
// reads as empty (logged) and stays untouched until the next change to that store.
// Values never reach the log; key names may.
//
// Changes to the plain store live in memory until flush(); an instance dropped without a
// flush (resetForTesting, a killed process) loses them.
// A data folder that does not exist is made (owner only). With no data folder set, both
// stores live in memory only.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class SettingsStore {
 public:
  static SettingsStore* getInstance();
  // Folder of the two files (the app's data folder; a host setting; tests use a temporary folder).
  // Takes effect for the next instance (set it before the first getInstance, or reset).
  static void setDataFolder(const std::string& folder);
  static void resetForTesting();  // drops the instance (next getInstance reloads from the folder)

  // Typed reads with a default for an absent key. A value stored under another type is
  // converted where that is exact (bool <-> 0/1, integer text <-> integer, "true"/"false"),
  // otherwise the default is returned.
  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setStringForKey(const std::string& key, const std::string& value);
  void deleteValueForKey(const std::string& key);
  bool hasKey(const std::string& key);
  void flush();  // writes the plain file atomically (temp + rename) when it has changes

  // The protected store: a separate file readable by the owner only (0600), for secrets.
  std::string getProtectedString(const std::string& key, const std::string& defaultValue = "");
  void setProtectedString(const std::string& key, const std::string& value);
  void deleteProtectedKey(const std::string& key);
  bool hasProtectedKey(const std::string& key);

  // Set/delete/flush calls that changed storage, for tests: a set of the value already
  // held, a delete of an absent key and a flush without changes do not count.
  size_t writeCount() const;

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

 private:
  explicit SettingsStore(const std::string& folder);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
