// Replays the Tá Lả board fuzzer's corpus (seeds and the inputs it once failed on) and a few
// hostile shapes through the same feed, in the normal test run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../fuzz/TaLaBoardFeed.h"
#include "support/FuzzCorpus.h"

namespace {

void feedText(const std::string& text) {
  talafuzz::feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(TaLaCorpusTest, CorpusFilesReadWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("tala_board");
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) feedText(file.bytes);
}

TEST(TaLaCorpusTest, HostileShapes) {
  const char* const shapes[] = {
      "",
      "null",
      "[]",
      "{}",
      "5",
      R"({"listPlayerCards": [null, {"playerId": 1}]})",
      R"({"listPlayerCards": [{"playerId": 1}, {"playerId": 1, "listWinCardSets": [[{"id": 33}, {"id": 34}]]}]})",
      R"({"listPlayerCards": [{"playerId": 1, "listDustCards": [{"id": 32}, {"id": 32}, {"id": 32}]},
          {"playerId": 2, "listWinCardSets": [[{"id": 33}, {"id": 34}, {"id": 35}], [{"id": 33}, {"id": 34}]]}]})",
      R"({"listPlayerCards": [{"playerId": 1, "listActionCards": [[], 5, null]}]})",
      R"({"listAppendInfos": [{"listCards": [1e400]}]})",
      R"({"listPlayerCards": [{"playerId": 1, "cardActionData": "{\"listAppendInfos\": [{\"playerId\": 1, \"rowIndex\": 99}]}"}]})",
  };
  for (const char* shape : shapes) feedText(shape);
  feedText(std::string(3000, '[') + std::string(3000, ']'));
}

}  // namespace
