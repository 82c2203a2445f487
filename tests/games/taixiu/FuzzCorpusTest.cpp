// Replays the Tài Xỉu record fuzzer's corpus (seeds, hostile shapes and the inputs it once
// crashed on) through every reader and event, in the normal test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../../fuzz/TaiXiuRecordsFeed.h"
#include "platform/AndroidLog.h"
#include "support/SourceDir.h"

namespace {

class TaiXiuFuzzCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  }
  void TearDown() override {
    GameBaseLayer::resetLoginStateForTesting();
    platform::resetLogSink();
  }

  // The text through every reader and every event, with and without a held record.
  static void feedEverywhere(const std::string& text) {
    for (int selector = 0; selector < 256; ++selector) {
      std::string input(1, static_cast<char>(selector));
      input += text;
      taixiufuzz::feed(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
  }
};

TEST_F(TaiXiuFuzzCorpusTest, CorpusFilesReadWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(testsupport::sourceDir()) / "fuzz" / "corpus" / "taixiu_records";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    taixiufuzz::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (bytes.size() > 1) feedEverywhere(bytes.substr(1));
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
