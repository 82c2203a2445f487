#pragma once
// The engine log: printf-style, with a level and a tag, written to the Android log.
// Outside text is always passed as an argument ("%s"), never as the format.
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

void logv(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The common case: a debug line under the engine's default tag.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Builds a std::string the printf way.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
