#pragma once
// The app's packed files, looked up by name through an ordered list of search paths.
//
// Relative search paths hang off the resource root (a host setting); a name is tried in
// each search path in order, then in the root itself, and the first regular file found
// wins. An absolute name is taken as it is. Names and search paths that climb with ".."
// are refused (logged): assets are found by name, never opened by outside paths.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();
  // Back to no search paths and no root (tests).
  static void resetForTesting();

  // The folder the relative search paths and names hang off ("" is the working folder).
  void setResourceRoot(const std::string& folder);
  const std::string& getResourceRoot() const { return root_; }

  // Replaces the search paths, keeping their order.
  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // Adds one search path at the end (or at the front).
  void addSearchPath(const std::string& path, bool front = false);

  // The full path of the first existing file of that name, "" when none.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  // The whole file; empty when it is missing or cannot be read.
  std::vector<uint8_t> getDataFromFile(const std::string& name) const;
  std::string getStringFromFile(const std::string& name) const;

 private:
  FileUtils() = default;
  std::string resolveFolder(const std::string& searchPath) const;

  std::string root_;
  std::vector<std::string> searchPaths_;
};

}  // namespace engine
