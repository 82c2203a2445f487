/*
 * Turns printf-style arguments into a std::string in one shared helper, then either returns it or
 * hands it to the Android log with a mapped priority and a tag.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/AndroidLog.h"

namespace engine {
namespace {

// One formatting pass: counting first would walk a logged payload twice.
std::string vformat(const char* format, va_list args) {
  char* line = nullptr;
  const int length = vasprintf(&line, format, args);
  if (length <= 0) {
    // An empty result still comes with an allocated buffer to free. After a failure (-1) the
    // pointer is undefined and must not be freed.
    if (length == 0) std::free(line);
    return std::string();
  }
  // Passing the length keeps a zero byte written by %c from cutting the text.
  std::string text(line, static_cast<size_t>(length));
  std::free(line);
  return text;
}

platform::LogPriority toPriority(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return platform::LogPriority::Debug;
    case LogLevel::Info:
      return platform::LogPriority::Info;
    case LogLevel::Warn:
      return platform::LogPriority::Warn;
    case LogLevel::Error:
      return platform::LogPriority::Error;
  }
  // Reached when the level holds a value outside the enumerators.
  return platform::LogPriority::Debug;
}

}  // namespace

void logv(LogLevel level, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  platform::androidLogWrite(toPriority(level), tag ? tag : "engine", text);
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  platform::androidLogWrite(platform::LogPriority::Debug, "engine", text);
}

std::string formatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  return text;
}

}  // namespace engine
