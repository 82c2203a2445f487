#pragma once
// A host scenario: what the app's Java part would hand the library, as a JSON file.
//
// {
//   "name": "default",
//   "frame": [1280, 720],          optional, pixels (default 1280 x 720)
//   "duration": 2.0,               seconds of frames to run (default 2)
//   "steps": [
//     {"at": 0.5, "event": 60, "text": "{...}"},           a game event at a time
//     {"on": "zone.getShoppingInfo",                      events answering a command
//      "events": [{"event": 61, "text": "...", "after": 0.1}]}
//   ]
// }
// "text" is optional (an event without text); "after" is the delay in seconds after the
// command was sent (default 0: the next frame).
#include <string>
#include <vector>

namespace host {

struct ScenarioEvent {
  int id = 0;
  bool hasText = false;
  std::string text;
  double at = 0.0;  // for timed steps: when; for replies: the delay after the command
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
};

// Parses scenario JSON. On failure returns false and sets `error`; `out` is left untouched.
bool parseScenario(const std::string& json, Scenario& out, std::string& error);
bool loadScenarioFile(const std::string& path, Scenario& out, std::string& error);

}  // namespace host
