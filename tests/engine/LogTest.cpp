// The engine log: its levels and tags reach the Android log stand-in, and text from outside
// is passed through untouched, never read as a format.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/AndroidLog.h"

namespace {

using platform::LogPriority;

// One message as the sink received it, kept in strings of its own so that it can be inspected
// after the log call has returned.
struct Line {
  LogPriority priority;
  std::string tag;
  std::string text;
};

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures the fixture, so TearDown has to remove it before lines is destroyed.
    platform::setLogSink([this](LogPriority p, const std::string& tag, const std::string& text) {
      lines.push_back({p, tag, text});
    });
  }
  void TearDown() override { platform::resetLogSink(); }

  std::vector<Line> lines;
};

TEST_F(LogTest, EachLevelWritesItsPriorityUnderItsTag) {
  struct Case {
    engine::LogLevel level;
    LogPriority priority;
  };
  const Case cases[] = {{engine::LogLevel::Debug, LogPriority::Debug},
                        {engine::LogLevel::Info, LogPriority::Info},
                        {engine::LogLevel::Warn, LogPriority::Warn},
                        {engine::LogLevel::Error, LogPriority::Error}};
  for (const Case& c : cases) {
    // Clearing for each level keeps the message under test at index 0.
    lines.clear();
    engine::logv(c.level, "HttpClient", "code %d, %zu bytes", 500, static_cast<size_t>(12));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, c.priority);
    EXPECT_EQ(lines[0].tag, "HttpClient");
    EXPECT_EQ(lines[0].text, "code 500, 12 bytes");
  }
}

// A plain log() call names neither level nor tag and gets Debug and "engine". A null tag is
// replaced by "engine" too, but the level that was passed, Warn, is kept.
TEST_F(LogTest, PlainLogAndAMissingTagUseTheEngineTagAtDebug) {
  engine::log("frame %u", 7u);
  engine::logv(engine::LogLevel::Warn, nullptr, "no tag");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].priority, LogPriority::Debug);
  EXPECT_EQ(lines[0].tag, "engine");
  EXPECT_EQ(lines[0].text, "frame 7");
  EXPECT_EQ(lines[1].priority, LogPriority::Warn);
  EXPECT_EQ(lines[1].tag, "engine");
}

TEST_F(LogTest, OutsideTextPassedAsAnArgumentArrivesVerbatimAtAnyLength) {
  // Conversions in outside text must stay text: read as a format they would read the stack.
  const std::string hostile = "100% %s %n %x %% \xc4\x90\xc3\xa1nh b\xc3\xa0i";
  engine::log("%s", hostile.c_str());
  // Long enough to expose a fixed-size buffer: with its brackets, the full 70002 characters must
  // arrive.
  const std::string longText(70000, 'x');
  engine::logv(engine::LogLevel::Info, "t", "[%s]", longText.c_str());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, hostile);
  EXPECT_EQ(lines[1].text, "[" + longText + "]");
  // The "%d" comes in as an argument and is copied as text; the 3 goes to the format's own
  // conversion.
  EXPECT_EQ(engine::formatString("%s=%d", "%d", 3), "%d=3");
  // An empty result is valid output and must not be taken for a formatting failure.
  EXPECT_EQ(engine::formatString("%s", ""), "");
}

}  // namespace
