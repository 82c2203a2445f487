// Replays the seed corpus of the Sâm board fuzz target (seeds and inputs it once failed on)
// in the normal test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../../fuzz/SamBoardFeed.h"
#include "support/SourceDir.h"

namespace {

void feedText(const std::string& text) {
  samfuzz::feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(SamFuzzCorpusTest, CorpusFilesReadWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(testsupport::sourceDir()) / "fuzz" / "corpus" / "sam_board";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    feedText(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
