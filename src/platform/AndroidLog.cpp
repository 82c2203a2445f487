/*
 * Passes each log line to one replaceable sink, which is stderr until another is set.
 */
#include "platform/AndroidLog.h"

#include <cstdio>

namespace platform {
namespace {

char priorityLetter(LogPriority p) {
  switch (p) {
    case LogPriority::Verbose:
      return 'V';
    case LogPriority::Debug:
      return 'D';
    case LogPriority::Info:
      return 'I';
    case LogPriority::Warn:
      return 'W';
    case LogPriority::Error:
      return 'E';
  }
  return '?';
}

void writeToStderr(LogPriority p, const std::string& tag, const std::string& text) {
  std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(p), tag.c_str(), text.c_str());
}

LogSink& sink() {
  // Built on first use, so logging during the static initialisation of another source file already
  // finds a working sink.
  static LogSink s = writeToStderr;
  return s;
}

}  // namespace

void androidLogWrite(LogPriority priority, const std::string& tag, const std::string& text) {
  sink()(priority, tag, text);
}

void setLogSink(LogSink s) {
  // Calling an empty std::function throws, so an empty sink selects stderr.
  sink() = s ? std::move(s) : LogSink(writeToStderr);
}
void resetLogSink() {
  sink() = writeToStderr;
}

}  // namespace platform
