#include "Scenario.h"

#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace host {
namespace {

bool readAt(const Json::Value& v, ScenarioEvent& out, std::string& error) {
  if (!v["at"].isNumeric() || v["at"].asDouble() < 0.0) {
    error = "\"at\" must be a number of seconds, not negative";
    return false;
  }
  out.at = v["at"].asDouble();
  return true;
}

// {"at": s, "type": {"field": ..., "text": ...}}, {"at": s, "tap": ...} or {"at": s, "snapshot": ...}.
bool readInput(const Json::Value& v, ScenarioEvent& out, std::string& error) {
  if (!readAt(v, out, error)) return false;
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
  const Json::Value& type = v["type"];
  if (!type.isObject() || !type["field"].isString() || !type["text"].isString()) {
    error = "\"type\" needs a \"field\" and a \"text\"";
    return false;
  }
  out.kind = ScenarioEvent::Kind::TYPE;
  out.target = type["field"].asString();
  out.text = type["text"].asString();
  out.hasText = true;
  return true;
}

bool readEvent(const Json::Value& v, const char* timeKey, ScenarioEvent& out, std::string& error) {
  if (!v.isObject()) {
    error = "an event must be an object";
    return false;
  }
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
    if (out.hasText) {
      error = "an event takes \"text\" or \"json\", not both";
      return false;
    }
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
  if (v.isMember(timeKey)) {
    if (!v[timeKey].isNumeric() || v[timeKey].asDouble() < 0.0) {
      error = std::string("\"") + timeKey + "\" must be a number of seconds, not negative";
      return false;
    }
    out.at = v[timeKey].asDouble();
  }
  return true;
}

}  // namespace

bool parseScenario(const std::string& json, Scenario& out, std::string& error) {
  Json::CharReaderBuilder builder;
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
    if (!f.isArray() || f.size() != 2 || !f[0].isNumeric() || !f[1].isNumeric() || f[0].asDouble() <= 0 ||
        f[1].asDouble() <= 0) {
      error = "\"frame\" must be [width, height] in pixels";
      return false;
    }
    s.frameWidth = f[0].asFloat();
    s.frameHeight = f[1].asFloat();
  }
  if (root.isMember("duration")) {
    if (!root["duration"].isNumeric() || root["duration"].asDouble() < 0.0) {
      error = "\"duration\" must be a number of seconds, not negative";
      return false;
    }
    s.duration = root["duration"].asDouble();
  }
  if (root.isMember("http")) {
    const Json::Value& http = root["http"];
    if (!http.isObject()) {
      error = "\"http\" must map \"METHOD /path\" to a fixture file";
      return false;
    }
    for (const std::string& route : http.getMemberNames()) {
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
  if (!steps.isNull() && !steps.isArray()) {
    error = "\"steps\" must be a list";
    return false;
  }
  for (Json::ArrayIndex i = 0; i < steps.size(); ++i) {
    const Json::Value& step = steps[i];
    std::string where = "step " + std::to_string(i + 1) + ": ";
    if (step.isObject() && step.isMember("on")) {
      if (!step["on"].isString() || !step["events"].isArray()) {
        error = where + "\"on\" needs a command name and an \"events\" list";
        return false;
      }
      ScenarioReply reply;
      reply.command = step["on"].asString();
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
    if (step.isObject() && step.isMember("at") && (step.isMember("type") || step.isMember("tap") || step.isMember("snapshot"))) {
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
  std::stable_sort(s.timedEvents.begin(), s.timedEvents.end(),
                   [](const ScenarioEvent& a, const ScenarioEvent& b) { return a.at < b.at; });
  out = std::move(s);
  return true;
}

bool readWholeFile(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream text;
  text << file.rdbuf();
  out = text.str();
  return true;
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
