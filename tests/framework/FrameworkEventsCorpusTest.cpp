// Replays the event fuzzer's corpus, and a short run of generated inputs, against a running
// stack of screens in the normal test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "../../fuzz/FrameworkEventsFeed.h"
#include "support/FuzzCorpus.h"

namespace {

// The fuzz harness is started before each test and stopped after it, also when a fatal assertion
// ends the body early.
class FrameworkEventsCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override { frameworkfuzz::start(); }
  void TearDown() override { frameworkfuzz::stop(); }
};

TEST_F(FrameworkEventsCorpusTest, CorpusFilesRunWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("framework_events");
  // With no files the loop below would pass without feeding anything, so an empty corpus is a
  // failure.
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    const std::string& bytes = file.bytes;
    frameworkfuzz::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
}

TEST_F(FrameworkEventsCorpusTest, EveryIdWithSeededRandomTextRunsWithoutFault) {
  // The fixed seed gives the same inputs on each run, so a failing input can be produced again.
  std::mt19937 random(12345);
  for (int round = 0; round < 3; ++round) {
    for (size_t idIndex = 0; idIndex < frameworkfuzz::kIdCount; ++idIndex) {
      // Three leading bytes: the id's index, a value from 0 to 2, and a byte in which only bits 0,
      // 1, 6 and 7 can be set. Between 0 and 63 random text bytes follow.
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
