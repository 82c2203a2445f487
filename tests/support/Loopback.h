#pragma once
// A loopback address of the running test's own for a server on a fixed port (the API
// server's 9000): 127.x.y.z from the build's source folder and the test's name, so tests
// running side by side, also from other checkouts on the machine, do not meet on one address.
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testsupport {

inline std::string testLoopbackAddress(const std::string& salt = "") {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string key =
      std::string(GC_TEST_SOURCE_DIR) + "|" + info->test_suite_name() + "." + info->name() + "|" + salt;
  const size_t h = std::hash<std::string>()(key);
  // 127.0.0.x is left to the tests that pick theirs by hand, and .0 and .255 are avoided.
  return "127." + std::to_string(1 + h % 254) + "." + std::to_string((h >> 8) % 256) + "." +
         std::to_string(1 + (h >> 16) % 254);
}

}  // namespace testsupport
