// Replays the seed corpus of the Tiến Lên board fuzz target in the normal test run.
#include <gtest/gtest.h>

#include <vector>

#include "../../../fuzz/TienLenBoardFeed.h"
#include "support/FuzzCorpus.h"

namespace {

TEST(TienLenFuzzCorpusTest, CorpusFilesReadWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("tienlen_board");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    tienlenfuzz::feed(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
  }
}

}  // namespace
