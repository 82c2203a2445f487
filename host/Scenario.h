#pragma once
// A host scenario: what the app's Java part would hand the library, as a JSON file. The
// format, with every key, is described in host/README.md. A key the reader does not know is
// refused with its name (a typo is never skipped), and every time is a finite number of
// seconds from 0 to an hour.
#include <map>
#include <string>
#include <vector>

namespace host {

struct ScenarioEvent {
  enum class Kind { EVENT, TYPE, TAP, DRAG, SNAPSHOT };
  Kind kind = Kind::EVENT;
  int id = 0;
  bool hasText = false;
  std::string text;  // the event's text, or the text typed
  bool pack = false;
  std::string target;      // the field typed into, the node tapped or dragged, or the snapshot's label
  std::string dropTarget;  // the node a drag ends on
  double at = 0.0;         // for timed steps: when; for replies: the delay after the command
};

struct ScenarioReply {
  std::string command;
  std::vector<ScenarioEvent> events;
};

struct Scenario {
  std::string name;
  float frameWidth = 1280.f;
  float frameHeight = 720.f;
  double duration = 2.0;
  std::vector<ScenarioEvent> timedEvents;  // sorted by time, equal times in file order
  std::vector<ScenarioReply> replies;
  // "METHOD /path" -> fixture file name.
  std::map<std::string, std::string> http;
  std::string expectScreen;
  std::vector<std::string> expectTexts;
};

// Parses scenario JSON. On failure returns false and sets `error`; `out` is left untouched.
bool parseScenario(const std::string& json, Scenario& out, std::string& error);
bool loadScenarioFile(const std::string& path, Scenario& out, std::string& error);

// The bytes of a file of the host's own (scenarios, fixtures, the asset catalogue).
bool readWholeFile(const std::string& path, std::string& out);
// Writes (replaces) a file; false when it cannot be written whole.
bool writeWholeFile(const std::string& path, const std::string& bytes);

}  // namespace host
