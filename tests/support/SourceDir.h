#pragma once
// The source tree the tests read their fixtures and seed corpora from: $GC_SOURCE_DIR (ctest
// sets it), else the tree the test was built from, so a test binary also runs on its own.
#include <cstdlib>
#include <string>

namespace testsupport {

inline std::string sourceDir() {
  if (const char* dir = std::getenv("GC_SOURCE_DIR")) return dir;
  return GC_TEST_SOURCE_DIR;
}

}  // namespace testsupport
