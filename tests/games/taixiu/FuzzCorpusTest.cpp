// Replays the Tài Xỉu record fuzzer's corpus (seeds, hostile shapes and the inputs it once
// crashed on) through every reader and event, in the normal test run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../fuzz/TaiXiuRecordsFeed.h"
#include "platform/AndroidLog.h"
#include "support/FuzzCorpus.h"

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
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("taixiu_records");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    const std::string& bytes = file.bytes;
    taixiufuzz::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (bytes.size() > 1) feedEverywhere(bytes.substr(1));
  }
}

}  // namespace
