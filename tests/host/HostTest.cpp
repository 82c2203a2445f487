// The headless host: scenario files, event delivery on the virtual clock, the trace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Host.h"
#include "Scenario.h"
#include "engine/Clock.h"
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
  // Runs even when an ASSERT has cut the test body short, and after the body's own Host is
  // destroyed. The Director is a singleton, so what one test leaves in it would otherwise reach
  // the next.
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

TEST_F(HostTest, ScenarioRunsItsDurationOfAnEmptySceneAndEnds) {
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(
      host::parseScenario(R"({"name": "default", "frame": [1280, 720], "duration": 2.0})", scenario, error))
      << error;
  Host h(scenario, HostOptions());
  EXPECT_EQ(h.run(), 0);
  EXPECT_THAT(h.traceText(), HasSubstr("[  0.000] scenario \"default\": frame 1280x720, 2 s\n"));
  EXPECT_THAT(h.traceText(), HasSubstr("[  0.000] scene entered: Scene\n"));
  // Two seconds in 120 frames is 60 frames a second of virtual time.
  EXPECT_THAT(h.trace().back(), HasSubstr("end: 120 frames on screen Scene, 0 events not delivered"));
}

// The steps are listed out of time order on purpose: event 5 at 0.1 s must come before event 60 at
// 0.5 s. The hook answers event 5 with the command zone.ping, which releases event 7 a further
// 0.25 s later, at 0.35 s, so the expected order is 5, 7, 60.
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
  // A step without "text" arrives as a null pointer, not as an empty string, so a hook has to test
  // it before reading.
  h.setGameEventHook([&](int id, const std::string* text) {
    seen.emplace_back(engine::Director::getInstance()->getTotalTime(), id);
    if (id == 5) {
      EXPECT_EQ(text, nullptr);
      // Stands in for the game sending a command. It is called from inside event delivery, so the
      // host must accept a command, and queue its replies, while it is still handing out an event.
      h.onCommand("zone.ping", "12");
    }
    if (id == 7) {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(*text, "pong");
    }
  });
  ASSERT_EQ(h.run(), 0);
  // Stops here on a wrong count, since the lines below index three entries.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].second, 5);
  EXPECT_NEAR(seen[0].first, 0.1, 1e-4);
  EXPECT_EQ(seen[1].second, 7);
  // At 60 frames a second the three times fall on whole frames: 0.1 s is frame 6, 0.35 s frame 21
  // and 0.5 s frame 30. The tolerance only absorbs the rounding of summed frame times.
  EXPECT_NEAR(seen[1].first, 0.35, 1e-4);
  EXPECT_EQ(seen[2].second, 60);
  EXPECT_NEAR(seen[2].first, 0.5, 1e-4);
  // Events by number, name and text; commands with their parameters.
  EXPECT_THAT(h.traceText(), HasSubstr("event 5 CONNECTION_LOST (no text)\n"));
  EXPECT_THAT(h.traceText(), HasSubstr("command zone.ping 12\n"));
  EXPECT_THAT(h.traceText(), HasSubstr("event 7: pong\n"));
  EXPECT_THAT(h.traceText(), HasSubstr("event 60 ROOM_STATES: {}\n"));
}

// What screens count down or date follows the scenario's seconds, not the machine's.
TEST_F(HostTest, TheWallClockFollowsTheScenarioFromTheSecondItStarts) {
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(R"({"duration": 4,
      "steps": [{"at": 0.5, "event": 60, "text": "{}"}, {"at": 3.5, "event": 60, "text": "{}"}]})",
                                  scenario, error))
      << error;
  // Fixes the starting second before the run, so the values expected below don't depend on the
  // machine's date.
  engine::WallClock::setNowForTesting(1000);
  Host h(scenario, HostOptions());
  std::vector<int64_t> seen;
  h.setGameEventHook([&](int, const std::string*) { seen.push_back(engine::WallClock::nowSeconds()); });
  ASSERT_EQ(h.run(), 0);
  // The clock reports whole seconds: 0.5 s in, 1000.5 reads as 1000, and 3.5 s in, 1003.5 reads as
  // 1003. Events on the half second stay well clear of the point where the value changes.
  EXPECT_EQ(seen, (std::vector<int64_t>{1000, 1003}));
}

// One refused scenario: the JSON text, and a fragment that its error message must contain. The
// fragment need not be the whole message.
struct BadScenario {
  const char* json;
  const char* error;
};

class BadScenarioTest : public testing::TestWithParam<BadScenario> {};

// The name set beforehand shows that a refused scenario leaves the caller's object as it was, even
// where the JSON is well formed and only a later step is wrong.
TEST_P(BadScenarioTest, IsRefusedWithAClearError) {
  Scenario scenario;
  scenario.name = "untouched";
  std::string error;
  EXPECT_FALSE(host::parseScenario(GetParam().json, scenario, error));
  EXPECT_THAT(error, HasSubstr(GetParam().error));
  EXPECT_EQ(scenario.name, "untouched");
}

// Messages count steps from 1, so the misspelt key in the second step is reported as "step 2".
// Allowed keys depend on the kind of step: "text" goes with "event" but is unknown beside "tap". A
// number too large for a double, such as 1e999, is refused as not a number instead of becoming
// infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenarioTest,
    testing::Values(
        BadScenario{"{", "not JSON"}, BadScenario{"[]", "must be a JSON object"},
        BadScenario{R"({"duration": -1})", "\"duration\""}, BadScenario{R"({"frame": [1280]})", "\"frame\""},
        BadScenario{R"({"frame": [20000, 720]})", "\"frame\""},
        BadScenario{R"({"steps": {}})", "\"steps\" must be a list"},
        BadScenario{R"({"steps": [{"event": 1}]})", "step 1: needs \"at\""},
        BadScenario{R"({"steps": [{"at": 1, "event": "x"}]})", "step 1: \"event\""},
        BadScenario{R"({"steps": [{"at": 1, "event": 1, "text": 5}]})", "\"text\" must be a string"},
        BadScenario{R"({"steps": [{"on": "a"}]})", "\"events\" list"},
        BadScenario{R"({"steps": [{"at": 1, "snapshot": 5}]})", "\"snapshot\" must name"},
        BadScenario{R"({"steps": [{"on": "a", "events": [{"event": 1, "after": -2}]}]})", "\"after\""},
        // A misspelt key or step type is named, never skipped.
        BadScenario{R"({"durationn": 5})", "unknown key \"durationn\""},
        BadScenario{R"({"steps": [{"at": 1, "event": 2}, {"at": 1, "stepz": 1}]})",
                    "step 2: unknown key \"stepz\""},
        BadScenario{R"({"steps": [{"at": 1, "tap": "x", "text": "y"}]})", "step 1: unknown key \"text\""},
        BadScenario{R"({"steps": [{"on": "a", "events": [{"event": 1, "delay": 1}]}]})",
                    "step 1: unknown key \"delay\""},
        BadScenario{R"({"expect": {"screen": "A", "text": ["b"]}})", "\"expect\": unknown key \"text\""},
        BadScenario{R"({"steps": [{"at": 1, "type": {"field": "a", "text": "b", "x": 1}}]})",
                    "step 1: \"type\": unknown key \"x\""},
        // Durations and times past a sane bound or not finite.
        BadScenario{R"({"duration": 1e999})", "'1e999' is not a number"},
        BadScenario{R"({"duration": 86400})", "\"duration\" must be"},
        BadScenario{R"({"steps": [{"on": "a", "events": [{"event": 1, "after": 4000}]}]})",
                    "step 1: \"after\" must be a number of seconds from 0 to 3600"},
        BadScenario{R"({"steps": [{"at": 5000, "tap": "x"}]})", "step 1: \"at\" must be"}));

// The folder is the one holding the real scenarios and only the file name is wrong, so the failure
// comes from reading the file, before any parsing.
TEST(ScenarioFileTest, MissingFileIsAnError) {
  Scenario scenario;
  std::string error;
  EXPECT_FALSE(host::loadScenarioFile(sourceDir() + "/host/scenarios/none.json", scenario, error));
  EXPECT_THAT(error, HasSubstr("cannot read"));
}

}  // namespace
