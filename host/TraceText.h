#pragma once
// What the trace shows of the events and commands of a run: enough to follow a game without
// the debug log, and never a password, token or one-time code.
#include <string>

namespace host {

// The game event's name ("INIT_INFO" for 57), or "" for a number the library does not know.
std::string eventName(int id);

// The value of every object key that names a secret (password, token, one-time code) is
// replaced by "***", at any depth. False, `out` untouched, when `text` is not a JSON object
// or list.
bool redactSecrets(const std::string& text, std::string& out);

// A short, safe, one-line preview of a text: JSON with its secrets redacted, control bytes
// escaped, cut after about maxBytes at a character boundary with the whole size said.
std::string textPreview(const std::string& text, size_t maxBytes = 120);

// A command line of the trace: the name and its JSON parameters, redacted and cut; a plain
// number as it is; other parameters (a Java call's plain arguments, which may hold a log-in)
// only by size, except those of the calls that name a screen or an analytics event.
std::string commandLine(const std::string& command, const std::string& parameters);

}  // namespace host
