#pragma once
// Stand-in for the Android system log: every engine log line ends here.
#include <functional>
#include <string>

namespace platform {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// Writes one line with a tag and a priority. The text is never a format.
void androidLogWrite(LogPriority priority, const std::string& tag, const std::string& text);

// Where the lines go: stderr by default; tests and the host install their own sink.
using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& text)>;
void setLogSink(LogSink sink);
void resetLogSink();

}  // namespace platform
