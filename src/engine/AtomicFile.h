#pragma once
// Whole-file reads and crash-safe whole-file writes for the engine's own data files.
#include <sys/types.h>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Replaces the file at path with data: writes a temporary file in the same folder with
// the given mode (set with fchmod, so the umask does not widen or narrow it), fsyncs it,
// renames it over the target and fsyncs the folder. On any failure the target keeps its
// previous contents, the temporary file is removed and false is returned.
bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode);

// The whole file, or empty when it cannot be opened or read (missing is not an error
// for the caller to log: *missing tells them apart when given).
std::optional<std::string> readWholeFile(const std::string& path, bool* missing = nullptr);

}  // namespace engine
