// scripts/demo.sh as a user calls it from a folder of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Scenario.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;

// The host built beside this test executable (build/<preset>/host/gamecore_host).
std::string builtHost() {
  // readlink writes no terminating zero and returns the length, so the string is built from that
  // count. A failed call, like a host that isn't there, gives an empty string, on which the test
  // skips.
  char self[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (n <= 0) return std::string();
  // The first parent_path drops the executable's name, the second the folder it sits in.
  const fs::path host = fs::path(std::string(self, static_cast<size_t>(n))).parent_path().parent_path() /
                        "host" / "gamecore_host";
  return fs::exists(host) ? host.string() : std::string();
}

TEST(DemoScriptTest, RelativePathsResolveFromWhereTheUserStands) {
  const std::string host = builtHost();
  if (host.empty()) GTEST_SKIP() << "no host built beside the tests";
  const fs::path where = fs::path(testing::TempDir()) / "demo-script-cwd";
  // A picture left by an earlier run would satisfy the snapshot check below even if this run wrote
  // none.
  fs::remove_all(where);
  fs::create_directories(where);
  ASSERT_TRUE(host::writeWholeFile((where / "mine.json").string(), R"({"name": "mine", "duration": 0.05})"));
  const std::string command = "cd '" + where.string() + "' && GC_HOST='" + host + "' bash '" +
                              testsupport::sourceDir() +
                              "/scripts/demo.sh' mine.json --quiet --snapshots pics";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code; WEXITSTATUS means something only after a
  // normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::exists(where / "pics" / "001-LoadingScene.svg"));
  fs::remove_all(where);
}

}  // namespace
