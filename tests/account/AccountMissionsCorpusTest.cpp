// Replays the account missions fuzzer's corpus, and a short run of generated inputs, against
// the mission screen with the friend invitation over it, in the normal test run.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "../../fuzz/AccountMissionsFeed.h"
#include "support/FuzzCorpus.h"

namespace {

class AccountMissionsCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override { missionfuzz::start(); }
  void TearDown() override { missionfuzz::stop(); }
};

// The inputs reach the screens: a page of friends and its last-page notice build the grid.
TEST_F(AccountMissionsCorpusTest, InputsReachTheInvitation) {
  const std::string friends =
      std::string("\x05\x01\x00", 3) + R"([{"name":"An","id":"1"},{"name":"Bình","id":"2"}])";
  const std::string last = std::string("\x06\x01\x00", 3) + R"({"limit":25,"after":""})";
  missionfuzz::feed(reinterpret_cast<const uint8_t*>(friends.data()), friends.size());
  missionfuzz::feed(reinterpret_cast<const uint8_t*>(last.data()), last.size());
  ASSERT_NE(missionfuzz::invitation(), nullptr);
  EXPECT_EQ(missionfuzz::invitation()->getFriendCells().size(), 2u);
}

TEST_F(AccountMissionsCorpusTest, CorpusFilesRunWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("account_missions");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    missionfuzz::feed(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
  }
}

TEST_F(AccountMissionsCorpusTest, EveryIdWithSeededRandomTextRunsWithoutFault) {
  std::mt19937 random(2026);
  for (int round = 0; round < 4; ++round) {
    for (size_t idIndex = 0; idIndex < missionfuzz::kIdCount; ++idIndex) {
      std::vector<uint8_t> input{static_cast<uint8_t>(idIndex), static_cast<uint8_t>(random() % 4),
                                 static_cast<uint8_t>(random())};
      const size_t length = random() % 64;
      for (size_t i = 0; i < length; ++i) input.push_back(static_cast<uint8_t>(random()));
      missionfuzz::feed(input.data(), input.size());
    }
  }
  SUCCEED();
}

}  // namespace
