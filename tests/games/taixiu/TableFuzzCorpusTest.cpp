// Replays the Tài Xỉu table fuzzer's corpus (seeds and hostile records) through an open
// table on the stand-in host, in the normal test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../../fuzz/TaiXiuTableFeed.h"
#include "TableFixture.h"
#include "support/SourceDir.h"

namespace taixiutest {
namespace {

class TableFuzzCorpusTest : public TableTest {};

TEST_F(TableFuzzCorpusTest, CorpusFilesRunThroughAnOpenTableWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(testsupport::sourceDir()) / "fuzz" / "corpus" / "taixiu_table";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each input with every choice of what the table does with it.
    for (int ops = 0; ops < 32; ++ops) {
      std::string input = bytes;
      if (!input.empty()) input[0] = static_cast<char>((static_cast<uint8_t>(input[0]) & 0xE0) | ops);
      taixiutablefuzz::feed(reinterpret_cast<const uint8_t*>(input.data()), input.size(), host);
    }
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace taixiutest
