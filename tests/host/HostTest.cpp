// The headless host: scenario files, event delivery on the virtual clock, the trace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Host.h"
#include "Scenario.h"
#include "engine/Director.h"
#include "support/EngineHarness.h"
#include "support/SourceDir.h"

namespace {

using host::Host;
using host::HostOptions;
using host::Scenario;
using testing::HasSubstr;

using testsupport::sourceDir;

class HostTest : public testing::Test {
 protected:
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

TEST_F(HostTest, ScenarioRunsItsDurationOfAnEmptySceneAndEnds) {
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(R"({"name": "default", "frame": [1280, 720], "duration": 2.0})", scenario, error))
      << error;
  Host h(scenario, HostOptions());
  EXPECT_EQ(h.run(), 0);
  EXPECT_THAT(h.traceText(), HasSubstr("[  0.000] scenario \"default\": frame 1280x720, 2 s\n"));
  EXPECT_THAT(h.traceText(), HasSubstr("[  0.000] scene entered: Scene\n"));
  EXPECT_THAT(h.trace().back(), HasSubstr("end: 120 frames, running scene Scene, 0 events not delivered"));
}

TEST_F(HostTest, TimedEventsAndRepliesReachTheHookOnTheirFrames) {
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(R"({"duration": 1,
      "steps": [{"at": 0.5, "event": 60, "text": "{}"},
                {"at": 0.1, "event": 5},
                {"on": "zone.ping", "events": [{"event": 7, "after": 0.25, "text": "pong"}]}]})",
                                  scenario, error))
      << error;
  Host h(scenario, HostOptions());
  std::vector<std::pair<double, int>> seen;
  h.setGameEventHook([&](int id, const std::string* text) {
    seen.emplace_back(engine::Director::getInstance()->getTotalTime(), id);
    if (id == 5) {
      EXPECT_EQ(text, nullptr);
      h.onCommand("zone.ping", "12");
    }
    if (id == 7) {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(*text, "pong");
    }
  });
  ASSERT_EQ(h.run(), 0);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].second, 5);
  EXPECT_NEAR(seen[0].first, 0.1, 1e-4);
  EXPECT_EQ(seen[1].second, 7);
  EXPECT_NEAR(seen[1].first, 0.35, 1e-4);
  EXPECT_EQ(seen[2].second, 60);
  EXPECT_NEAR(seen[2].first, 0.5, 1e-4);
  EXPECT_THAT(h.traceText(), HasSubstr("command zone.ping (2 bytes of parameters)"));
  EXPECT_THAT(h.traceText(), HasSubstr("event 60 delivered (2 bytes of text)"));
}

struct BadScenario {
  const char* json;
  const char* error;
};

class BadScenarioTest : public testing::TestWithParam<BadScenario> {};

TEST_P(BadScenarioTest, IsRefusedWithAClearError) {
  Scenario scenario;
  scenario.name = "untouched";
  std::string error;
  EXPECT_FALSE(host::parseScenario(GetParam().json, scenario, error));
  EXPECT_THAT(error, HasSubstr(GetParam().error));
  EXPECT_EQ(scenario.name, "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenarioTest,
    testing::Values(BadScenario{"{", "not JSON"}, BadScenario{"[]", "must be a JSON object"},
                    BadScenario{R"({"duration": -1})", "\"duration\""},
                    BadScenario{R"({"frame": [1280]})", "\"frame\""},
                    BadScenario{R"({"steps": {}})", "\"steps\" must be a list"},
                    BadScenario{R"({"steps": [{"event": 1}]})", "step 1: needs \"at\""},
                    BadScenario{R"({"steps": [{"at": 1, "event": "x"}]})", "step 1: \"event\""},
                    BadScenario{R"({"steps": [{"at": 1, "event": 1, "text": 5}]})", "\"text\" must be a string"},
                    BadScenario{R"({"steps": [{"on": "a"}]})", "\"events\" list"},
                    BadScenario{R"({"steps": [{"at": 1, "snapshot": 5}]})", "\"snapshot\" must name"},
                    BadScenario{R"({"steps": [{"on": "a", "events": [{"event": 1, "after": -2}]}]})",
                                "\"after\""}));

TEST(ScenarioFileTest, MissingFileIsAnError) {
  Scenario scenario;
  std::string error;
  EXPECT_FALSE(host::loadScenarioFile(sourceDir() + "/host/scenarios/none.json", scenario, error));
  EXPECT_THAT(error, HasSubstr("cannot read"));
}

}  // namespace
