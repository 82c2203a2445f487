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
// command was sent (default 0: the next frame). In place of "text", "json" gives the text
// as a JSON value, written compactly. "pack": true sends the text as the server
// packs its large payloads (zlib, then Base64), so scenarios keep plain JSON.
//
// The player's input, timed like events:
//     {"at": 2.0, "type": {"field": "Tên đăng nhập", "text": "demo01"}}
//     {"at": 2.5, "tap": "Đăng nhập"}
// A field or a tap target is found on the screen shown, depth first in drawing order, by
// node name, by an edit box's placeholder or by a label's text; hidden nodes are skipped.
// Typing sets the box's text and presses its return key; a tap touches the node's centre
// in one frame and lifts in the next.
//     {"at": 10.0, "snapshot": "deal"}
// writes an SVG snapshot of the screen at that time (with --snapshots).
//
// The API server, served by the host on 127.0.0.1:9000 while the scenario runs:
//     "http": {"GET /game/bootstrap": "bootstrap.json", "POST /auth/login": "login.json"}
// Each reply is a fixture file of host/fixtures/.
//
// Where the run must end (the host's exit code is 1 otherwise):
//     "expect": {"screen": "LobbyScene", "texts": ["TIẾN LÊN MIỀN NAM"]}
#include <map>
#include <string>
#include <vector>

namespace host {

struct ScenarioEvent {
  enum class Kind { EVENT, TYPE, TAP, SNAPSHOT };
  Kind kind = Kind::EVENT;
  int id = 0;
  bool hasText = false;
  std::string text;  // the event's text, or the text typed
  bool pack = false;
  std::string target;  // the field typed into, the node tapped or the snapshot's label
  double at = 0.0;     // for timed steps: when; for replies: the delay after the command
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
