// Replays the account event fuzzer's corpus, and a short run of generated inputs, against
// the mission screen with the friend invitation over it, in the normal test run.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "../../fuzz/AccountEventsFeed.h"
#include "support/FuzzCorpus.h"

namespace {

class AccountEventsCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override { accountfuzz::start(); }
  void TearDown() override { accountfuzz::stop(); }
};

// The inputs reach the screens: a page of friends and its last-page notice build the grid.
TEST_F(AccountEventsCorpusTest, InputsReachTheInvitation) {
  const std::string friends =
      std::string("\x05\x01\x00", 3) + R"([{"name":"An","id":"1"},{"name":"Bình","id":"2"}])";
  const std::string last = std::string("\x06\x01\x00", 3) + R"({"limit":25,"after":""})";
  accountfuzz::feed(reinterpret_cast<const uint8_t*>(friends.data()), friends.size());
  accountfuzz::feed(reinterpret_cast<const uint8_t*>(last.data()), last.size());
  ASSERT_NE(accountfuzz::invitation(), nullptr);
  EXPECT_EQ(accountfuzz::invitation()->getFriendCells().size(), 2u);
}

TEST_F(AccountEventsCorpusTest, CorpusFilesRunWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("account_events");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    accountfuzz::feed(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
  }
}

TEST_F(AccountEventsCorpusTest, EveryIdWithSeededRandomTextRunsWithoutFault) {
  std::mt19937 random(2026);
  for (int round = 0; round < 4; ++round) {
    for (size_t idIndex = 0; idIndex < accountfuzz::kIdCount; ++idIndex) {
      std::vector<uint8_t> input{static_cast<uint8_t>(idIndex), static_cast<uint8_t>(random() % 4),
                                 static_cast<uint8_t>(random())};
      const size_t length = random() % 64;
      for (size_t i = 0; i < length; ++i) input.push_back(static_cast<uint8_t>(random()));
      accountfuzz::feed(input.data(), input.size());
    }
  }
  SUCCEED();
}

}  // namespace
