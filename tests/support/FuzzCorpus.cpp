/*
 * Loads one fuzz target's seed files into memory, reading just the regular files directly in its
 * folder and not those in subfolders.
 */
#include "support/FuzzCorpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/SourceDir.h"

namespace testsupport {

std::vector<CorpusFile> fuzzCorpus(const std::string& target) {
  std::vector<CorpusFile> files;
  const std::filesystem::path folder = std::filesystem::path(sourceDir()) / "fuzz" / "corpus" / target;
  // Passing an error code makes the folder check yield false instead of throwing, so a missing
  // folder gives an empty list.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back({entry.path().filename().string(),
                     std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
  }
  // Directory iteration has no specified order.
  std::sort(files.begin(), files.end(),
            [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace testsupport
