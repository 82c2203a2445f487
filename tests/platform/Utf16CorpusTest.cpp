// Replays the seed corpus of the UTF-16 fuzz target in the normal test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Utf16.h"
#include "support/FuzzCorpus.h"

namespace {

TEST(Utf16Corpus, EveryInputRoundTripsThroughUtf16) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("platform_utf16");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    const std::u16string units = platform::utf8ToUtf16(file.bytes);
    EXPECT_EQ(platform::utf8ToUtf16(platform::utf16ToUtf8(units)), units) << file.name;
  }
}

}  // namespace
