#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/AndroidLog.h"

namespace engine {
namespace {

std::string vformat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(needed));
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
