// The Android log stand-in: lines go to the installed sink with their priority and tag, or
// to stderr as "P/tag: text" when none is installed.
#include <gtest/gtest.h>

#include <string>

#include "platform/AndroidLog.h"

namespace {

using platform::LogPriority;

TEST(AndroidLog, InstalledSinkGetsPriorityTagAndTextUntilReset) {
  LogPriority priority = LogPriority::Verbose;
  std::string tag, text;
  int lines = 0;
  platform::setLogSink([&](LogPriority p, const std::string& t, const std::string& x) {
    priority = p;
    tag = t;
    text = x;
    ++lines;
  });
  // The text carries percent signs and has to arrive unchanged, so the writer must treat it as
  // plain data and not as a printf format.
  platform::androidLogWrite(LogPriority::Error, "JniBridge", "100% %s");
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(priority, LogPriority::Error);
  EXPECT_EQ(tag, "JniBridge");
  EXPECT_EQ(text, "100% %s");

  // The sink holds references to this test's locals, so it must be gone before they leave scope.
  // The count that stays at 1 below shows that the second line went round the old sink.
  platform::resetLogSink();
  testing::internal::CaptureStderr();
  platform::androidLogWrite(LogPriority::Info, "engine", "after reset");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "I/engine: after reset\n");
  EXPECT_EQ(lines, 1);
}

TEST(AndroidLog, StderrLinesCarryThePriorityLetterAndAnEmptySinkMeansStderr) {
  // A null sink selects stderr, just as a reset does.
  platform::setLogSink(nullptr);
  testing::internal::CaptureStderr();
  platform::androidLogWrite(LogPriority::Verbose, "a", "v");
  platform::androidLogWrite(LogPriority::Debug, "b", "d");
  platform::androidLogWrite(LogPriority::Warn, "c", "w %d");
  // An empty text still gives a whole line, with prefix and newline.
  platform::androidLogWrite(LogPriority::Error, "d", "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "V/a: v\nD/b: d\nW/c: w %d\nE/d: \n");
  platform::resetLogSink();
}

}  // namespace
