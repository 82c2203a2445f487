// The host's three scenarios run end to end against the embedded API server, and the
// scenario steps that type, tap and pack.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/GameUtils.h"
#include "engine/Base64.h"
#include "engine/SettingsStore.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;

// Drives the scripted host from scenario text through to its trace. The tests on scenario files go
// through runFile, which loads the file, runs a host with a library link and leaves the trace,
// snapshot folder and log-in count in the fixture for the checks that follow. The other tests
// parse scenario JSON written inline: some run a bare host to look at its exit code and events,
// others stop at the parser and check its error texts or the events it built. The fixture's fields
// describe the latest runFile call, so they mean something only after one.
class ScenarioRunTest : public testing::Test {
 protected:
  // Also runs when an ASSERT ends a test early, so engine state left by one test does not reach
  // the next.
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }

  // Runs a scenario file of host/scenarios with the test's own loopback address and snapshot folder.
  int runFile(const std::string& name) {
    std::string path = host::findScenario(name, "");
    // The checks in here are EXPECTs because ASSERT needs a function returning void. A missing or
    // unreadable file is therefore recorded as a failure and the run still goes on.
    EXPECT_FALSE(path.empty()) << name;
    host::Scenario scenario;
    std::string error;
    EXPECT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
    // A folder of this test's own: ctest runs the tests side by side.
    snapshots = testing::TempDir() + "/scenario-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name;
    // Pictures left by an earlier run would otherwise satisfy snapshotOf. A second runFile of the
    // same scenario within one test uses the same folder and so discards the first run's pictures.
    std::filesystem::remove_all(snapshots);
    host::HostOptions options;
    options.apiAddress = testsupport::testLoopbackAddress();
    options.snapshotDir = snapshots;
    host::Host h(scenario, options);
    // Declared after the host it refers to, so it is destroyed before it.
    host::LibraryLink link(h);
    const int code = h.run();
    // The host and the link end with this function, so what the tests check is copied out first.
    trace = h.traceText();
    gameLogins = link.bridge().countOf("sendGameLogin");
    return code;
  }
  // Matches part of the file name, so "LobbyScene" accepts any prefix before "LobbyScene.svg". The
  // directory iterator throws if the folder does not exist.
  bool snapshotOf(const std::string& screen) const {
    for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
      if (entry.path().filename().string().find(screen + ".svg") != std::string::npos) return true;
    }
    return false;
  }

  std::string snapshots;
  std::string trace;
  // Counts the sendGameLogin calls of the latest run alone, since each run has its own link and
  // bridge.
  size_t gameLogins = 0;
};

TEST_F(ScenarioRunTest, DefaultLogsInTheDemoAccountAndEndsInTheTienLenLobby) {
  EXPECT_EQ(runFile("default.json"), 0) << trace;
  // The trace gives typed text by its length and field, not its content. Each HasSubstr searches
  // the whole trace, so these checks do not prove the order of the lines.
  EXPECT_THAT(trace, HasSubstr("typed 6 bytes into \"Tên đăng nhập\""));
  EXPECT_THAT(trace, HasSubstr("tap \"Đăng nhập\""));
  // The event is marked as packed, yet the trace shows its JSON in readable form.
  EXPECT_THAT(trace, HasSubstr("event 57 INIT_INFO (packed): {\"cashOutEnable\":false"));
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (LobbyScene)"));
  EXPECT_THAT(trace, HasSubstr("expected screen LobbyScene: reached"));
  EXPECT_THAT(trace, HasSubstr("API server answered GET /game/bootstrap"));
  EXPECT_THAT(trace, HasSubstr("API server answered POST /auth/login"));
  EXPECT_EQ(gameLogins, 1u);
  for (const char* screen : {"LoadingScene", "LoginScene", "LobbyScene", "final"}) {
    EXPECT_TRUE(snapshotOf(screen)) << screen;
  }
  // The typed password stays out of the trace.
  EXPECT_EQ(trace.find("demo123"), std::string::npos);
}

TEST_F(ScenarioRunTest, ASecondRunOnTheSameDataFolderLogsInWithTheSavedLogIn) {
  // A folder of this run's own: another test run on the machine must not share the saved log-in.
  const testing_support::TempFolder folder;
  const std::string data = folder.file("data");
  // Set before the first run, so that run saves its log-in here and the second finds it. No engine
  // reset comes between the two, as TearDown waits for the end of the test.
  engine::SettingsStore::setDataFolder(data);
  EXPECT_EQ(runFile("default.json"), 0) << trace;
  EXPECT_TRUE(std::filesystem::exists(data + "/settings.json"));
  // The saved log-in takes the road on its own: the form is never shown, so the scenario's
  // typing and tap cannot be done, and the run says so while it still reaches the lobby.
  EXPECT_EQ(runFile("default.json"), 1) << trace;
  EXPECT_THAT(trace, HasSubstr("tap: nothing named \"Đăng nhập\" on screen"));
  EXPECT_THAT(trace, HasSubstr("expected screen LobbyScene: reached"));
  // One log-in in the second run, not a total over both.
  EXPECT_EQ(gameLogins, 1u);
  // The store's folder is static and outlives this test, so it is moved off the temporary folder
  // before that goes out of scope.
  engine::SettingsStore::setDataFolder("");
}

TEST_F(ScenarioRunTest, RegisterCreatesTheAccountAndItsAutomaticLogInReachesTheLobby) {
  EXPECT_EQ(runFile("register.json"), 0) << trace;
  EXPECT_THAT(trace, HasSubstr("scene entered: Scene (RegisterScene)"));
  EXPECT_THAT(trace, HasSubstr("API server answered POST /auth/register"));
  EXPECT_THAT(trace, HasSubstr("API server answered POST /auth/login"));
  EXPECT_THAT(trace, HasSubstr("expected screen LobbyScene: reached"));
  EXPECT_TRUE(snapshotOf("RegisterScene"));
}

TEST_F(ScenarioRunTest, RecoverPasswordSendsTheResetAndShowsItsMessage) {
  EXPECT_EQ(runFile("recover-password.json"), 0) << trace;
  EXPECT_THAT(trace, HasSubstr("API server answered POST /auth/resetPasswordUsingTel"));
  EXPECT_THAT(trace, HasSubstr("expected text \"Đổi mật khẩu thành công\": shown"));
  EXPECT_TRUE(snapshotOf("ForgotPasswordScene"));
}

TEST_F(ScenarioRunTest, UnmetExpectationFailsTheRun) {
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(
      R"({"duration": 0.5, "expect": {"screen": "LobbyScene", "texts": ["VIP"]}})", scenario, error))
      << error;
  host::Host h(scenario, host::HostOptions());
  EXPECT_EQ(h.run(), 1);
  // Both unmet expectations are reported: a wrong screen does not stop the check of the texts.
  EXPECT_THAT(h.traceText(), HasSubstr("expected screen LobbyScene, but the run ended on Scene"));
  EXPECT_THAT(h.traceText(), HasSubstr("expected text \"VIP\": not shown"));
}

TEST_F(ScenarioRunTest, PackedEventsArriveAsZlibAndBase64OfTheirJson) {
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(R"({"duration": 0.2,
      "steps": [{"at": 0.0, "event": 57, "pack": true, "json": {"listGames": []}},
                {"at": 0.0, "event": 58, "json": {"a": 1}}]})",
                                  scenario, error))
      << error;
  host::Host h(scenario, host::HostOptions());
  std::vector<std::string> texts;
  // A null text is kept as "-", which tells it apart from an empty one.
  h.setGameEventHook([&](int, const std::string* text) { texts.push_back(text ? *text : "-"); });
  EXPECT_EQ(h.run(), 0);
  ASSERT_EQ(texts.size(), 2u);
  // The space after the colon in the scenario is gone, because the host writes the JSON out again
  // in compact form before packing it.
  EXPECT_EQ(GameUtils::decompressZlibBase64(texts[0].c_str()), R"({"listGames":[]})");
  EXPECT_EQ(texts[1], R"({"a":1})");
}

TEST_F(ScenarioRunTest, InputStepsAndRoutesAreChecked) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"steps": [{"at": 1, "tap": ""}]})", "step 1: \"tap\" must name a node"},
      {R"({"steps": [{"at": 1, "type": {"field": "x"}}]})",
       "step 1: \"type\" needs a \"field\" and a \"text\""},
      {R"({"steps": [{"at": 1, "drag": {"from": "card_1"}}]})",
       "step 1: \"drag\" needs the node it starts \"from\" and the node it ends on, \"to\""},
      {R"({"steps": [{"at": 1, "drag": {"from": "a", "to": "b", "by": 2}}]})",
       "step 1: \"drag\": unknown key \"by\""},
      {R"({"steps": [{"at": 1, "drag": {"from": "a", "to": "b"}, "tap": "c"}]})",
       "step 1: a timed step takes one of \"event\", \"type\", \"tap\", \"drag\" and \"snapshot\""},
      {R"({"steps": [{"at": -1, "tap": "x"}]})", "step 1: \"at\" must be a number of seconds from 0 to 3600"},
      {R"({"steps": [{"at": 1, "event": 5, "pack": 1}]})", "step 1: \"pack\" must be true or false"},
      {R"({"steps": [{"at": 1, "event": 5, "text": "a", "json": 1}]})",
       "step 1: an event takes \"text\" or \"json\", not both"},
      {R"({"http": {"/game/bootstrap": "b.json"}})",
       "\"http\": \"/game/bootstrap\" must be \"METHOD /path\" naming a fixture file"},
      {R"({"expect": {"texts": "VIP"}})", "\"expect\" takes a \"screen\" name and a list of \"texts\""},
  };
  for (const Case& c : cases) {
    host::Scenario scenario;
    std::string error;
    EXPECT_FALSE(host::parseScenario(c.json, scenario, error)) << c.json;
    // The whole message is compared, so a change of wording in the parser must be repeated in the
    // table. Steps are numbered from 1.
    EXPECT_EQ(error, c.error) << c.json;
  }
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(R"({"steps": [{"at": 2, "tap": "Đăng nhập"},
      {"at": 1, "type": {"field": "Mật khẩu", "text": "abc"}}]})",
                                  scenario, error));
  ASSERT_EQ(scenario.timedEvents.size(), 2u);
  // Events are ordered by time, not by place in the file: the "type" at 1 comes before the "tap"
  // at 2, though it is written second.
  EXPECT_EQ(scenario.timedEvents[0].kind, host::ScenarioEvent::Kind::TYPE);
  EXPECT_EQ(scenario.timedEvents[0].target, "Mật khẩu");
  EXPECT_EQ(scenario.timedEvents[1].kind, host::ScenarioEvent::Kind::TAP);
}

TEST_F(ScenarioRunTest, ADragNamesWhereItStartsAndWhereItEnds) {
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(R"({"steps": [{"at": 3, "drag": {"from": "card_26", "to": "card_30"}}]})",
                                  scenario, error))
      << error;
  ASSERT_EQ(scenario.timedEvents.size(), 1u);
  EXPECT_EQ(scenario.timedEvents[0].kind, host::ScenarioEvent::Kind::DRAG);
  // "from" lands in target, the field that also holds a "type" step's field name, and "to" lands
  // in dropTarget.
  EXPECT_EQ(scenario.timedEvents[0].target, "card_26");
  EXPECT_EQ(scenario.timedEvents[0].dropTarget, "card_30");
}

}  // namespace
