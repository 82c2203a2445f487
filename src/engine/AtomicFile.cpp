/*
 * Replaces and reads whole files with POSIX calls. A write is a chain of steps in which the rename
 * runs only if each earlier one worked; a read gathers chunks until the end of the file. Both
 * carry on after a call broken off by a signal.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

const char* kTag = "AtomicFile";

// "a/b.txt" gives "a", "/b.txt" gives "/" and a bare "b.txt" gives ".".
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than offered, so the loop goes on from here.
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable. Failures are ignored, as the new contents are already in place
// by then.
void syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode) {
  // The file sits beside the target because rename cannot cross file systems. mkostemp fills in
  // the X characters in place, hence the writable, null-terminated copy below.
  std::string pattern = path + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkstemp creates the file with mode 0600 whatever the umask; fchmod then sets the
  // exact mode asked for before any byte is written.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    logv(LogLevel::Error, kTag, "cannot create a temporary file next to %s: %s", path.c_str(),
         std::strerror(errno));
    return false;
  }
  std::string tempPath(name.data());
  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  // Kept now because close and unlink can change errno before the message is written.
  int savedErrno = errno;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(tempPath.c_str(), path.c_str()) != 0) {
    savedErrno = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(tempPath.c_str());
    logv(LogLevel::Error, kTag, "cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
    return false;
  }
  syncFolder(folderOf(path));
  return true;
}

std::optional<std::string> readWholeFile(const std::string& path, bool* missing) {
  if (missing) *missing = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (missing) *missing = (errno == ENOENT);
    return std::nullopt;
  }
  struct stat info {};
  // A folder can be opened read-only too, so the type is checked here; *missing stays false for
  // it.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

}  // namespace engine
