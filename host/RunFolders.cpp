/*
 * Derives folder names from a scenario's name and creates, probes, empties and deletes the folders
 * a run writes into. The default folders share one root under the system's temp directory, and a
 * scenario name enters a path only through safeName(), which leaves no dot or slash in it. The
 * functions that make a folder put the reason for a failure in `error`; the clean-up functions
 * report nothing.
 */
#include "RunFolders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace host {
namespace {

namespace fs = std::filesystem;

bool isSafeByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

fs::path hostTemp() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  return temp / "gamecore_host";
}

// NNN-label.svg or NNN-label.png, the label made of safe bytes: the names the host writes.
bool isOwnSnapshotName(const std::string& name) {
  // Nine bytes is the shortest match: three digits, '-', one label byte and a four-byte extension.
  // The test also keeps name[3] and the substr() below in range.
  if (name.size() < 9 || name[3] != '-') return false;
  for (int i = 0; i < 3; ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
  }
  const std::string ext = name.substr(name.size() - 4);
  if (ext != ".svg" && ext != ".png") return false;
  for (size_t i = 4; i + 4 < name.size(); ++i) {
    if (!isSafeByte(name[i])) return false;
  }
  return true;
}

}  // namespace

std::string safeName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (out.size() >= 64) break;
    if (isSafeByte(c)) {
      out += c;
    } else if (out.empty() || out.back() != '_') {
      // Bytes that are not safe add nothing after a '_', so "a//b" becomes "a_b".
      out += '_';
    }
  }
  // A name of only unsafe bytes has shrunk to "_", which says nothing, so it gets the same
  // fallback as an empty one.
  return out.empty() || out == "_" ? "scenario" : out;
}

bool prepareWritableFolder(const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot make the folder " + dir + ": " + ec.message();
    return false;
  }
  if (!fs::is_directory(dir, ec)) {
    error = dir + " is not a folder";
    return false;
  }
  const fs::path probe = fs::path(dir) / (".gamecore_host_probe_" + std::to_string(::getpid()));
  {
    // The block closes the stream before the probe is removed, and flush() brings out a write
    // error while it can still be reported.
    std::ofstream file(probe, std::ios::binary | std::ios::trunc);
    if (!file || !(file << "probe") || !file.flush()) {
      error = "cannot write in the folder " + dir;
      return false;
    }
  }
  fs::remove(probe, ec);
  return true;
}

void clearOwnSnapshots(const std::string& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec) && isOwnSnapshotName(entry.path().filename().string()))
      fs::remove(entry.path(), ec);
  }
}

std::string defaultSnapshotFolder(const std::string& scenarioName) {
  return (hostTemp() / safeName(scenarioName)).string();
}

std::string makeRunDataFolder(const std::string& scenarioName, std::string& error) {
  const fs::path parent = hostTemp() / "data";
  std::error_code ec;
  fs::create_directories(parent, ec);
  std::string pattern = (parent / (safeName(scenarioName) + "-XXXXXX")).string();
  // mkdtemp() fills in the X's in place, so `pattern` is the real path afterwards. With `ec` set
  // it is not called, and errno is read only when it failed itself.
  if (ec || !::mkdtemp(&pattern[0])) {
    error =
        "cannot make a data folder in " + parent.string() + ": " + (ec ? ec.message() : std::strerror(errno));
    return std::string();
  }
  return pattern;
}

void removeRunDataFolder(const std::string& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace host
