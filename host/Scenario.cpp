/*
 * Turns scenario JSON into a Scenario, and reads and writes whole files. parseScenario() checks
 * the top-level keys, then sorts the steps by shape: one with "on" becomes a reply, one with "at"
 * and "event" goes to readEvent(), and one with "at" alone goes to readInput(). The JSON readers
 * stop at the first problem and leave the reason in `error`, to which their callers add the place.
 */
#include "Scenario.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>

namespace host {
namespace {

// An hour of frames: far beyond any scripted road, and a typo such as 1e9 is caught
// instead of running for days.
constexpr double kMaxSeconds = 3600.0;

// A key the reader does not know is a typo ("durationn", "stepz"): it is named, never skipped.
bool onlyKnownKeys(const Json::Value& v, std::initializer_list<const char*> known, std::string& error) {
  // jsoncpp allows getMemberNames() only on an object or null, so the object check has to come
  // before each call of this function.
  for (const std::string& key : v.getMemberNames()) {
    if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; })) {
      error = "unknown key \"" + key + "\"";
      return false;
    }
  }
  return true;
}

// A time in seconds: a finite number from 0 to kMaxSeconds.
bool readSeconds(const Json::Value& v, const char* key, double& out, std::string& error) {
  // A missing key reads as null, which is not numeric, so it is refused like a wrong type.
  // isNumeric() also has to come first because asDouble() throws on a string.
  const Json::Value& value = v[key];
  if (!value.isNumeric() || !std::isfinite(value.asDouble()) || value.asDouble() < 0.0 ||
      value.asDouble() > kMaxSeconds) {
    error = std::string("\"") + key + "\" must be a number of seconds from 0 to " +
            std::to_string(static_cast<int>(kMaxSeconds));
    return false;
  }
  out = value.asDouble();
  return true;
}

bool readAt(const Json::Value& v, ScenarioEvent& out, std::string& error) {
  return readSeconds(v, "at", out.at, error);
}

// {"at": s, "type": {"field": ..., "text": ...}}, {"at": s, "tap": ...}, {"at": s, "drag": {"from": ...,
// "to": ...}} or {"at": s, "snapshot": ...}.
bool readInput(const Json::Value& v, ScenarioEvent& out, std::string& error) {
  if (!onlyKnownKeys(v, {"at", "type", "tap", "drag", "snapshot"}, error) || !readAt(v, out, error))
    return false;
  // The four bools add up as integers: {"at": 1} gives 0 and a step with both "tap" and "drag"
  // gives 2, and both are refused. The branches below can therefore test one key each.
  if (v.isMember("type") + v.isMember("tap") + v.isMember("drag") + v.isMember("snapshot") != 1) {
    error = "a timed step takes one of \"event\", \"type\", \"tap\", \"drag\" and \"snapshot\"";
    return false;
  }
  if (v.isMember("drag")) {
    const Json::Value& drag = v["drag"];
    // A missing "from" or "to" reads as null and fails isString(), so asString() runs on strings
    // only.
    if (!drag.isObject() || !drag["from"].isString() || !drag["to"].isString() ||
        drag["from"].asString().empty() || drag["to"].asString().empty()) {
      error = "\"drag\" needs the node it starts \"from\" and the node it ends on, \"to\"";
      return false;
    }
    if (!onlyKnownKeys(drag, {"from", "to"}, error)) {
      error = "\"drag\": " + error;
      return false;
    }
    out.kind = ScenarioEvent::Kind::DRAG;
    out.target = drag["from"].asString();
    out.dropTarget = drag["to"].asString();
    return true;
  }
  if (v.isMember("snapshot")) {
    if (!v["snapshot"].isString() || v["snapshot"].asString().empty()) {
      error = "\"snapshot\" must name the picture";
      return false;
    }
    out.kind = ScenarioEvent::Kind::SNAPSHOT;
    out.target = v["snapshot"].asString();
    return true;
  }
  if (v.isMember("tap")) {
    if (!v["tap"].isString() || v["tap"].asString().empty()) {
      error = "\"tap\" must name a node";
      return false;
    }
    out.kind = ScenarioEvent::Kind::TAP;
    out.target = v["tap"].asString();
    return true;
  }
  // The count above leaves "type" as the only possibility here.
  const Json::Value& type = v["type"];
  if (!type.isObject() || !type["field"].isString() || !type["text"].isString()) {
    error = "\"type\" needs a \"field\" and a \"text\"";
    return false;
  }
  if (!onlyKnownKeys(type, {"field", "text"}, error)) {
    error = "\"type\": " + error;
    return false;
  }
  out.kind = ScenarioEvent::Kind::TYPE;
  out.target = type["field"].asString();
  out.text = type["text"].asString();
  // Set even when the typed text is empty, which is accepted.
  out.hasText = true;
  return true;
}

// Serves timed steps and the events of a reply. `timeKey` is "at" for the first and "after" for
// the second; either value ends up in out.at, and the other key is refused as unknown.
bool readEvent(const Json::Value& v, const char* timeKey, ScenarioEvent& out, std::string& error) {
  if (!v.isObject()) {
    error = "an event must be an object";
    return false;
  }
  if (!onlyKnownKeys(v, {"event", "text", "json", "pack", timeKey}, error)) return false;
  if (!v["event"].isInt()) {
    error = "\"event\" must be a whole number";
    return false;
  }
  out.id = v["event"].asInt();
  if (v.isMember("text")) {
    if (!v["text"].isString()) {
      error = "\"text\" must be a string";
      return false;
    }
    out.hasText = true;
    out.text = v["text"].asString();
  }
  if (v.isMember("json")) {
    // `hasText` can only have been set by the "text" branch above, so it shows that both keys are
    // present.
    if (out.hasText) {
      error = "an event takes \"text\" or \"json\", not both";
      return false;
    }
    // An empty indentation writes the value on one line without padding, so {"a": 1} is passed on
    // as {"a":1}.
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    out.hasText = true;
    out.text = Json::writeString(writer, v["json"]);
  }
  if (v.isMember("pack")) {
    if (!v["pack"].isBool()) {
      error = "\"pack\" must be true or false";
      return false;
    }
    out.pack = v["pack"].asBool();
  }
  // Without a time key out.at keeps its default of 0, so a reply's event with no "after" has no
  // delay. Timed steps get here only when they have "at".
  return !v.isMember(timeKey) || readSeconds(v, timeKey, out.at, error);
}

}  // namespace

bool parseScenario(const std::string& json, Scenario& out, std::string& error) {
  Json::CharReaderBuilder builder;
  // Comments in the file are still accepted but not kept. Kept ones would be attached to the
  // values and written out again in the text readEvent() makes from "json".
  builder["collectComments"] = false;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string parseErrors;
  if (!reader->parse(json.data(), json.data() + json.size(), &root, &parseErrors)) {
    error = "not JSON: " + parseErrors;
    return false;
  }
  if (!root.isObject()) {
    error = "a scenario must be a JSON object";
    return false;
  }
  if (!onlyKnownKeys(root, {"name", "frame", "duration", "steps", "http", "expect"}, error)) return false;
  // Filled in place of `out`, so that a failure further down leaves the caller's scenario as it
  // was.
  Scenario s;
  if (root.isMember("name")) {
    if (!root["name"].isString()) {
      error = "\"name\" must be a string";
      return false;
    }
    s.name = root["name"].asString();
  }
  if (root.isMember("frame")) {
    const Json::Value& f = root["frame"];
    // The array and its size are checked before the elements are read. Each side must be above 0
    // and at most 10000.
    if (!f.isArray() || f.size() != 2 || !f[0].isNumeric() || !f[1].isNumeric() || f[0].asDouble() <= 0 ||
        f[1].asDouble() <= 0 || f[0].asDouble() > 10000 || f[1].asDouble() > 10000) {
      error = "\"frame\" must be [width, height] in pixels";
      return false;
    }
    s.frameWidth = f[0].asFloat();
    s.frameHeight = f[1].asFloat();
  }
  if (root.isMember("duration") && !readSeconds(root, "duration", s.duration, error)) return false;
  if (root.isMember("http")) {
    const Json::Value& http = root["http"];
    if (!http.isObject()) {
      error = "\"http\" must map \"METHOD /path\" to a fixture file";
      return false;
    }
    for (const std::string& route : http.getMemberNames()) {
      // Only the space is checked: "GET /login" passes and "/login" is refused.
      if (!http[route].isString() || route.find(' ') == std::string::npos) {
        error = "\"http\": \"" + route + "\" must be \"METHOD /path\" naming a fixture file";
        return false;
      }
      s.http[route] = http[route].asString();
    }
  }
  if (root.isMember("expect")) {
    const Json::Value& expect = root["expect"];
    if (!expect.isObject() || (expect.isMember("screen") && !expect["screen"].isString()) ||
        (expect.isMember("texts") && !expect["texts"].isArray())) {
      error = "\"expect\" takes a \"screen\" name and a list of \"texts\"";
      return false;
    }
    if (!onlyKnownKeys(expect, {"screen", "texts"}, error)) {
      error = "\"expect\": " + error;
      return false;
    }
    // Both keys are optional. A missing "screen" reads as null and gives an empty string, and a
    // missing "texts" gives a loop with no rounds.
    s.expectScreen = expect["screen"].asString();
    for (const Json::Value& text : expect["texts"]) {
      if (!text.isString()) {
        error = "\"expect\": every text must be a string";
        return false;
      }
      s.expectTexts.push_back(text.asString());
    }
  }
  const Json::Value& steps = root["steps"];
  // A missing "steps" reads as null with size 0, so a scenario without steps is valid.
  if (!steps.isNull() && !steps.isArray()) {
    error = "\"steps\" must be a list";
    return false;
  }
  for (Json::ArrayIndex i = 0; i < steps.size(); ++i) {
    const Json::Value& step = steps[i];
    // Counted from 1 for the reader of the message. With the prefixes of the callers a message
    // reads: a.json: step 2: "drag": unknown key "speed".
    std::string where = "step " + std::to_string(i + 1) + ": ";
    if (step.isObject() && step.isMember("on")) {
      if (!onlyKnownKeys(step, {"on", "events"}, error)) {
        error = where + error;
        return false;
      }
      if (!step["on"].isString() || !step["events"].isArray()) {
        error = where + "\"on\" needs a command name and an \"events\" list";
        return false;
      }
      ScenarioReply reply;
      reply.command = step["on"].asString();
      // A reply's events stay in file order; only the timed events are sorted by time.
      for (const Json::Value& e : step["events"]) {
        ScenarioEvent event;
        if (!readEvent(e, "after", event, error)) {
          error = where + error;
          return false;
        }
        reply.events.push_back(event);
      }
      s.replies.push_back(reply);
      continue;
    }
    ScenarioEvent event;
    // A step with both "event" and an input key such as "tap" does not come in here; readEvent()
    // refuses it below, naming "tap" as unknown.
    if (step.isObject() && step.isMember("at") && !step.isMember("event")) {
      if (!readInput(step, event, error)) {
        error = where + error;
        return false;
      }
      s.timedEvents.push_back(event);
      continue;
    }
    if (!step.isObject() || !step.isMember("at")) {
      error = where + "needs \"at\" (a timed event) or \"on\" (a reply to a command)";
      return false;
    }
    if (!readEvent(step, "at", event, error)) {
      error = where + error;
      return false;
    }
    s.timedEvents.push_back(event);
  }
  // The sort must be stable: a "type" and a "tap" both at 1.0 have to run in the order the file
  // gives them.
  std::stable_sort(s.timedEvents.begin(), s.timedEvents.end(),
                   [](const ScenarioEvent& a, const ScenarioEvent& b) { return a.at < b.at; });
  out = std::move(s);
  return true;
}

// Binary mode keeps the bytes as they are on disk. An empty file succeeds with an empty string,
// while one that cannot be opened returns false and leaves `out` alone.
bool readWholeFile(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream text;
  text << file.rdbuf();
  out = text.str();
  return true;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Small writes stay in the stream's buffer, so without flush() a full disk would show only in
  // the destructor, after true had been returned.
  return file && file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

bool loadScenarioFile(const std::string& path, Scenario& out, std::string& error) {
  std::string text;
  if (!readWholeFile(path, text)) {
    error = "cannot read " + path;
    return false;
  }
  if (!parseScenario(text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace host
