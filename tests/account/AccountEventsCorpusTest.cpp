// Replays the money screens' event fuzzer's corpus (the shop, the exchange, cash-out and its
// confirmation) in the normal test run.
#include <gtest/gtest.h>

#include <vector>

#include "../../fuzz/AccountEventsFeed.h"
#include "support/FuzzCorpus.h"

namespace {

class AccountEventsCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override { accountfuzz::start(); }
  void TearDown() override { accountfuzz::stop(); }
};

TEST_F(AccountEventsCorpusTest, CorpusFilesRunWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("account_events");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    accountfuzz::feed(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
  }
}

}  // namespace
