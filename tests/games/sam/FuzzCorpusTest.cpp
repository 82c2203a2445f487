// Replays the seed corpus of the Sâm board fuzz target (seeds and inputs it once failed on)
// in the normal test run.
#include <gtest/gtest.h>

#include <vector>

#include "../../../fuzz/SamBoardFeed.h"
#include "support/FuzzCorpus.h"

namespace {

void feedText(const std::string& text) {
  samfuzz::feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(SamFuzzCorpusTest, CorpusFilesReadWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("sam_board");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    feedText(file.bytes);
  }
}

}  // namespace
