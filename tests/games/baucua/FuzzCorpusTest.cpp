// Replays the Bầu Cua record fuzzer's corpus (seeds and the inputs it once crashed on) and a
// few hostile shapes through every reader, in the normal test run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../fuzz/BauCuaRecordsFeed.h"
#include "platform/AndroidLog.h"
#include "support/FuzzCorpus.h"

namespace {

// The readers' results are not compared with anything: a test passes when each input is read to
// the end without a crash.
class BauCuaFuzzCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Swallows the log, since broken input may be reported many times over. The sink is global, so
    // TearDown puts the usual one back.
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
    GameBaseLayer::resetLoginStateForTesting();
  }
  void TearDown() override {
    GameBaseLayer::resetLoginStateForTesting();
    platform::resetLogSink();
  }

  static void feedEverySelector(const std::string& text) {
    for (int selector = 0; selector < baucuafuzz::kSelectors; ++selector) {
      // The first byte picks the reader and the rest is its text. Building the string with an
      // explicit length keeps selector 0, a zero byte, as part of the input.
      std::string input(1, static_cast<char>(selector));
      input += text;
      baucuafuzz::feed(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
  }
};

TEST_F(BauCuaFuzzCorpusTest, CorpusFilesReadWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("baucua_records");
  // Without this an empty or misplaced corpus would let the test pass with nothing read.
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    const std::string& bytes = file.bytes;
    baucuafuzz::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Drops the file's own selector byte and gives the remaining text to every reader, so an input
    // found with one is tried on all.
    if (bytes.size() > 1) feedEverySelector(bytes.substr(1));
  }
}

TEST_F(BauCuaFuzzCorpusTest, HostileShapes) {
  const char* const shapes[] = {
      "",
      "null",
      "[]",
      "5",
      "\"text\"",
      R"({"listRoomInfos": [null, 1, "x", [], {"roomConfig": 5}, {"roomConfig": {"listPriceItems": [null, 3]}}]})",
      R"({"gameResults": [1e400, -1e400, 4294967296], "gameHistory": [true, null]})",
      R"({"listBettingInfos": [{"listPorts": [{"port": -9, "bettingPrices": [{"price": 2147483648}]}]}]})",
      R"({"maxBetOnAnItem": -2147483649, "zuboMoney": 1.8446744073709552e19})",
      R"({"playerId": -1, "curZubo": 18446744073709551615})",
  };
  for (const char* shape : shapes) feedEverySelector(shape);
  // Arrays nested 2000 deep try the parser's handling of depth.
  feedEverySelector(std::string(2000, '[') + std::string(2000, ']'));
}

}  // namespace
