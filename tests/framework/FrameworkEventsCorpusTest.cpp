// Replays the event fuzzer's corpus, and a short run of generated inputs, against a running
// stack of screens in the normal test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "../../fuzz/FrameworkEventsFeed.h"
#include "support/SourceDir.h"

namespace {

class FrameworkEventsCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override { frameworkfuzz::start(); }
  void TearDown() override { frameworkfuzz::stop(); }
};

TEST_F(FrameworkEventsCorpusTest, CorpusFilesRunWithoutFault) {
  const std::filesystem::path folder = std::filesystem::path(testsupport::sourceDir()) / "fuzz" / "corpus" / "framework_events";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    frameworkfuzz::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST_F(FrameworkEventsCorpusTest, EveryIdWithSeededRandomTextRunsWithoutFault) {
  std::mt19937 random(12345);
  for (int round = 0; round < 3; ++round) {
    for (size_t idIndex = 0; idIndex < frameworkfuzz::kIdCount; ++idIndex) {
      std::vector<uint8_t> input{static_cast<uint8_t>(idIndex), static_cast<uint8_t>(random() % 3),
                                 static_cast<uint8_t>(random() & 0xc3)};
      const size_t length = random() % 64;
      for (size_t i = 0; i < length; ++i) input.push_back(static_cast<uint8_t>(random()));
      frameworkfuzz::feed(input.data(), input.size());
    }
  }
  SUCCEED();
}

}  // namespace
