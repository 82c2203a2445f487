/*
 * Turns asset names into paths of existing regular files and reads them whole. Reads and existence
 * checks go through fullPathForFilename(), so the refusal rules and search order hold for them as
 * well. The lookup asks the file system afresh on each call and caches nothing, so a changed root
 * or search path takes effect at the next lookup.
 */
#include "engine/FileUtils.h"

#include <sys/stat.h>
#include <memory>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

const char* kTag = "FileUtils";

std::unique_ptr<FileUtils>& instance() {
  static std::unique_ptr<FileUtils> utils;
  return utils;
}

// True for text that cannot be an asset name: a ".." part climbs out of its folder and an
// embedded NUL would name a different file to the system.
bool isUnsafe(const std::string& path) {
  if (path.find('\0') != std::string::npos) return true;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Only a whole part equal to ".." counts: "a/../b" is refused at its second part, while "a..b"
    // is a single part and passes.
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
    start = end + 1;
  }
  return false;
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Both "res" and "res/" with "a.png" give "res/a.png"; an empty folder leaves the name relative to
// the working folder.
std::string join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  if (!instance()) instance().reset(new FileUtils());
  return instance().get();
}

void FileUtils::resetForTesting() {
  // Pointers obtained from getInstance() earlier dangle after this; the next call there builds a
  // new object.
  instance().reset();
}

void FileUtils::setResourceRoot(const std::string& folder) {
  root_ = folder;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  // Going through addSearchPath() applies its check to each path: a refused one is left out and
  // the others still go in.
  for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  if (isUnsafe(path)) {
    logv(LogLevel::Error, kTag, "search path refused: %s", path.c_str());
    return;
  }
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), path);
  } else {
    searchPaths_.push_back(path);
  }
}

std::string FileUtils::resolveFolder(const std::string& searchPath) const {
  // An absolute search path ignores the resource root.
  if (!searchPath.empty() && searchPath[0] == '/') return searchPath;
  return join(root_, searchPath);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return std::string();
  if (isUnsafe(name)) {
    logv(LogLevel::Error, kTag, "file name refused: %s", name.c_str());
    return std::string();
  }
  if (name[0] == '/') return isRegularFile(name) ? name : std::string();
  for (const std::string& searchPath : searchPaths_) {
    std::string candidate = join(resolveFolder(searchPath), name);
    if (isRegularFile(candidate)) return candidate;
  }
  std::string inRoot = join(root_, name);
  return isRegularFile(inRoot) ? inRoot : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
  return !fullPathForFilename(name).empty();
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  std::string text = getStringFromFile(name);
  return std::vector<uint8_t>(text.begin(), text.end());
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  // Missing, unreadable and zero-length files all give an empty string, so callers that must tell
  // a missing one apart need isFileExist().
  if (path.empty()) return std::string();
  std::optional<std::string> data = readWholeFile(path);
  if (!data) {
    logv(LogLevel::Warn, kTag, "cannot read %s", path.c_str());
    return std::string();
  }
  return *data;
}

}  // namespace engine
