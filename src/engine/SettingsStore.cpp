/*
 * Keeps typed key-value settings in two JSON objects held in memory, one plain and one protected,
 * and mirrors each to its own file. The constructor loads both objects, after which reads are
 * answered from memory alone. Plain changes only mark the object dirty and wait for a flush, while
 * a protected change rewrites its whole file within the same call. The folder is copied into the
 * instance when it is built, so it has to be chosen before the first access. One counter, shared
 * by both stores, records changes and flushes.
 */
#include "engine/SettingsStore.h"

#include <json/json.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

const char* kTag = "SettingsStore";
const char* kPlainFileName = "settings.json";
const char* kProtectedFileName = "settings.protected.json";
// Both files hold the app's private data: owner read and write only.
const mode_t kFileMode = 0600;

// Held in a function-local static, so it is built on first use and can be set before the store
// itself exists.
std::string& dataFolder() {
  static std::string folder;
  return folder;
}

std::unique_ptr<SettingsStore>& instance() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

// Reads one store file into an object. A missing file is an empty store; a file that
// cannot be read or is not a JSON object is logged (by name only) and read as empty.
Json::Value loadObject(const std::string& path) {
  // Tells a first run, where no file exists and nothing is logged, from a read failure, which is
  // warned about.
  bool missing = false;
  std::optional<std::string> text = readWholeFile(path, &missing);
  if (!text) {
    if (!missing) logv(LogLevel::Warn, kTag, "cannot read %s; starting empty", path.c_str());
    return Json::Value(Json::objectValue);
  }
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  // Trailing text after the object fails the parse, so {"a":1} followed by stray characters reads
  // as empty instead of as a half-trusted object.
  builder["failIfExtra"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  // Valid JSON such as [1] parses but is refused too: the key lookups and member writes elsewhere
  // need an object.
  if (!reader->parse(text->data(), text->data() + text->size(), &root, &errors) || !root.isObject()) {
    logv(LogLevel::Warn, kTag, "%s is not a settings file; starting empty", path.c_str());
    return Json::Value(Json::objectValue);
  }
  return root;
}

// Temporary files left by a write that a crash interrupted: the store they belong to is
// whole without them, and a protected one would keep a copy of secrets lying around.
void removeLeftoverTemporaryFiles(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    for (const char* base : {kPlainFileName, kProtectedFileName}) {
      // "settings.json.tmp-7" matches this prefix, while "settings.json" is shorter than it and so
      // is kept.
      const std::string prefix = std::string(base) + ".tmp-";
      if (name.compare(0, prefix.size(), prefix) == 0) {
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
      }
    }
  }
}

std::string serialize(const Json::Value& object) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  // Bytes are kept as they are: values are whatever text the app stored.
  builder["emitUTF8"] = true;
  return Json::writeString(builder, object);
}

// Accepts text only if strtol consumes all of it: "42" gives 42, while "42x" and "" fail and leave
// *out untouched.
bool parseWholeInt(const std::string& text, int* out) {
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an older error would
  // otherwise look like a failed parse.
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  // Where long is 64 bits, 3000000000 parses without an error, so the int range has to be checked
  // separately.
  if (errno != 0 || end != text.c_str() + text.size() || value < INT_MIN || value > INT_MAX) return false;
  *out = static_cast<int>(value);
  return true;
}

}  // namespace

struct SettingsStore::Impl {
  std::string folder;
  Json::Value plain{Json::objectValue};
  Json::Value secret{Json::objectValue};
  bool plainDirty = false;
  size_t writes = 0;

  std::string pathOf(const char* fileName) const { return folder + "/" + fileName; }

  // Stores value under key in the plain store; counts only a real change.
  void setPlain(const std::string& key, const Json::Value& value) {
    // Looks up with find because operator[] would insert a null member for an absent key.
    const Json::Value* current = plain.find(key.data(), key.data() + key.size());
    // A change of type counts as a change: the string "1" replaces the integer 1.
    if (current && *current == value && current->type() == value.type()) return;
    plain[key] = value;
    plainDirty = true;
    ++writes;
  }

  const Json::Value* findPlain(const std::string& key) const {
    return plain.find(key.data(), key.data() + key.size());
  }

  // Counts the change even with no folder set, where the object in memory is the only copy.
  void writeSecret() {
    ++writes;
    if (folder.empty()) return;
    writeFileAtomically(pathOf(kProtectedFileName), serialize(secret), kFileMode);
  }
};

SettingsStore* SettingsStore::getInstance() {
  // Uses new because the constructor is private, out of reach of std::make_unique.
  if (!instance()) instance().reset(new SettingsStore(dataFolder()));
  return instance().get();
}

// Trailing slashes go because pathOf adds its own: "/data/app//" becomes "/data/app". A lone "/"
// is kept.
void SettingsStore::setDataFolder(const std::string& folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  dataFolder() = trimmed;
}

// Pointers obtained earlier from getInstance dangle after this call.
void SettingsStore::resetForTesting() {
  instance().reset();
}

SettingsStore::SettingsStore(const std::string& folder) : impl_(new Impl) {
  impl_->folder = folder;
  if (folder.empty()) {
    logv(LogLevel::Warn, kTag, "no data folder set; settings are kept in memory only");
    return;
  }
  // A data folder that does not exist yet is made, readable by the owner only.
  std::error_code error;
  // Permissions are set only when the folder was created here; an existing one keeps its mode.
  if (!std::filesystem::exists(folder, error) && std::filesystem::create_directories(folder, error)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  }
  removeLeftoverTemporaryFiles(folder);
  impl_->plain = loadObject(impl_->pathOf(kPlainFileName));
  impl_->secret = loadObject(impl_->pathOf(kProtectedFileName));
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
SettingsStore::~SettingsStore() = default;

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
  const Json::Value* v = impl_->findPlain(key);
  if (!v) return defaultValue;
  if (v->isBool()) return v->asBool();
  // Any nonzero integer is true, so 5 reads as true; the string "1" matches neither word below and
  // gives the default.
  if (v->isInt()) return v->asInt() != 0;
  if (v->isString()) {
    const std::string text = v->asString();
    if (text == "true") return true;
    if (text == "false") return false;
  }
  return defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
  const Json::Value* v = impl_->findPlain(key);
  if (!v) return defaultValue;
  if (v->isBool()) return v->asBool() ? 1 : 0;
  // isInt also checks the range, so a stored number too large for int falls through to the
  // default.
  if (v->isInt()) return v->asInt();
  int parsed = 0;
  if (v->isString() && parseWholeInt(v->asString(), &parsed)) return parsed;
  return defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
  const Json::Value* v = impl_->findPlain(key);
  if (!v) return defaultValue;
  if (v->isString()) return v->asString();
  if (v->isBool()) return v->asBool() ? "true" : "false";
  if (v->isInt()) return std::to_string(v->asInt());
  return defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
  impl_->setPlain(key, Json::Value(value));
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
  impl_->setPlain(key, Json::Value(value));
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
  impl_->setPlain(key, Json::Value(value));
}

// Only memory changes here; the key stays in the file until a flush succeeds.
void SettingsStore::deleteValueForKey(const std::string& key) {
  if (!impl_->findPlain(key)) return;
  impl_->plain.removeMember(key);
  impl_->plainDirty = true;
  ++impl_->writes;
}

bool SettingsStore::hasKey(const std::string& key) {
  return impl_->findPlain(key) != nullptr;
}

void SettingsStore::flush() {
  if (!impl_->plainDirty) return;
  // Counted apart from the change itself: setting one new key and then flushing adds two.
  ++impl_->writes;
  if (impl_->folder.empty()) {
    // Cleared although nothing was written, so a repeated flush without new changes is not counted
    // again.
    impl_->plainDirty = false;
    return;
  }
  // A failed write keeps the changes pending, so the next flush tries again.
  if (writeFileAtomically(impl_->pathOf(kPlainFileName), serialize(impl_->plain), kFileMode)) {
    impl_->plainDirty = false;
  }
}

std::string SettingsStore::getProtectedString(const std::string& key, const std::string& defaultValue) {
  const Json::Value* v = impl_->secret.find(key.data(), key.data() + key.size());
  // Unlike the plain getters this converts nothing: a number held under the key gives the default,
  // though hasProtectedKey still reports it.
  if (!v || !v->isString()) return defaultValue;
  return v->asString();
}

void SettingsStore::setProtectedString(const std::string& key, const std::string& value) {
  const Json::Value* v = impl_->secret.find(key.data(), key.data() + key.size());
  // Setting the same secret again returns early, which spares a rewrite of the whole protected
  // file.
  if (v && v->isString() && v->asString() == value) return;
  impl_->secret[key] = value;
  impl_->writeSecret();
}

void SettingsStore::deleteProtectedKey(const std::string& key) {
  if (!impl_->secret.find(key.data(), key.data() + key.size())) return;
  impl_->secret.removeMember(key);
  impl_->writeSecret();
}

bool SettingsStore::hasProtectedKey(const std::string& key) {
  return impl_->secret.find(key.data(), key.data() + key.size()) != nullptr;
}

size_t SettingsStore::writeCount() const {
  return impl_->writes;
}

}  // namespace engine
