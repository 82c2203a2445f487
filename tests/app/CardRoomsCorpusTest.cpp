// Replays the card-room fuzzer's corpus, and a short run of generated inputs, against every
// room the application registers, in the normal test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "../../fuzz/CardRoomsFeed.h"
#include "support/SourceDir.h"

namespace {

// stop() runs after each test, also when an ASSERT has ended it early. Within a test, feed() is
// called again and again with no stop between inputs.
class CardRoomsCorpusTest : public ::testing::Test {
 protected:
  void TearDown() override { cardroomsfuzz::stop(); }
};

TEST_F(CardRoomsCorpusTest, CorpusFilesRunWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(testsupport::sourceDir()) / "fuzz" / "corpus" / "card_rooms";
  // A missing folder fails here with a clear message, and the count at the end keeps an empty
  // folder from passing as a success.
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().filename().string());
    cardroomsfuzz::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST_F(CardRoomsCorpusTest, GeneratedStaysRunWithoutFault) {
  // The fixed seed makes the 40 inputs the same in every run, so a failure can be repeated.
  std::mt19937 random(1337);
  for (int run = 0; run < 40; ++run) {
    // random() % 200 gives 0 to 199, so an input has 2 to 201 bytes. Length and content come from
    // one generator: an extra draw changes all inputs after it.
    std::vector<uint8_t> bytes(2 + random() % 200);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    cardroomsfuzz::feed(bytes.data(), bytes.size());
  }
}

}  // namespace
