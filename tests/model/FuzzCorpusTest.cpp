// Replays the record fuzzer's corpus (seeds and the inputs it once crashed on) and a few
// hostile shapes through every reader, in the normal test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "../../fuzz/ModelRecordsFeed.h"
#include "platform/AndroidLog.h"
#include "support/FuzzCorpus.h"

namespace {

// Drops all log output while a test runs and puts the usual sink back afterwards. The tests here
// check no values from the readers: an input passes when feed returns without a crash or an
// escaping exception.
class FuzzCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  }
  void TearDown() override { platform::resetLogSink(); }

  // Puts each selector from 0 to kSelectors - 1 in front of the text as a single byte, the layout
  // that feed takes, so one text is tried under all of them.
  static void feedEverySelector(const std::string& text) {
    for (int selector = 0; selector < modelfuzz::kSelectors; ++selector) {
      std::string input(1, static_cast<char>(selector));
      input += text;
      modelfuzz::feed(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
  }
};

TEST_F(FuzzCorpusTest, CorpusFilesReadWithoutFault) {
  const std::vector<testsupport::CorpusFile> corpus = testsupport::fuzzCorpus("model_records");
  // With no corpus files the loop below would run zero times and the test would pass without
  // having replayed anything.
  ASSERT_FALSE(corpus.empty());
  for (const testsupport::CorpusFile& file : corpus) {
    const std::string& bytes = file.bytes;
    modelfuzz::feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The first byte of a corpus file is its selector, so it is cut off and the rest is replayed
    // under each one. A file of one byte or none has no text left to replay.
    if (bytes.size() > 1) feedEverySelector(bytes.substr(1));
  }
}

TEST_F(FuzzCorpusTest, HostileShapes) {
  // The brackets are balanced, so the nesting of 2000 levels is the only unusual thing about this
  // text.
  const std::string deep = std::string(2000, '[') + std::string(2000, ']');
  // Several numbers sit at or past the edge of a type: 18446744073709551615 is the largest
  // uint64_t, 4294967296 is one more than 32 bits can hold, and 1e400 is beyond a double.
  const char* const shapes[] = {
      "",
      "null",
      "[]",
      "5",
      "\"text\"",
      "true",
      "{\"a\": 1e400}",
      "{\"id\": -1e400, \"state\": 1e400}",
      R"({"listPlayers": [null, 1, "x", [], {"userInfo": 5}]})",
      R"({"listGames": [{"basicTab": [], "vipTab": "x"}], "gameType": null, "basicRoomStates": {}})",
      R"({"servers": [{"status": 3}, {"status": null}, {"status": ["Good"]}], "scheduleTime": -1})",
      R"({"data": {"isMaintain": 1.5, "message": 7, "download": null}, "error": 4294967296})",
      R"({"lastLogin": "99999999999999999999999"})",
      R"({"lastLogin": 18446744073709551615})",
      R"({"playerId": -1, "totalChip": 1.8446744073709552e19})",
      R"({"requireMoney": 1e19})",
  };
  for (const char* shape : shapes) feedEverySelector(shape);
  feedEverySelector(deep);
}

}  // namespace
