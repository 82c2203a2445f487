// Replays the seed corpus of the UTF-16 fuzz target in the normal test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Utf16.h"
#include "support/SourceDir.h"

namespace {

TEST(Utf16Corpus, EveryInputRoundTripsThroughUtf16) {
  const std::filesystem::path folder = std::filesystem::path(testsupport::sourceDir()) / "fuzz" / "corpus" / "platform_utf16";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::u16string units = platform::utf8ToUtf16(bytes);
    EXPECT_EQ(platform::utf8ToUtf16(platform::utf16ToUtf8(units)), units) << entry.path();
  }
}

}  // namespace
